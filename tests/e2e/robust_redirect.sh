#!/usr/bin/env bash
# The real program started with standard input or output not a terminal,
# from a shell in a tmux pane as a user would: one clear line on standard
# error, exit status 1, nothing on standard output, the terminal untouched.
# $1: the build directory.
set -u
BUILD=${1:?build directory}
VESK=$(cd "$BUILD" && pwd)/vesk
[ -x "$VESK" ] || { echo "no $VESK"; exit 1; }
command -v tmux >/dev/null || { echo "tmux not installed: skipped"; exit 0; }
. "$(dirname "$0")/../robust/tmux_pane.bash"
WORK=$(mktemp -d)
trap 'stopServer; rm -rf "$WORK"' EXIT

oneLine() {  # file
    [ "$(wc -l <"$1")" = 1 ] && grep -q '^vesk: .*terminal' "$1"
}

# What follows the program on the command line: ERR, IN and OUT stand for
# files of this run.
n=0
for tail in "2>ERR </dev/null" "2>ERR <IN" "2>ERR >OUT" "2>ERR </dev/null >OUT" \
    "2>ERR | cat >OUT" "JP 2>ERR </dev/null"; do
    n=$((n + 1))
    : >"$WORK/out.txt"
    echo 2451545 >"$WORK/input.txt"
    label="vesk ${tail/2>ERR /}"
    tail=${tail//ERR/$WORK/err.$n}
    tail=${tail//IN/$WORK/input.txt}
    tail=${tail//OUT/$WORK/out.txt}
    startShell
    # A pipeline's status is that of its last command: ask for the first.
    tm send-keys -t t "$VESK $tail; echo EXIT=\${PIPESTATUS[0]}" Enter
    check "$label: exit status 1" waitFor "EXIT=1"
    check "$label: one line on standard error" oneLine "$WORK/err.$n"
    check "$label: nothing on standard output" test ! -s "$WORK/out.txt"
    checkRestored "$label"
done

# Outside any terminal: no controlling terminal at all.
err=$(setsid "$VESK" </dev/null 2>&1 >"$WORK/out.txt")
rc=$?
check "no terminal at all: exit status 1" test "$rc" = 1
check "no terminal at all: one line on standard error" test "$(printf '%s\n' "$err" | wc -l)" = 1
check "no terminal at all: the line says why" bash -c "printf '%s' \"\$1\" | grep -q 'must be a terminal'" _ "$err"
check "no terminal at all: nothing on standard output" test ! -s "$WORK/out.txt"

exit $ROBUST_FAIL
