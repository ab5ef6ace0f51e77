#!/usr/bin/env bash
# Two date columns of a file converted at once, each in its own calendar,
# read back by Python's csv module and by pandas without options: no name
# twice, every row as wide as the header, the days where they belong.
# Usage: csv_columns.sh BUILD_DIR
set -u
vc=$1/vesk-convert
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'name,born,died\nCaesar,12 July 100 BC,15 March 44 BC\n"Newton, Isaac",25 December 1642,31 March 1727\nNobody,,\n' \
    >"$work/in.csv"
"$vc" --from julian --csv-column born --from gregorian --csv-column died <"$work/in.csv" \
    >"$work/out.csv" || { echo "vesk-convert failed"; exit 1; }
# The days as the converter gives them one by one.
born=$("$vc" --from julian --to jd "12 July 100 BC")
died=$("$vc" --from gregorian --to jd "15 March 44 BC")
newton=$("$vc" --from gregorian --to jd "31 March 1727")
# The system's Python, where pandas is a Debian package.
py=python3
[ -x /usr/bin/python3 ] && py=/usr/bin/python3
"$py" - "$work/out.csv" "$born" "$died" "$newton" <<'PY' || exit 1
import csv, sys
rows = list(csv.reader(open(sys.argv[1], newline="")))
header = rows[0]
assert len(set(header)) == len(header), "a name twice"
assert all(len(r) == len(header) for r in rows), "a row of another width"
cell = lambda r, name: rows[r][header.index(name)]
born, died, newton = sys.argv[2:5]
assert cell(1, "born_jd") == born and cell(1, "died_jd") == died, rows[1]
assert cell(2, "name") == "Newton, Isaac" and cell(2, "born_julian_year") == "1642"
assert cell(2, "died_gregorian_day") == "31" and cell(3, "born_jd") == ""
try:
    import pandas
except ImportError:
    print("csv module: read as written; pandas is not installed")
    sys.exit(0)
frame = pandas.read_csv(sys.argv[1])
assert list(frame.columns) == header, "pandas renamed a column"
assert int(frame["born_jd"][0]) == int(born) and int(frame["died_jd"][1]) == int(newton)
print("csv module and pandas: read as written")
PY
