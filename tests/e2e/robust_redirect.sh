#!/usr/bin/env bash
# The real program started with standard input or output not a terminal,
# from a shell in a tmux pane as a user would: one clear line on standard
# error, exit status 1, nothing on standard output, the terminal untouched.
# $1: the build directory.
set -u
BUILD=${1:?build directory}
VESK=$(cd "$BUILD" && pwd)/vesk
[ -x "$VESK" ] || { echo "no $VESK"; exit 1; }
command -v tmux >/dev/null || { echo "tmux not installed: skipped"; exit 77; }
. "$(dirname "$0")/../robust/tmux_pane.bash"
WORK=$(mktemp -d)
trap 'stopServer; rm -rf "$WORK"' EXIT

# The files of a run are made, used and read by the pane's own shell, in a
# folder of its own: the checks read what that shell prints, so they do not
# depend on the pane seeing the same files as this script.
# What follows the program on the command line; its standard error always
# goes to err.txt.
has() { case "$result" in *"$1"*) ;; *) return 1 ;; esac; }
for tail in "</dev/null" "<input.txt" ">out.txt" "</dev/null >out.txt" \
    "| cat >out.txt" "JP </dev/null"; do
    label="vesk $tail"
    startShell
    tm send-keys -t t 'd=$(mktemp -d) && cd "$d" && echo 2451545 >input.txt && : >out.txt && echo MA""DE' Enter
    waitFor MADE >/dev/null
    # A pipeline's status is that of its last command: ask for the first.
    tm send-keys -t t "$VESK 2>err.txt $tail; s=\${PIPESTATUS[0]}; echo \"RE\"\"SULT status=\$s errlines=\$(wc -l <err.txt) named=\$(grep -c '^vesk: .*terminal' err.txt) outbytes=\$(wc -c <out.txt) END\"" Enter
    waitFor "RESULT status=" >/dev/null
    result=$(screen | grep -o 'RESULT status=.*' | head -1)
    check "$label: exit status 1" has " status=1 "
    check "$label: one line on standard error" has " errlines=1 "
    check "$label: the line names the terminal" has " named=1 "
    check "$label: nothing on standard output" has " outbytes=0 "
    [ "$ROBUST_FAIL" = 0 ] || echo "--- $result"
    checkRestored "$label"
    tm send-keys -t t 'cd / && rm -rf "$d" && echo CLEA""NED' Enter
    waitFor CLEANED >/dev/null
done

# Outside any terminal: no controlling terminal at all.
err=$(setsid "$VESK" </dev/null 2>&1 >"$WORK/out.txt")
rc=$?
check "no terminal at all: exit status 1" test "$rc" = 1
check "no terminal at all: one line on standard error" test "$(printf '%s\n' "$err" | wc -l)" = 1
check "no terminal at all: the line says why" bash -c "printf '%s' \"\$1\" | grep -q 'must be a terminal'" _ "$err"
check "no terminal at all: nothing on standard output" test ! -s "$WORK/out.txt"

exit $ROBUST_FAIL
