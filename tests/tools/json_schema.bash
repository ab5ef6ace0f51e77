#!/usr/bin/env bash
# Every line of vesk-convert --format json, for dates of every calendar and
# variant (the Western calendar's regions too) and for each kind of failure, parsed strictly and checked against
# the schema of doc/vesk-convert.json. Needs python3 with jsonschema.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
schema="$here/../../doc/vesk-convert.json"
python3 -c 'import jsonschema' 2>/dev/null || { echo "python3 with jsonschema is missing"; exit 77; }

convert() { "$build/vesk-convert" --format json "$@" || [ $? -eq 1 ]; }
{
    convert --all-variants 0 1 347997 347998 1721424 2299161 2451545 5000000 9999999
    convert --all-variants --range 2460000 2460400 --step 7
    convert --from gregorian "29 2 2001" "31 2 30000" "1 1 30000" "1 1 -5000" "3/4/1582" \
        "1 January 2000 AH" "x"
    convert --from hebrew "30 Heshvan 5784" "30 Kislev 5783" "1 Adar II 5783" "1 Tishri 0"
    convert --from uighur "30 Aram 761"
    convert --to julian/spanish-era 0
    convert --calendars hebrew,uighur $'\e]0;x\a' $'\xc2\x9b' '"\'
    # The Western calendar: the three styles, double dating, the reform edges,
    # and its refusals (a skipped day, an ambiguous year, a legal year that
    # began on 25 March).
    convert --calendars western/gb,western/se,western/ru,gregorian 0 2360651 2344000 2361221 \
        2361222 9999999
    convert --all-variants --calendars western/it --range 2299150 2299170 --step 5
    convert --from western/gb "5 September 1752" "10 February 1750" "10 February 1750/51"
    convert --from western/gb --year-start legal "10 February 1751"
    convert --from julian --feasts western/gb "Easter 1352" "Monday after Michaelmas 1752" 0 9999999 x
    # Ranges: partial, qualified, open and ranged dates, and GEDCOM values.
    convert --all-variants --from gregorian "1750" "c. 1200" "before 1750" "after 1750" \
        "between 1750 and 1752"
    convert --from gedcom "INT 1750 (the war)" "(a phrase)" "@#DHEBREW@ ADR 5784" "1 JAN 2000"
    # The calendars of the library only: their own fields (tests/calendars).
    convert --calendars french/romme,mayan,bahai/western 2460390
} >"$build/json_schema_lines.jsonl" 2>/dev/null

python3 - "$schema" "$build/json_schema_lines.jsonl" <<'PY'
import json, sys
import jsonschema

def strict(pairs):
    keys = [k for k, _ in pairs]
    if len(keys) != len(set(keys)):
        raise ValueError("duplicate key in %r" % keys)
    return dict(pairs)

def no_constant(name):
    raise ValueError("not JSON: " + name)

schema = json.load(open(sys.argv[1]), object_pairs_hook=strict)
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
seen = set()
count = 0
for number, line in enumerate(open(sys.argv[2], encoding="utf-8"), 1):
    record = json.loads(line, object_pairs_hook=strict, parse_constant=no_constant)
    errors = sorted(validator.iter_errors(record), key=lambda e: list(e.path))
    if errors:
        print("line %d: %s\n%s" % (number, errors[0].message, line[:300]))
        sys.exit(1)
    seen.update(record)
    for date in record.get("dates", []):
        seen.update(date)
    count += 1
# The schema's keys all occur, so that the check is not vacuous.
defined = set(schema["$defs"]["converted"]["properties"]) | set(schema["$defs"]["failed"]["properties"]) \
    | set(schema["$defs"]["date"]["properties"])
missing = defined - seen
if missing:
    print("never seen: %s" % sorted(missing))
    sys.exit(1)
print("%d lines valid" % count)
PY
