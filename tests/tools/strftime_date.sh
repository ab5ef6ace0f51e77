#!/usr/bin/env bash
# The date(1) fields of --format against GNU date itself, on days from the
# year -1200 to 9999 of the proleptic Gregorian calendar, which both count
# astronomically. Usage: strftime_date.sh BUILD_DIR
set -u
vc=$1/vesk-convert
command -v date >/dev/null || { echo "date is missing"; exit 1; }
date --version 2>/dev/null | grep -q GNU || { echo "skipped: date is not GNU date"; exit 0; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fields='%Y|%m|%d|%e|%b|%B|%h|%a|%A|%j|%F|%u|%w|%y|%-d|%-m|%_d|%-j|%^b|%^a|%0e|%n|%t|%%'
# Every 97th day and the ends of the years: day 1282000 is in -1203.
awk 'BEGIN { for (d = 1282000; d <= 5373484; d += 97) print d;
             for (y = 1; y <= 9999; y += 37) print int((y - 1) * 365.2425) + 1721426 }' \
    >"$work/days"
awk '{ printf "@%.0f\n", ($1 - 2440588) * 86400 + 43200 }' "$work/days" \
    | date -u -f - +"$fields" >"$work/date" || exit 1
"$vc" --to gregorian --format "$fields" - <"$work/days" >"$work/vesk" || exit 1
if cmp -s "$work/date" "$work/vesk"; then
    echo "$(wc -l <"$work/days") days written as GNU date writes them"
    exit 0
fi
paste -d'\n' "$work/date" "$work/vesk" | head -n 4
diff "$work/date" "$work/vesk" | head -n 10
exit 1
