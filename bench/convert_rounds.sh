#!/usr/bin/env bash
# vesk-convert's formats against their floors, in paired, interleaved rounds
# pinned to one core, the best of each shown:
# - the Gregorian formats against convert_floor, a minimal loop that writes
#   the same bytes (checked equal first);
# - every calendar in CSV and JSON (--every) against the time to write their bytes to
#   a file (cat of the output into a file), and the converter writing the
#   file itself, pinned to the cores FILE_CPUS (two: the converter writes a
#   large file behind, from a thread of its own).
# Usage: convert_rounds.sh BUILD_DIR [--days N] [--rounds N] [--cpu C]
#        [--file-cpus C,D] [--every "csv json"] [--before OLD_VESK_CONVERT]
set -u
build=$1
shift
days=1000000 rounds=5 cpu=2 before='' filecpus='' every="csv json"
while [ $# -gt 0 ]; do
    case $1 in
        --days) days=$2 ;;
        --rounds) rounds=$2 ;;
        --cpu) cpu=$2 ;;
        --file-cpus) filecpus=$2 ;;
        --every) every=$2 ;;
        --before) before=$2 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift 2
done
vc=$build/vesk-convert
floor=$build/convert_floor
work=$(mktemp -d "$build/convert_rounds.XXXXXX")
trap 'rm -rf "$work"' EXIT
last=$((days - 1))
pin=(taskset -c "$cpu")
filepin=(taskset -c "${filecpus:-$cpu}")
command -v taskset >/dev/null || pin=() filepin=()

seconds() {  # command...: its time in seconds, output to $out
    local s e
    s=$(date +%s%N)
    "$@" >"$out"
    e=$(date +%s%N)
    echo $(((e - s) / 1000))
}
best() { sort -n | head -1; }
show() { awk -v n="$1" -v a="$2" -v b="$3" 'BEGIN { printf "%-28s %9.3f %9.3f %6.2f\n", n, a/1e6, b/1e6, a/b }'; }

declare -A args=(
    [template]="--to gregorian --format %-Y-%-m-%-d"
    [csv]="--calendars gregorian --format csv"
    [json]="--calendars gregorian --format json"
    [text]="--calendars gregorian")
status=0
printf '%-28s %9s %9s %6s\n' "format ($days days)" "seconds" "floor" "ratio"
for mode in template csv json text; do
    # shellcheck disable=SC2086
    if ! cmp -s <("$floor" "$mode" 0 "$last") <("$vc" --range 0 "$last" ${args[$mode]}); then
        echo "$mode: convert_floor writes other bytes than vesk-convert" >&2
        status=1
        continue
    fi
    a=() b=() o=()
    out=/dev/null
    for ((r = 0; r < rounds; ++r)); do
        # shellcheck disable=SC2086
        a+=("$(seconds "${pin[@]}" "$vc" --range 0 "$last" ${args[$mode]})")
        b+=("$(seconds "${pin[@]}" "$floor" "$mode" 0 "$last")")
        # shellcheck disable=SC2086
        [ -n "$before" ] && o+=("$(seconds "${pin[@]}" "$before" --range 0 "$last" ${args[$mode]})")
    done
    ta=$(printf '%s\n' "${a[@]}" | best) tb=$(printf '%s\n' "${b[@]}" | best)
    show "gregorian $mode" "$ta" "$tb"
    [ -n "$before" ] && show "  before" "$(printf '%s\n' "${o[@]}" | best)" "$tb"
done
printf '\n%-28s %9s %9s %6s\n' "every calendar" "seconds" "cat>file" "ratio"
for extra in "" "--all-variants"; do
    for format in $every; do
        name="$format $extra"
        # shellcheck disable=SC2086
        "$vc" --range 0 "$last" --format "$format" $extra >"$work/bytes"
        a=() f=() c=() o=() g=()
        for ((r = 0; r < rounds; ++r)); do
            out=/dev/null
            # shellcheck disable=SC2086
            a+=("$(seconds "${pin[@]}" "$vc" --range 0 "$last" --format "$format" $extra)")
            # shellcheck disable=SC2086
            [ -n "$before" ] && o+=("$(seconds "${pin[@]}" "$before" --range 0 "$last" --format "$format" $extra)")
            # Each file written starts with no dirty pages left by the one
            # before: their writing back would slow it down.
            out=$work/file
            sync
            c+=("$(seconds "${filepin[@]}" cat "$work/bytes")")
            rm -f "$work/file" && sync
            # shellcheck disable=SC2086
            f+=("$(seconds "${filepin[@]}" "$vc" --range 0 "$last" --format "$format" $extra)")
            rm -f "$work/file" && sync
            if [ -n "$before" ]; then
                # shellcheck disable=SC2086
                g+=("$(seconds "${filepin[@]}" "$before" --range 0 "$last" --format "$format" $extra)")
                rm -f "$work/file" && sync
            fi
        done
        tc=$(printf '%s\n' "${c[@]}" | best)
        show "$name (to /dev/null)" "$(printf '%s\n' "${a[@]}" | best)" "$tc"
        show "$name (to a file)" "$(printf '%s\n' "${f[@]}" | best)" "$tc"
        [ -n "$before" ] && show "  before (to /dev/null)" "$(printf '%s\n' "${o[@]}" | best)" "$tc"
        [ -n "$before" ] && show "  before (to a file)" "$(printf '%s\n' "${g[@]}" | best)" "$tc"
        echo "  $(stat -c %s "$work/bytes") bytes"
    done
done
exit $status
