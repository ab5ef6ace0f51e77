#!/usr/bin/env python3
"""How fast the vesk module converts: a million day numbers to every
calendar through arrays and through scalars, beside python3-convertdate for
the calendars it has, in one run, and Easter beside dateutil.easter. Prints
tables.

    PYTHONPATH=build/python python3 python/bench_vesk.py [--days N]
        [--scalar-days N] [--oracle-days N] [--one-core]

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
    easter_table(options)
    return 0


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
