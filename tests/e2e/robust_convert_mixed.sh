#!/usr/bin/env bash
# vesk-convert fed a large file of good and bad lines mixed (malformed and
# out-of-range dates, impossible days, 1 MB lines, binary and NUL bytes,
# CRLF line ends, comments, a last line without a line end), and an empty
# file: every good line converted once and in order, every bad one reported
# on standard error with its line number, exit status 1; in text, CSV and
# JSON Lines. Julian Day Numbers and Gregorian dates (checked against
# Python's proleptic Gregorian calendar).
# $1: the build directory.
set -u
BUILD=${1:?build directory}
CONVERT=$(cd "$BUILD" && pwd)/vesk-convert
[ -x "$CONVERT" ] || { echo "no $CONVERT"; exit 1; }
command -v python3 >/dev/null || { echo "python3 not installed: skipped"; exit 77; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# Not exec: the shell stays to run the trap that removes WORK.
python3 - "$CONVERT" "$WORK" <<'PY'
import csv, datetime, io, json, random, re, subprocess, sys
csv.field_size_limit(1 << 24)

convert, work = sys.argv[1], sys.argv[2]
rng = random.Random(20261222)
failures = 0

def check(what, ok, detail=""):
    global failures
    print(("ok   " if ok else "FAIL ") + what + ("" if ok or not detail else ": " + detail))
    if not ok:
        failures += 1

JD_OF_ORDINAL = 1721425  # date(1, 1, 1).toordinal() is 1, Julian Day 1721426
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]

def binary_line():
    # Any bytes but a line end, at least one that no date has.
    body = bytes(rng.choice([b for b in range(256) if b != 10]) for _ in range(rng.randint(1, 40)))
    return body + b"\x00\xff"

def build(kind):
    """Lines (bytes, without line end) and for each what it must give:
    ("good", jd), ("bad", None) or ("skip", None)."""
    lines = []
    def good_jd(jd, text=None):
        lines.append(((text if text is not None else str(jd)).encode(), ("good", jd)))
    def good_date(d):
        jd = d.toordinal() + JD_OF_ORDINAL
        form = rng.randrange(4)
        # Years in four digits: two would not say their century.
        if form == 0:
            text = f"{d.day} {d.month} {d.year:04d}"
        elif form == 1:
            text = f"{d.year:04d}-{d.month:02d}-{d.day:02d}"
        elif form == 2:
            text = f"{d.day} {MONTHS[d.month - 1]} {d.year:04d}"
        else:
            text = f"  {d.day}\t{MONTHS[d.month - 1][:3].lower()}  {d.year:04d} "
        lines.append((text.encode(), ("good", jd)))
    def bad(text):
        text = text if isinstance(text, bytes) else text.encode()
        # Random bytes may make a blank line or a comment, which are skipped.
        trimmed = text.strip(b" \t\r\n\v\f")
        lines.append((text, ("skip" if not trimmed or trimmed[:1] == b"#" else "bad", None)))
    def skip(text):
        lines.append((text.encode(), ("skip", None)))

    for i in range(20000):
        p = rng.random()
        if p < 0.55:
            if kind == "jd":
                jd = rng.choice([0, 9999999, rng.randint(0, 9999999)])
                good_jd(jd, rng.choice(["{}", " {} ", "\t{}", "+{}", "{}\r"]).format(jd))
            else:
                good_date(datetime.date.fromordinal(rng.randint(1, 3652059)))
        elif p < 0.62:
            skip(rng.choice(["", "   ", "\t", "# a comment", "  # 2451545", "\r"]))
        elif p < 0.97:
            if kind == "jd":
                bad(rng.choice(["-1", "10000000", "99999999999999999999", "12x", "x12", "1 2",
                                "2451545.5", "--5", "+", "-", "0x10", "١٢٣"]))
            else:
                y = rng.randint(1, 9999)
                bad(rng.choice([f"30 2 {y}", f"31 4 {y}", f"0 1 {y}", f"32 1 {y}", f"1 13 {y}",
                                f"1 0 {y}", f"{y}-02-30", f"{y}/01/01", f"1 Janvember {y}",
                                "1 1", "1 1 1 1 x", f"1 1 {y}x", "1 1 99999999999",
                                f"29 2 {rng.choice([1900, 2100, 2001, 1999])}", "31 12 30000"]))
        elif p < 0.99:
            bad(binary_line())
        else:
            bad(b"\x00" * rng.randint(1, 5))
    # Long lines among the others: a megabyte of digits and of letters.
    at = len(lines) // 3
    lines.insert(at, (b"7" * (1 << 20), ("bad", None)))
    lines.insert(2 * at, (b"x" * (1 << 20), ("bad", None)))
    lines.insert(2 * at + 1, (b"1 " * (1 << 19), ("bad", None)))
    # The last line is good and has no line end.
    if kind == "jd":
        lines.append((b"2451545", ("good", 2451545)))
    else:
        lines.append((b"2000-01-01", ("good", 2451545)))
    return lines

