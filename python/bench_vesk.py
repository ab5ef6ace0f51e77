#!/usr/bin/env python3
"""How fast the vesk module converts: a million day numbers to every
calendar through arrays and through scalars, beside python3-convertdate for
the calendars it has and numpy's datetime64 for the Gregorian calendar, in
one run; the arrays on one thread and on every CPU, the fixed cost of an
array call, with --dask-rows the Dask recipe's rows per second, and Easter
beside dateutil.easter. Prints
tables.

    PYTHONPATH=build/python python3 python/bench_vesk.py [--days N]
        [--scalar-days N] [--oracle-days N] [--one-core] [--dask-rows N]

The calls beside the C++ batch kernels they run, per element in paired
rounds on one core: bench/python_rounds.sh (python/kernel_rounds.py).

Times are the best of --repeat runs for the arrays and one run for the
loops; convertdate runs on the first --oracle-days of the same days (it
takes tens of microseconds a Hebrew date) and its time is given per
conversion like the others.
"""

import argparse
import os
import platform
import sys
import time

import numpy as np

# This folder holds the package's sources, without its compiled part: the
# package is the installed one, or the build's (PYTHONPATH=build/python).
sys.path[:] = [p for p in sys.path
               if os.path.realpath(p or ".") != os.path.dirname(os.path.realpath(__file__))]

import vesk

try:
    import convertdate
    from convertdate import coptic, gregorian, hebrew, islamic, julian
except ImportError:  # the table then has no convertdate column
    convertdate = None

# The variant each row converts, and convertdate's counterpart of it: its
# islamic module is the civil epoch with the leap years of the scheme with
# 16, its coptic module the era of Diocletian.
ROWS = [
    ("gregorian", "gregorian"), ("julian/anno-domini", "julian"), ("hebrew", "hebrew"),
    ("egyptian/nabonassar", None), ("byzantine/alexander-tishrin", None),
    ("coptic/diocletian", "coptic"), ("islamic/civil-16", "islamic"),
    ("persian/yazdegird-late", None), ("maliki/al-tusi", None), ("uighur/al-tusi", None),
    ("jd", None),
]


def oracle(name):
    module = {"gregorian": gregorian, "julian": julian, "hebrew": hebrew, "coptic": coptic,
              "islamic": islamic}[name]
    # convertdate reads Julian Dates, which begin at noon.
    return lambda day: module.from_jd(day - 0.5)


def best_time(repeat, work):
    best = float("inf")
    for _ in range(repeat):
        start = time.perf_counter()
        work()
        best = min(best, time.perf_counter() - start)
    return best


def loop_time(function, values):
    start = time.perf_counter()
    for value in values:
        function(value)
    return time.perf_counter() - start


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--days", type=int, default=1_000_000, help="days of the arrays")
    parser.add_argument("--scalar-days", type=int, default=1_000_000,
                        help="days converted one call each")
    parser.add_argument("--oracle-days", type=int, default=100_000,
                        help="days converted by convertdate")
    parser.add_argument("--repeat", type=int, default=3, help="runs of each array conversion")
    parser.add_argument("--one-core", action="store_true",
                        help="run on one core (the arrays use every core otherwise)")
    parser.add_argument("--dask-rows", type=int, default=0,
                        help="rows of the Dask recipe's run (0: none)")
    parser.add_argument("--dask-workers", type=int, default=4,
                        help="worker processes of the Dask recipe's run")
    options = parser.parse_args()
    if options.one_core:
        os.sched_setaffinity(0, {min(os.sched_getaffinity(0))})

    rng = np.random.default_rng(13)
    # From the first Hebrew day, so that every calendar converts every day.
    days = rng.integers(347998, vesk.LAST_DAY + 1, size=options.days, dtype=np.int64)
    scalar_days = [int(d) for d in days[:options.scalar_days]]
    oracle_days = scalar_days[:options.oracle_days]

    cores = len(os.sched_getaffinity(0))
    print(f"vesk {vesk.__version__}, Python {platform.python_version()}, numpy {np.__version__}, "
          f"convertdate {getattr(convertdate, '__version__', '-') if convertdate else 'absent'}; "
          f"{cores} core{'s' if cores > 1 else ''} for the arrays")
    print(f"{len(days):,} days in arrays, {len(scalar_days):,} by scalars, "
          f"{len(oracle_days):,} by convertdate; ns per conversion\n")
    header = (f"{'variant':28} {'array s':>8} {'array':>7} {'back':>7} {'scalar':>8} "
              f"{'convertdate':>11} {'arrays x':>9} {'scalars x':>9}")
    print(header)
    print("-" * len(header))
    for variant, theirs in ROWS:
        columns = vesk.to_date(variant, days)
        assert columns.ok.all(), variant
        array_s = best_time(options.repeat, lambda: vesk.to_date(variant, days))
        back_s = best_time(options.repeat,
                           lambda: vesk.to_day(variant, columns.day, columns.month, columns.year))
        scalar_ns = loop_time(lambda d: vesk.to_date(variant, d), scalar_days) / len(
            scalar_days) * 1e9 if scalar_days else float("nan")
        array_ns = array_s / len(days) * 1e9
        oracle_text, ratio, scalar_ratio = "-", "-", "-"
        if theirs and convertdate and oracle_days:
            oracle_ns = loop_time(oracle(theirs), oracle_days) / len(oracle_days) * 1e9
            oracle_text = f"{oracle_ns:11.0f}"
            ratio = f"{oracle_ns / array_ns:9.0f}"
            scalar_ratio = f"{oracle_ns / scalar_ns:9.1f}"
        print(f"{variant:28} {array_s:8.3f} {array_ns:7.1f} {back_s / len(days) * 1e9:7.1f} "
              f"{scalar_ns:8.0f} {oracle_text:>11} {ratio:>9} {scalar_ratio:>9}")
    print("\narray s: seconds for the whole array; array, back: to_date and to_day of the "
          "arrays;\nscalar: to_date one call per day; arrays x, scalars x: convertdate's time "
          "over ours.")
    scalars(options, scalar_days)
    arrays_by_threads(options, days)
    fixed_cost(options)
    if options.dask_rows:
        dask_run(options)
    easter_table(options)
    return 0


