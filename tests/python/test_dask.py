"""The Dask recipe of python/dask_recipe.py on a small table: a LocalCluster
of worker processes converts a date column partition by partition and
writes it, every row's status kept, the same as one call over the table."""

import importlib.util
import os
import pathlib

import pandas

import vesk

# Loaded from its file, outside sys.modules: the workers get its functions
# by value, as they would a notebook's.
RECIPE = pathlib.Path(os.environ.get("VESK_SOURCE_DIR", pathlib.Path(__file__).parents[2]),
                      "python", "dask_recipe.py")
spec = importlib.util.spec_from_file_location("dask_recipe", RECIPE)
dask_recipe = importlib.util.module_from_spec(spec)
spec.loader.exec_module(dask_recipe)


def test_a_local_cluster_converts_and_writes_the_table(tmp_path):
    rows = 20_000
    dask_recipe.run(rows, workers=2, partitions=4, out=tmp_path)
    parts = sorted(tmp_path.glob("part-*.csv"))
    assert len(parts) == 4
    written = pandas.concat([pandas.read_csv(p, index_col=0, dtype={"day": "Int64"})
                             for p in parts]).sort_index()
    assert len(written) == rows and list(written.index) == list(range(rows))
    assert {"hebrew_month", "hebrew_status", "hebrew_ok"} <= set(written.columns)
    # The same table made and converted here at once.
    table = dask_recipe.day_table(rows, 4).compute()
    expected = vesk.to_date("hebrew", table["day"], errors="coerce").to_pandas()
    assert (written["hebrew_status"].to_numpy() == expected["status"].to_numpy()).all()
    missing = written["day"].isna()
    assert missing.any() and (written.loc[missing, "hebrew_status"] == vesk.Status.MISSING).all()
    given = ~missing
    assert (written.loc[given, "hebrew_year"].to_numpy() ==
            expected.loc[given, "year"].to_numpy()).all()


def test_delayed_functions_under_the_processes_scheduler():
    import dask
    import numpy as np

    days = np.arange(2451545, 2451555)
    dates, columns, weekday = dask.compute(
        dask.delayed(vesk.to_date)("hebrew", 2451545),
        dask.delayed(vesk.to_date)("coptic", days),
        dask.delayed(vesk.weekday)(2451545), scheduler="processes", num_workers=2)
    assert dates == vesk.to_date("hebrew", 2451545) and weekday == 5
    assert columns.day.tolist() == vesk.to_date("coptic", days).day.tolist()
