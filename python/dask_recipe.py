#!/usr/bin/env python3
"""A table larger than one machine: a Dask DataFrame's date column converted
partition by partition on a cluster of worker processes, written out with
each row's status. Nothing here is VESK's own but the one call in
convert_partition: the rest is plain Dask.

    python3 python/dask_recipe.py [--rows N] [--workers N] [--partitions N] [--out DIR]

On a real cluster the package is installed on every worker (pip install .,
or the Debian package) and LocalCluster gives way to the cluster's Client
address; the partitions are read from and written to storage that every
worker reaches.
"""

import argparse
import os
import pathlib
import sys
import tempfile
import time

import numpy as np

# This folder holds the package's sources, without its compiled part: the
# package is the installed one, or the build's (PYTHONPATH=build/python).
sys.path[:] = [p for p in sys.path
               if os.path.realpath(p or ".") != os.path.dirname(os.path.realpath(__file__))]
import pandas

import vesk


def convert_partition(frame: pandas.DataFrame, calendar: str) -> pandas.DataFrame:
    """The dates of the partition's day column beside its other columns.
    One thread a worker: the cluster has a process on each core already."""
    dates = vesk.to_date(calendar, frame["day"], errors="coerce", threads=1).to_pandas()
    return frame.join(dates.drop(columns=["day"]).add_prefix(f"{calendar}_"))


def day_table(rows: int, partitions: int):
    """A Dask DataFrame of day numbers with some missing, made on the workers."""
    import dask.dataframe

    per_part = -(-rows // partitions)

    def part(i: int) -> pandas.DataFrame:
        rng = np.random.default_rng(i)
        n = max(0, min(per_part, rows - i * per_part))
        days = pandas.array(rng.integers(347998, vesk.LAST_DAY + 1, n), dtype="Int64")
        days[rng.random(n) < 0.001] = pandas.NA
        return pandas.DataFrame({"day": days},
                                index=pandas.RangeIndex(i * per_part, i * per_part + n))

    meta = pandas.DataFrame({"day": pandas.array([], dtype="Int64")})
    return dask.dataframe.from_delayed([_delayed(part, i) for i in range(partitions)], meta=meta)


def _delayed(function, *args):
    import dask

    return dask.delayed(function)(*args)


def run(rows: int, workers: int, partitions: int, out: pathlib.Path, calendar: str = "hebrew"):
    """Converts and writes the table; the seconds it took and the rows written."""
    from dask.distributed import Client, LocalCluster

    with LocalCluster(n_workers=workers, threads_per_worker=1, processes=True,
                      dashboard_address=None) as cluster, Client(cluster):
        table = day_table(rows, partitions)
        meta = convert_partition(table._meta, calendar)
        start = time.perf_counter()
        converted = table.map_partitions(convert_partition, calendar, meta=meta)
        converted.to_csv(str(out / "part-*.csv"), index=True)
        took = time.perf_counter() - start
    return took


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--rows", type=int, default=1_000_000)
    parser.add_argument("--workers", type=int, default=2)
    parser.add_argument("--partitions", type=int, default=16)
    parser.add_argument("--out", type=pathlib.Path)
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        out = options.out or pathlib.Path(scratch)
        took = run(options.rows, options.workers, options.partitions, out)
        print(f"{options.rows:,} rows on {options.workers} worker processes in {took:.1f} s: "
              f"{options.rows / took:,.0f} rows/s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
