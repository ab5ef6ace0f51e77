#!/usr/bin/env bash
# Writes debian/libvesk1.symbols from a built libvesk.so.1: every exported
# symbol by its C++ name and version node, with the release that first had
# it (VESK_1.2: 1.2.0, VESK_1.N: 1.N.0). The private node's symbols are
# optional (doc/abi.md): the package vesk depends on the exact version.
#
#   scripts/gen-symbols.sh path/to/libvesk.so.1
#
# Run it after adding a function (in a new version node of
# engine/libvesk.map) and check the difference: a line that goes away is an
# incompatible change.
set -euo pipefail
lib=${1:?usage: gen-symbols.sh path/to/libvesk.so.1}
out=$(cd "$(dirname "$0")/.." && pwd)/debian/libvesk1.symbols
release() {  # node
    case $1 in
        VESK_PRIVATE) echo "1.3.0" ;;
        VESK_*) echo "${1#VESK_}.0" ;;
    esac
}
{
    echo "libvesk.so.1 libvesk1 #MINVER#"
    echo "* Build-Depends-Package: libvesk-dev"
    objdump -T "$lib" | awk 'NF >= 3 && $(NF-1) ~ /^VESK_/ && $0 !~ /UND/ {print $(NF-1) "\t" $NF}' | sort -u |
        while IFS=$'\t' read -r node name; do
            if [[ $name == "$node" ]]; then
                printf ' %s@%s %s\n' "$name" "$node" "$(release "$node")"
            else
                tags="c++"
                [[ $node == VESK_PRIVATE ]] && tags="c++|optional"
                printf ' (%s)"%s@%s" %s\n' "$tags" "$(c++filt "$name")" "$node" "$(release "$node")"
            fi
        done | LC_ALL=C sort
} >"$out"
echo "gen-symbols: $(($(wc -l <"$out") - 2)) symbols in $out"