def file_bytes(lines):
    out = bytearray()
    for i, (text, _) in enumerate(lines):
        out += text
        if i + 1 < len(lines):
            out += b"\r\n" if rng.random() < 0.3 else b"\n"
    return bytes(out)

def run(args, data):
    p = subprocess.run([convert] + args, input=data, capture_output=True, timeout=300)
    return p.returncode, p.stdout, p.stderr

def reported_lines(err):
    numbers = []
    for line in err.decode("utf-8", "replace").split("\n"):
        m = re.match(r"vesk-convert: line (\d+) ", line)
        if m:
            numbers.append(int(m.group(1)))
    return numbers

for kind, args in (("jd", []), ("gregorian", ["--from", "gregorian"])):
    lines = build(kind)
    data = file_bytes(lines)
    records = [(n + 1, want) for n, (_, want) in enumerate(lines) if want[0] != "skip"]
    good = [want[1] for _, want in records if want[0] == "good"]
    bad_numbers = [n for n, want in records if want[0] == "bad"]
    label = f"{kind}, {len(lines)} lines ({len(good)} good, {len(bad_numbers)} bad)"

    for fmt in ("json", "csv", "text"):
        rc, out, err = run(args + ["--format", fmt], data)
        check(f"{label}, {fmt}: exit status 1", rc == 1, f"status {rc}")
        numbers = reported_lines(err)
        check(f"{label}, {fmt}: every bad line reported once, in order, with its number",
              numbers == bad_numbers,
              f"{len(numbers)} reports for {len(bad_numbers)} bad lines; first differences: " +
              str([(a, b) for a, b in zip(numbers, bad_numbers) if a != b][:3]) +
              f"; never reported: {sorted(set(bad_numbers) - set(numbers))[:8]}")
        check(f"{label}, {fmt}: standard error one line a report",
              all(l.startswith("vesk-convert: ") for l in err.decode("utf-8", "replace").splitlines()))
        try:
            text = out.decode("utf-8")
        except UnicodeDecodeError as e:
            check(f"{label}, {fmt}: output is UTF-8", False, str(e))
            continue
        if fmt == "json":
            rows = [json.loads(l) for l in text.splitlines()]
            check(f"{label}, json: one record a line of input", len(rows) == len(records),
                  f"{len(rows)} for {len(records)}")
            got = [r["jd"] for r in rows if "jd" in r]
            check(f"{label}, json: every good line converted, in order", got == good,
                  f"{len(got)} days for {len(good)}")
            flagged = [n for (n, want), r in zip(records, rows) if "error" in r]
            check(f"{label}, json: the bad lines are the failed records", flagged == bad_numbers)
        elif fmt == "csv":
            rows = list(csv.reader(io.StringIO(text, newline="")))
            header, rows = rows[0], rows[1:]
            check(f"{label}, csv: a header, then one row a line of input",
                  header[:4] == ["input", "jd", "weekday", "status"] and len(rows) == len(records),
                  f"{len(rows)} rows for {len(records)}")
            check(f"{label}, csv: every row as wide as the header",
                  all(len(r) == len(header) for r in rows))
            got = [int(r[1]) for r in rows if r[3] == "Valid"]
            check(f"{label}, csv: every good line converted, in order", got == good,
                  f"{len(got)} days for {len(good)}")
            flagged = [n for (n, want), r in zip(records, rows) if r[3] != "Valid"]
            check(f"{label}, csv: the bad lines are the failed records", flagged == bad_numbers)
        else:
            got = [int(m) for m in re.findall(r"^\S.*, Julian Day Number (\d+)$", text, re.M)]
            check(f"{label}, text: every good line converted, in order", got == good,
                  f"{len(got)} days for {len(good)}")

# Nothing at all, and nothing but blank lines and comments.
for data, what in ((b"", "an empty input"), (b"\n\r\n# x\n   \n", "only blanks and comments")):
    for fmt in ("json", "csv", "text"):
        rc, out, err = run(["--format", fmt], data)
        lines = out.decode("utf-8", "replace").splitlines()
        check(f"{what}, {fmt}: exit status 0, nothing on standard error", rc == 0 and err == b"",
              f"status {rc}, {err[:200]!r}")
        want = 1 if fmt == "csv" else 0
        check(f"{what}, {fmt}: no records", len(lines) == want, f"{len(lines)} lines")

sys.exit(1 if failures else 0)
PY
