#!/usr/bin/env python3
"""Ratios from paired, interleaved rounds on one core.

Runs a benchmark binary pinned to one core (taskset) with Google Benchmark's
random interleaving: every round runs each benchmark once, in a fresh random
order, so that the two sides of a ratio meet the same state of the machine.
A ratio is taken within each round and the median of the rounds reported,
with the lowest and highest.

  paired_rounds.py engine BUILD [--cpu N] [--rounds R] [--min-time S]
  paired_rounds.py batch BUILD [...] [--sizes 4096,1000000,10000000]
  paired_rounds.py calendars BUILD [...]
"""
import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys

# VESK against the same-work peer (the figure of merit, with its limit) and
# against the bare peer (for information).
ENGINE_PAIRS = [
    ("Inline/Gregorian/DayToDate", "Peer/Neri/Gregorian/DayToDate/SameWork", "same work", 1.05),
    ("Public/gregorian/DayToDate", "Peer/Neri/Gregorian/DayToDate/SameWork",
     "same work, generic call", 1.2),
    ("Inline/Gregorian/DayToDate", "Peer/Neri/Gregorian/DayToDate", "bare", None),
    ("Inline/Julian/DayToDate", "Peer/Neri/Julian/DayToDate/SameWork", "same work", 1.05),
    ("Public/julian/anno-domini/DayToDate", "Peer/Neri/Julian/DayToDate/SameWork",
     "same work, generic call", 1.2),
    ("Inline/Julian/DayToDate", "Peer/Neri/Julian/DayToDate", "bare", None),
    ("Inline/Gregorian/DateToDay", "Peer/Neri/Gregorian/DateToDay/SameWork", "same work", 1.05),
    ("Public/gregorian/DateToDay", "Peer/Neri/Gregorian/DateToDay/SameWork",
     "same work, generic call", 1.2),
    ("Inline/Gregorian/DateToDay", "Peer/Neri/Gregorian/DateToDay", "bare (date check only)", None),
    ("Inline/Julian/DateToDay", "Peer/Neri/Julian/DateToDay/SameWork", "same work", 1.05),
    ("Public/julian/anno-domini/DateToDay", "Peer/Neri/Julian/DateToDay/SameWork",
     "same work, generic call", 1.2),
    ("Inline/Julian/DateToDay", "Peer/Neri/Julian/DateToDay", "bare (date check only)", None),
]

# The calendars of the library only against ICU on the same days: the
# arithmetic ones at least 50 times faster than their ICU peer (ICU has no
# French Republican or Bahai calendar: the Persian one, the same shape of
# year, stands in), the tabled astronomical ones within 25 ns.
CALENDAR_PEERS = [
    ("ethiopian/amete-mihret", "ethiopic"), ("ethiopian/amete-alem", "ethiopic-amete-alem"),
    ("armenian", "coptic"), ("mayan/584283", "gregorian"), ("mayan/584285", "gregorian"),
    ("indian-national", "indian"), ("solar-hijri/33-year", "persian"),
    ("solar-hijri/2820", "persian"), ("french/romme", "persian"), ("bahai/western", "persian"),
    ("iso-week", "gregorian"),
]
CALENDAR_TABLED = ["french/equinox", "solar-hijri/astronomical", "bahai/tehran", "bahai/observed"]
CALENDAR_TIMES = 50
CALENDAR_NS = 25


def run(binary, names, args, counter):
    """Per benchmark name, its counter (seconds per element) in each round."""
    # POSIX extended expressions: only the dot of the names needs a class.
    pattern = "^(" + "|".join(n.replace(".", "[.]") for n in sorted(names)) + ")$"
    command = [binary, "--benchmark_filter=" + pattern, "--benchmark_format=json",
               "--benchmark_repetitions=%d" % args.rounds,
               "--benchmark_enable_random_interleaving=true",
               "--benchmark_min_time=%s" % args.min_time]
    allowed = sorted(os.sched_getaffinity(0))
    cpu = args.cpu if args.cpu in allowed else allowed[-1]
    if shutil.which("taskset"):
        command = ["taskset", "-c", str(cpu)] + command
    else:
        print("taskset missing: not pinned", file=sys.stderr)
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit("%s failed:\n%s" % (" ".join(command), done.stderr))
    out = done.stdout
    rounds = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") != "iteration" or counter not in b:
            continue
        rounds.setdefault(b["run_name"], {})[b.get("repetition_index", 0)] = b[counter]
    missing = set(names) - set(rounds)
    if missing:
        sys.exit("benchmarks missing from the run: " + ", ".join(sorted(missing)))
    return rounds