def scalars(options, scalar_days):
    """ns per call of the scalar forms, convertdate's beside them: each a
    plain loop of calls (its own cost, about 10 ns, included), best of three."""
    import timeit

    days = scalar_days[:200_000]
    if not days:
        return
    dates = [tuple(vesk.to_date("islamic/civil-16", d)) for d in days]
    jds = [d - 0.5 for d in days]  # convertdate reads Julian Dates, which begin at noon
    ymd = [(y, m, d) for d, m, y in dates]
    space = {"vesk": vesk, "days": days, "dates": dates, "jds": jds, "ymd": ymd,
             "gregorian": gregorian if convertdate else None,
             "islamic": islamic if convertdate else None}
    rows = [
        ("to_date gregorian", "for d in days: vesk.to_date('gregorian', d)",
         "for j in jds: gregorian.from_jd(j)"),
        ("to_date islamic", "for d in days: vesk.to_date('islamic/civil-16', d)",
         "for j in jds: islamic.from_jd(j)"),
        ("to_day islamic", "for d, m, y in dates: vesk.to_day('islamic/civil-16', d, m, y)",
         "for y, m, d in ymd: islamic.to_jd(y, m, d)"),
        ("to_day gregorian", "for d, m, y in dates: vesk.to_day('gregorian', d, m, 2000)",
         "for y, m, d in ymd: gregorian.to_jd(2000, m, d)"),
        ("weekday", "for d in days: vesk.weekday(d)", None),
    ]
    # The first loop of calls runs slower whichever it is: one untimed.
    timeit.timeit(rows[0][1], globals=space, number=1)
    print(f"\nscalar calls, ns per call ({len(days):,} calls; islamic: civil-16, convertdate's)")
    print(f"{'call':20} {'vesk':>8} {'convertdate':>12}")
    for name, ours, theirs in rows:
        ours_ns = min(timeit.repeat(ours, globals=space, number=1, repeat=3)) / len(days) * 1e9
        theirs_ns = float("nan")
        if theirs and convertdate:
            theirs_ns = min(timeit.repeat(theirs, globals=space, number=1, repeat=3)) / len(
                days) * 1e9
        print(f"{name:20} {ours_ns:8.0f} {theirs_ns:12.0f}")


