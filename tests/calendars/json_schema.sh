#!/usr/bin/env bash
# vesk-convert --format json for the calendars of the library only, every
# variant, across the range and for their refusals, checked against the
# schema of doc/vesk-convert.json. Needs python3 with jsonschema.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
schema="$here/../../doc/vesk-convert.json"
python3 -c 'import jsonschema' 2>/dev/null || { echo "python3 with jsonschema is missing"; exit 77; }
all=french,solar-hijri,ethiopian,armenian,mayan,indian-national,bahai,iso-week
convert() { "$build/vesk-convert" --format json "$@" || [ $? -eq 1 ]; }
{
    convert --all-variants --calendars "$all" 0 584283 1922868 2375840 2394646 2460390 2461406 9999999
    convert --all-variants --calendars "$all" --range 2460000 2460800 --step 3
    convert --from french/romme "6 sansculottides an III" "12 Thermidor an II"
    convert --from mayan "4 Ajaw 3 K'ank'in" "13.0.0.0.0"
    convert --from iso-week "2025-W53-1"
} >"$build/json_schema_calendars.jsonl" 2>/dev/null

python3 - "$schema" "$build/json_schema_calendars.jsonl" <<'PY'
import json, sys
import jsonschema

schema = json.load(open(sys.argv[1]))
validator = jsonschema.Draft202012Validator(schema)
count = 0
for number, line in enumerate(open(sys.argv[2], encoding="utf-8"), 1):
    record = json.loads(line)
    errors = sorted(validator.iter_errors(record), key=lambda e: list(e.path))
    if errors:
        print("line %d: %s\n%s" % (number, errors[0].message, line[:300]))
        sys.exit(1)
    count += 1
if count < 280:
    print("only %d lines" % count)
    sys.exit(1)
print("%d lines as the schema says" % count)
PY