def ratio(rounds, a, b):
    r = [rounds[a][k] / rounds[b][k] for k in rounds[a] if k in rounds[b]]
    return statistics.median(r), min(r), max(r)


def ns(rounds, name):
    return statistics.median(rounds[name].values()) * 1e9


def engine(args):
    names = {n for pair in ENGINE_PAIRS for n in pair[:2]}
    rounds = run(args.build + "/bench_engine", names, args, "per_conversion")
    print("%-38s %-40s %8s %8s %17s  %s" % ("VESK", "peer", "VESK ns", "peer ns", "ratio (min-max)",
                                            "limit"))
    failed = False
    for a, b, kind, limit in ENGINE_PAIRS:
        med, lo, hi = ratio(rounds, a, b)
        verdict = ""
        if limit is not None:
            verdict = "<= %.2f %s" % (limit, "met" if med <= limit else "MISSED")
            failed |= med > limit
        print("%-38s %-40s %8.2f %8.2f %5.2f (%.2f-%.2f)  %s %s" %
              (a, b, ns(rounds, a), ns(rounds, b), med, lo, hi, kind, verdict))
    return failed


def batch(args):
    listing = subprocess.run([args.build + "/bench_batch", "--benchmark_list_tests"], check=True,
                             capture_output=True, text=True).stdout.split()
    sizes = args.sizes.split(",")
    names = {n for n in listing if n.rsplit("/", 1)[1] in sizes}
    rounds = run(args.build + "/bench_batch", names, args, "ns_per_day")
    print("%-52s %10s %10s %10s" % ("ns per day (median of rounds)", "ns", "x floor", "per call x"))
    for name in sorted(names, key=lambda n: (n.split("/")[0], int(n.rsplit("/", 1)[1]), n)):
        way, size = name.split("/")[0], name.rsplit("/", 1)[1]
        floor = "%s/Copy/%s" % (way, size)
        per_call = re.sub(r"/Batch-[a-z0-9]+/", "/PerCall/", name)
        faster = ""
        if "/Batch-" in name:
            faster = "%10.2f" % ratio(rounds, per_call, name)[0]
        print("%-52s %10.3f %10.2f %s" % (name, ns(rounds, name), ratio(rounds, name, floor)[0],
                                         faster))
    return False


def calendars(args):
    names = set()
    for key, peer in CALENDAR_PEERS:
        for way in ("DayToDate", "DateToDay"):
            names |= {"Calendars/%s/%s" % (key, way), "Icu%s/%s" % (way, peer)}
    names |= {"Calendars/%s/%s" % (key, way) for key in CALENDAR_TABLED
              for way in ("DayToDate", "DateToDay")}
    rounds = run(args.build + "/bench_engine", names, args, "per_conversion")
    print("%-40s %-30s %8s %8s %20s  %s" % ("VESK", "ICU peer", "VESK ns", "ICU ns",
                                            "ICU/VESK (min-max)", "limit"))
    failed = False
    for key, peer in CALENDAR_PEERS:
        for way in ("DayToDate", "DateToDay"):
            a, b = "Calendars/%s/%s" % (key, way), "Icu%s/%s" % (way, peer)
            med, lo, hi = ratio(rounds, b, a)
            met = med >= CALENDAR_TIMES
            failed |= not met
            print("%-40s %-30s %8.2f %8.2f %7.1f (%.1f-%.1f)  >= %d %s" %
                  (a, b, ns(rounds, a), ns(rounds, b), med, lo, hi, CALENDAR_TIMES,
                   "met" if met else "MISSED"))
    for key in CALENDAR_TABLED:
        for way in ("DayToDate", "DateToDay"):
            a = "Calendars/%s/%s" % (key, way)
            met = ns(rounds, a) <= CALENDAR_NS
            failed |= not met
            print("%-40s %-30s %8.2f %8s %20s  <= %d ns %s" %
                  (a, "(tabled)", ns(rounds, a), "", "", CALENDAR_NS, "met" if met else "MISSED"))
    return failed


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("what", choices=["engine", "batch", "calendars"])
    p.add_argument("build")
    p.add_argument("--cpu", type=int, default=6)
    p.add_argument("--rounds", type=int, default=9)
    p.add_argument("--min-time", default="0.05")
    p.add_argument("--sizes", default="4096,1000000,10000000")
    p.add_argument("--check", action="store_true", help="fail when a limit is missed")
    args = p.parse_args()
    failed = {"engine": engine, "batch": batch, "calendars": calendars}[args.what](args)
    sys.exit(1 if failed and args.check else 0)


if __name__ == "__main__":
    main()
