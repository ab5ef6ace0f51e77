#!/usr/bin/env bash
# Every example of vesk-convert(1) and of the README's converter section,
# run as written with the built program first on the PATH, in a folder that
# holds the files they read: each must succeed and write something, and an
# example whose comment is a date must write that date.
# Usage: doc_examples.sh BUILD_DIR
set -u
src=$(cd "$(dirname "$0")/../.." && pwd)
vc=$(cd "$1" && pwd)/vesk-convert
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
ln -s "$vc" "$work/bin/vesk-convert"
printf 'name,date,date of death\nCaesar,15 March 44 BC,15 March 44 BC\nBede,26 May 735,26 May 735\n' \
    >"$work/people.csv"
printf '1 January 2000\n15 March 1620\n' >"$work/dates.txt"

# The man page's EXAMPLES, its escapes undone and its continued lines joined.
{
    sed -n '/^\.SH EXAMPLES/,/^\.SH/p' "$src/doc/vesk-convert.1" | sed -n '/^\.nf/,/^\.fi/p' \
        | grep -v '^\.' | sed -e 's/\\-/-/g' -e 's/\\e/\\/g' \
        | awk '{ if (sub(/\\$/, "")) { line = line $0 } else { print line $0; line = "" } }'
    # The README's lines of vesk-convert, with their comments.
    sed -n '/^```$/,/^```$/p' "$src/README.md" | grep -E '^(vesk-convert|printf .*\| vesk-convert)'
} >"$work/examples"

failed=0
count=0
while IFS= read -r example; do
    command=${example%%  #*}
    comment=
    [ "$command" != "$example" ] && comment=${example#*# }
    count=$((count + 1))
    out=$(cd "$work" && PATH="$work/bin:$PATH" bash -c "$command" 2>"$work/err")
    status=$?
    if [ $status -ne 0 ] || { [ -z "$out" ] && ! grep -q '>' <<<"$command"; }; then
        echo "FAIL ($status): $command"
        head -n 3 "$work/err"
        failed=1
    elif [[ $comment =~ ^[0-9]+\ [A-Z][a-z]+\ -?[0-9]+$ ]] && [ "$out" != "$comment" ]; then
        echo "FAIL: $command wrote $out, its comment says $comment"
        failed=1
    fi
done <"$work/examples"
[ $count -ge 20 ] || { echo "only $count examples found"; failed=1; }
[ $failed -eq 0 ] && echo "$count examples run as documented"
exit $failed
