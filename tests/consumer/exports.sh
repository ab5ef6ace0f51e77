#!/usr/bin/env bash
# The shared library exports what the public headers declare, no more and no
# less: every VESK_API function of include/vesk under a version node of
# engine/libvesk.map, and nothing else but the 1.2.0 names kept for old
# programs and the private node of VESK's own programs. A function added to
# a header without its line in the map fails here.
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
lib=$build/engine/libvesk.so.1
[[ -e $lib ]] || { echo "no $lib"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The declared names: the identifier before the parameter list of each
# VESK_API declaration, qualified by detail:: in the detail headers.
find "$source_dir/include/vesk" -name '*.h' ! -name 'api_*.h' | sort | while read -r h; do
    prefix=""
    [[ $h == */detail/* ]] && prefix="detail::"
    tr '\n' ' ' <"$h" | { grep -o 'VESK_API [^;{]*(' || true; } | sed 's/($//; s/.*[ :*&]//; s/^/'"$prefix"'/'
done | LC_ALL=C sort -u >"$work/declared"
[[ -s $work/declared ]] || { echo "no VESK_API declarations found"; exit 1; }

# The exported ones by node: the name as declared, without the namespaces
# vesk, vesk::v1 and the parameters.
objdump -T "$lib" | awk 'NF >= 3 && $(NF-1) ~ /^VESK_/ && $0 !~ /UND/ && $NF != $(NF-1) {print $(NF-1), $NF}' |
    while read -r node name; do
        printf '%s %s\n' "$node" "$(c++filt "$name" | sed 's/(.*//; s/\[abi:[a-z0-9]*\]//g; s/^vesk::v1::/vesk::/; s/^vesk:://')"
    done | LC_ALL=C sort -u >"$work/exported"

failures=0
current=$(awk '$1 != "VESK_PRIVATE" {print $2}' "$work/exported" | LC_ALL=C sort -u)
missing=$(LC_ALL=C comm -23 "$work/declared" <(echo "$current"))
extra=$(LC_ALL=C comm -13 "$work/declared" <(echo "$current"))
if [[ -n $missing ]]; then
    echo "declared VESK_API but not exported; the lines for the coming release's node of"
    echo "engine/libvesk.map (doc/abi.md):"
    nm -C --defined-only "$build/engine/libvesk.a" 2>/dev/null | sed -n 's/^[0-9a-f]* T //p' |
        LC_ALL=C sort -u >"$work/defined"
    while read -r name; do
        grep -E "^vesk::(v1::)?${name}(\[abi:[a-z0-9]+\])?\(" "$work/defined" |
            sed 's/.*/      "&";/' || echo "  $name (not defined in libvesk.a)"
    done <<<"$missing"
    failures=1
fi
if [[ -n $extra ]]; then
    echo "exported but not declared VESK_API in include/vesk:"
    echo "$extra" | sed 's/^/  /'
    failures=1
fi
# 1.2.0's names are all still there.
old=$(awk '$1 == "VESK_1.2" {print $2}' "$work/exported" | LC_ALL=C sort -u | wc -l)
((old == 44)) || { echo "VESK_1.2 has $old of 1.2.0's 44 functions"; failures=1; }
((failures == 0)) || exit 1
echo "exports: $(wc -l <"$work/declared") declared functions exported, 1.2.0's $old kept"
