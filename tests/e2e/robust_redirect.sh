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

# Shell words after the program; its standard error goes to a file.
n=0
for redirect in "</dev/null" "<$WORK/input.txt" ">$WORK/out.txt" "</dev/null >$WORK/out.txt" \
    "| cat >$WORK/out.txt" "JP </dev/null"; do
    n=$((n + 1))
    : >"$WORK/out.txt"
    echo 2451545 >"$WORK/input.txt"
    label="vesk ${redirect//$WORK\//}"
    ROBUST_VESK_LINE="$VESK ${redirect%%[<>|]*} 2>$WORK/err.$n ${redirect#"${redirect%%[<>|]*}"}"
    stopServer
    ROBUST_RUN=$((ROBUST_RUN + 1))
    ROBUST_SOCK=vesk-robust-$$-$ROBUST_RUN
    tm new-session -d -x 80 -y 25 -s t \
        "env -i PATH=$PATH HOME=$HOME TERM=xterm-256color LANG=C.UTF-8 PS1='$ ' bash --norc --noprofile"
    tm send-keys -t t "clear; echo shell-before-vesk" Enter
    waitFor shell-before-vesk >/dev/null
    # A pipeline's status is that of its last command: ask for the first.
    tm send-keys -t t "$ROBUST_VESK_LINE; echo EXIT=\${PIPESTATUS[0]}" Enter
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
