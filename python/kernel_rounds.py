#!/usr/bin/env python3
"""The module's array calls beside the C++ batch kernels they run, per
element, in paired, interleaved rounds on one core.

    PYTHONPATH=build-python/python python3 python/kernel_rounds.py \\
        build-rel/bench_batch [--cpu N] [--rounds R] [--sizes 4096,1000000,10000000]

Every round runs bench_batch once over the kernels' benchmarks (Google
Benchmark's random interleaving), then each array call once more in a fresh
random order, on the same core: a ratio is taken within each round and the
median of the rounds reported. A call's time per element is its best time
less the fixed cost of the same call on one element (measured in the same
round), over the elements; int64 and int32 inputs are both given, the
kernels read int32. Use a Release build of each (the module: -DVESK_BENCH=OFF
-DCMAKE_BUILD_TYPE=Release; bench_batch: -DCMAKE_BUILD_TYPE=Release).
"""

import argparse
import json
import os
import random
import statistics
import subprocess
import sys
import time

import numpy as np

# This folder holds the package's sources, without its compiled part.
sys.path[:] = [p for p in sys.path
               if os.path.realpath(p or ".") != os.path.dirname(os.path.realpath(__file__))]

import vesk

# The variants bench_batch measures, by their keys there and here.
VARIANTS = ["gregorian", "julian/anno-domini", "islamic/civil-16", "hebrew"]
LIMIT = 1.2  # the ratio an arithmetic calendar's call should stay within


def best_time(calls, work):
    best = float("inf")
    for _ in range(calls):
        start = time.perf_counter()
        work()
        best = min(best, time.perf_counter() - start)
    return best


def random_days(n, variant, rng):
    first = 347998 if variant == "hebrew" else vesk.FIRST_DAY
    return rng.integers(first, vesk.LAST_DAY + 1, size=n, dtype=np.int64)


class Case:
    """One array call: its direction, variant, size, and inputs of both widths."""

    def __init__(self, way, variant, n, rng):
        self.way, self.variant, self.n = way, variant, n
        days = random_days(n, variant, rng)
        if way == "DayToDate":
            self.inputs = {"int64": (days,), "int32": (days.astype(np.int32),)}
        else:
            c = vesk.to_date(variant, days)
            d, m, y = (np.ma.getdata(a) for a in (c.day, c.month, c.year))
            self.inputs = {"int64": tuple(a.astype(np.int64) for a in (d, m, y)),
                           "int32": (d, m, y)}
        self.one = {w: tuple(a[:1].copy() for a in v) for w, v in self.inputs.items()}
        self.name = "%s/%s/Batch-%s/%d" % (way, variant, "%s", n)

    def call(self, arrays):
        if self.way == "DayToDate":
            return lambda: vesk.to_date(self.variant, *arrays)
        return lambda: vesk.to_day(self.variant, *arrays)

    def per_element(self, width):
        calls = max(3, min(400, 4_000_000 // self.n))
        fixed = best_time(2000, self.call(self.one[width]))
        whole = best_time(calls, self.call(self.inputs[width]))
        return (whole - fixed) / self.n * 1e9, whole / self.n * 1e9, fixed * 1e9


def kernel_round(binary, names, min_time):
    pattern = "^(" + "|".join(sorted(names)) + ")$"
    done = subprocess.run([binary, "--benchmark_filter=" + pattern, "--benchmark_format=json",
                           "--benchmark_enable_random_interleaving=true",
                           "--benchmark_min_time=%s" % min_time],
                          capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit("%s failed:\n%s" % (binary, done.stderr))
    out = {}
    for b in json.loads(done.stdout)["benchmarks"]:
        if b.get("run_type") == "iteration" and "ns_per_day" in b:
            out[b["run_name"]] = b["ns_per_day"] * 1e9
    missing = set(names) - set(out)
    if missing:
        sys.exit("benchmarks missing from the run: " + ", ".join(sorted(missing)))
    return out


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("bench_batch", help="the bench_batch binary of a Release build")
    parser.add_argument("--cpu", type=int, default=None, help="the core (default: the last allowed)")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--min-time", default="0.1", help="bench_batch's time per benchmark, s")
    parser.add_argument("--sizes", default="4096,1000000,10000000")
    parser.add_argument("--isa", default="avx512", help="the kernel set compared with")
    options = parser.parse_args()
    allowed = sorted(os.sched_getaffinity(0))
    cpu = options.cpu if options.cpu in allowed else allowed[-1]
    os.sched_setaffinity(0, {cpu})  # bench_batch inherits it
    vesk.set_threads(1)

    rng = np.random.default_rng(7)
    sizes = [int(s) for s in options.sizes.split(",")]
    cases = [Case(way, v, n, rng) for way in ("DayToDate", "DateToDay") for v in VARIANTS
             for n in sizes]
    names = {c.name % options.isa for c in cases}
    ratios = {(c.name, w): [] for c in cases for w in ("int64", "int32")}
    kernel_ns = {c.name: [] for c in cases}
    python_ns = {(c.name, w): [] for c in cases for w in ("int64", "int32")}
    fixed_ns = {(c.way, w): [] for c in cases for w in ("int64", "int32")}
    for _ in range(options.rounds):
        kernel = kernel_round(options.bench_batch, names, options.min_time)
        order = [(c, w) for c in cases for w in ("int64", "int32")]
        random.shuffle(order)
        for c, w in order:
            per, _, fixed = c.per_element(w)
            k = kernel[c.name % options.isa]
            ratios[(c.name, w)].append(per / k)
            python_ns[(c.name, w)].append(per)
            fixed_ns[(c.way, w)].append(fixed)
        for c in cases:
            kernel_ns[c.name].append(kernel[c.name % options.isa])

    print("core %d, %d rounds, kernels %s; ns per element, medians of the rounds" %
          (cpu, options.rounds, options.isa))
    header = "%-42s %8s %8s %6s %8s %6s" % ("call", "kernel", "int64", "x", "int32", "x")
    print(header)
    print("-" * len(header))
    missed = False
    for c in cases:
        r64 = statistics.median(ratios[(c.name, "int64")])
        r32 = statistics.median(ratios[(c.name, "int32")])
        if c.variant != "hebrew":
            missed |= r32 > LIMIT
        print("%-42s %8.3f %8.3f %6.2f %8.3f %6.2f" % (
            (c.name % "").replace("/Batch-/", "/"), statistics.median(kernel_ns[c.name]),
            statistics.median(python_ns[(c.name, "int64")]), r64,
            statistics.median(python_ns[(c.name, "int32")]), r32))
    print("\nfixed cost of a call on one element, ns (median of the rounds' best):")
    for (way, w), values in sorted(fixed_ns.items()):
        print("  %-10s %-6s %6.0f" % (way, w, statistics.median(values)))
    print("\nx: the call's time per element over the kernel's; the arithmetic calendars'"
          " aim is %.1f or less" % LIMIT)
    return 0


if __name__ == "__main__":
    sys.exit(main())