def arrays_by_threads(options, days):
    """ns per element of 10^6-element arrays on one thread and on all, numpy's
    datetime64 beside the Gregorian row."""
    n = min(len(days), 1_000_000)
    part = days[:n]
    print(f"\narrays of {n:,}, ns per element: one thread, {vesk.get_threads()} threads")
    print(f"{'variant':28} {'1 thread':>9} {'all':>9}")
    for variant, _ in ROWS:
        one = best_time(options.repeat, lambda: vesk.to_date(variant, part, threads=1))
        every = best_time(options.repeat, lambda: vesk.to_date(variant, part))
        print(f"{variant:28} {one / n * 1e9:9.2f} {every / n * 1e9:9.2f}")

    def numpy_gregorian():
        stamps = (part - 2440588).astype("datetime64[D]")
        years = stamps.astype("datetime64[Y]")
        months = stamps.astype("datetime64[M]")
        return (years.astype(np.int64) + 1970, (months - years).astype(np.int64) + 1,
                (stamps - months).astype(np.int64) + 1)

    expected = vesk.to_date("gregorian", part)
    y, m, d = numpy_gregorian()
    assert (y == expected.year).all() and (m == expected.month).all() and (d == expected.day).all()
    ours = best_time(options.repeat, lambda: vesk.to_date("gregorian", part, threads=1))
    theirs = best_time(options.repeat, numpy_gregorian)
    print(f"{'numpy datetime64 (1 thread)':28} {theirs / n * 1e9:9.2f}   "
          f"(vesk gregorian {ours / n * 1e9:.2f})")


def fixed_cost(options):
    """The cost of an array call itself: arrays of one element."""
    one = np.array([2451545])
    calls = 200_000
    print("\nfixed cost of an array call, ns (one-element arrays)")
    for name, call in [("to_date", lambda: vesk.to_date("gregorian", one)),
                       ("to_day", lambda: vesk.to_day("gregorian", one, one, one)),
                       ("jump", lambda: vesk.jump("gregorian", one, "day"))]:
        took = min(loop_time(lambda _: call(), range(calls)) for _ in range(3))
        print(f"{name:20} {took / calls * 1e9:8.0f}")


def dask_run(options):
    """The Dask recipe (python/dask_recipe.py) on a LocalCluster."""
    import importlib.util
    import pathlib
    import tempfile

    path = pathlib.Path(__file__).with_name("dask_recipe.py")
    spec = importlib.util.spec_from_file_location("dask_recipe", path)
    recipe = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(recipe)
    with tempfile.TemporaryDirectory() as out:
        took = recipe.run(options.dask_rows, options.dask_workers,
                          max(options.dask_workers * 4, options.dask_rows // 250_000),
                          pathlib.Path(out))
    print(f"\nDask: {options.dask_rows:,} rows on {options.dask_workers} worker processes, "
          f"converted and written in {took:.1f} s: {options.dask_rows / took:,.0f} rows/s")


def easter_table(options) -> None:
    """Easter of many years: an array call and a call a year, beside dateutil."""
    try:
        from dateutil import easter as dateutil_easter
    except ImportError:
        dateutil_easter = None
    years = np.arange(1583, 4100, dtype=np.int64)
    years = np.resize(years, max(len(years), options.scalar_days // 10))
    scalar_years = [int(y) for y in years[:100_000]]
    print(f"\nEaster of {len(years):,} years (1583 to 4099) in an array, {len(scalar_years):,} "
          f"one call each; ns per year\n")
    print(f"{'call':34} {'array':>7} {'scalar':>8} {'dateutil':>9}")
    rows = [
        ("easter (gregorian)", lambda y: vesk.easter(y), 3),
        ("easter (julian)", lambda y: vesk.easter(y, "julian"), 2),
        ("computus", lambda y: vesk.computus(y), None),
        ("movable_feast (pentecost)", lambda y: vesk.movable_feast("pentecost", y), None),
    ]
    for name, call, method in rows:
        array_ns = best_time(options.repeat, lambda: call(years)) / len(years) * 1e9
        scalar_ns = loop_time(call, scalar_years) / len(scalar_years) * 1e9
        theirs = "-"
        if method and dateutil_easter:
            theirs = f"{loop_time(lambda y: dateutil_easter.easter(y, method), scalar_years) / len(scalar_years) * 1e9:9.0f}"
        print(f"{name:34} {array_ns:7.1f} {scalar_ns:8.0f} {theirs:>9}")
    feast_ns = loop_time(lambda y: vesk.feast_year(y), scalar_years[:10_000]) / 10_000 * 1e9
    print(f"{'feast_year (every movable feast)':34} {'-':>7} {feast_ns:8.0f} {'-':>9}")


if __name__ == "__main__":
    sys.exit(main())
