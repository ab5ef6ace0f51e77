#!/usr/bin/env bash
# The converter's output bytes over a large fixed set of inputs, as one
# digest per mode: conversions of days in every format and variant, dates
# read back in every calendar, refusals and their sentences. A change to any
# byte of any output changes a digest. Usage: converter_bytes.sh
# BUILD_DIR [--print]; without --print the digests are compared with the
# recorded ones (converter_bytes.expected, written by --print).
set -u
vc=$1/vesk-convert
mode=${2:-check}
step=${VESK_BYTES_STEP:-9973}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

all="gregorian,julian,hebrew,egyptian,byzantine,coptic,islamic,persian,maliki,uighur,jd"
western="western/it,western/es,western/pt,western/pl,western/it-florence,western/fr,western/nl-brabant,western/nl-holland,western/de-bavaria,western/at-carinthia,western/cz,western/hu,western/fr-strasbourg,western/de-protestant,western/dk,western/nl-gelderland,western/nl-utrecht,western/nl-friesland,western/ch-protestant,western/nl-drenthe,western/gb,western/gb-sct,western/se,western/bg,western/ru,western/ro,western/gr"

run() {  # name, args... : one digest line of stdout, stderr and status
    local name=$1
    shift
    "$@" >"$work/out" 2>"$work/err"
    local rc=$?
    printf '%s %s %s %d\n' "$name" "$(sha256sum <"$work/out" | cut -c1-16)" \
        "$(sha256sum <"$work/err" | cut -c1-16)" "$rc"
}

{
    run text "$vc" --range 0 9999999 --step "$step" --all-variants
    run text-plain "$vc" --range 0 9999999 --step "$step" --no-month-numbers --astronomical-years
    run text-negative "$vc" --range 0 9999999 --step "$step" --negative-years --style-marks --calendars "$all,$western"
    run json "$vc" --range 0 9999999 --step "$step" --all-variants --format json
    run csv "$vc" --range 0 9999999 --step "$step" --all-variants --format csv
    run western-csv "$vc" --range 1721426 2500000 --step 131 --calendars "$western" --format csv
    # The fields of old under their letters of now (%d %m %Y unpadded).
    run template "$vc" --range 0 9999999 --step "$step" --to julian --format '%-d|%-m|%B|%-Y|%Ey|%L|%EL|%EC|%A|%J|%Q|%K|%%'
    run template-date "$vc" --range 0 9999999 --step "$step" --calendars "$all" --format '%d|%e|%m|%b|%Y|%y|%F|%j|%a|%u|%w|%EY|%^B'
    # Every field with every flag, in every calendar and region.
    run template-fields "$vc" --range 0 9999999 --step "$step" --all-variants --format '%d|%e|%m|%b|%h|%B|%Y|%y|%F|%j|%a|%A|%u|%w|%EY|%^B|%^a|%^A|%^b|%J|%K|%Q|%%|%n|%t|%L|%EL|%i|%EC|%Ey|%EF|%EW|%T'
    run template-flags "$vc" --range 0 9999999 --step "$step" --calendars "$all,$western" --language fr --format '%-d|%_d|%0d|%-e|%_e|%0e|%-m|%_m|%0m|%-Y|%_Y|%0Y|%-y|%_y|%0y|%-j|%_j|%0j|%-u|%_u|%0u|%-w|%_w|%0w|%^d|%^Y|%-EY|%^EC|%^T|%^Q|%^K'
    for cal in gregorian julian hebrew egyptian byzantine coptic islamic persian maliki uighur western/gb western/ru western/se; do
        "$vc" --range 0 9999999 --step "$step" --to "$cal" >"$work/dates.${cal//\//-}" 2>/dev/null
        # A --to line reads back in the order it is written, two-digit years too.
        run "read-$cal" "$vc" --from "$cal" --order dmy --all-variants - <"$work/dates.${cal//\//-}"
        run "read-$cal-csv" "$vc" --from "$cal" --order dmy --format csv - <"$work/dates.${cal//\//-}"
    done
    # Refusals: every day 28..33 of every month position 0..14 of a few years.
    for cal in gregorian julian hebrew egyptian byzantine coptic islamic persian maliki uighur western/gb; do
        for y in -1 0 1 0000 0001 584 1582 1750 5784 9999; do
            for m in 0 1 2 6 7 12 13 14; do
                for d in 0 28 29 30 31 32; do echo "$y-$m-$d"; done
            done
        done >"$work/bad"
        run "refuse-$cal" "$vc" --from "$cal" - <"$work/bad"
        run "refuse-$cal-json" "$vc" --from "$cal" --format json - <"$work/bad"
    done
    printf 'name,date\nA,1750-03-01\nB,"1751-02-30"\nC,x\n' >"$work/in.csv"
    run csv-column "$vc" --from western/gb --csv-column date --calendars julian,gregorian - <"$work/in.csv"
} >"$work/digests"

if [ "$mode" = --print ]; then
    cat "$work/digests"
    exit 0
fi
expected=$(dirname "$0")/converter_bytes.expected
if diff -u "$expected" "$work/digests"; then
    echo "every output byte as recorded"
else
    echo "the converter's output changed (above: recorded, then now)" >&2
    exit 1
fi
