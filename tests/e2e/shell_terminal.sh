#!/usr/bin/env bash
# The built program in a real terminal (a private tmux server): the title is
# shown, keys work, and every way out gives the shell its screen back.
# $1: the build directory.
set -u
BUILD=${1:?build directory}
VESK=$BUILD/vesk
[ -x "$VESK" ] || { echo "no $VESK"; exit 1; }
command -v tmux >/dev/null || { echo "tmux not installed: skipped"; exit 77; }

# A private server per run, so that one run's shutdown cannot race the next.
RUN=0
SOCK=vesk-$$-0
T="tmux -L $SOCK -f /dev/null"
SOCKDIR=${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)
stopServer() { $T kill-server 2>/dev/null; rm -f "$SOCKDIR/$SOCK"; }
trap stopServer EXIT
fail=0
check() {  # description, command...
    local what=$1; shift
    if "$@"; then echo "ok   $what"; else echo "FAIL $what"; fail=1; fi
}
screen() { $T capture-pane -p -t t 2>/dev/null; }
# Waits up to 5 s for text to appear on the pane.
waitFor() {
    for _ in $(seq 50); do screen | grep -qF -- "$1" && return 0; sleep 0.1; done
    echo "--- pane:"; screen; return 1
}
start() {  # columns rows
    stopServer
    RUN=$((RUN + 1))
    SOCK=vesk-$$-$RUN
    T="tmux -L $SOCK -f /dev/null"
    $T new-session -d -x "$1" -y "$2" -s t "env -i PATH=$PATH HOME=$HOME TERM=xterm-256color LANG=C.UTF-8 bash --norc --noprofile"
    $T set-option -g escape-time 0 >/dev/null
    sleep 0.2
    $T send-keys -t t "clear; echo shell-before-vesk" Enter
    waitFor shell-before-vesk >/dev/null
    $T send-keys -t t "$VESK; echo EXIT=\$?" Enter
}
vesk_pid() {
    local shell_pid; shell_pid=$($T list-panes -t t -F '#{pane_pid}')
    if command -v pgrep >/dev/null; then
        pgrep -P "$shell_pid" | head -1
    else
        ps -o pid= --ppid "$shell_pid" | tr -d ' ' | head -1
    fi
}

# F10 from the title, after keys that change nothing.
start 80 25
check "title shown" waitFor "CALENDAR CONVERSION PROGRAM"
check "title key line" waitFor "ESC/F10  Quit"
$T send-keys -t t x 7 Up F1
sleep 0.3
check "other keys leave the title" waitFor "Press <ENTER> to start."
$T send-keys -t t F10
check "F10: exit status 0" waitFor "EXIT=0"
check "F10: the shell's screen is back" waitFor "shell-before-vesk"

# Esc from the title.
start 80 25
waitFor "Press <ENTER> to start." >/dev/null
$T send-keys -t t Escape
check "Esc: exit status 0" waitFor "EXIT=0"
check "Esc: the shell's screen is back" waitFor "shell-before-vesk"

# Enter, the selection, arrows, Esc there.
start 80 25
waitFor "Press <ENTER> to start." >/dev/null
$T send-keys -t t Enter
check "selection shown" waitFor "(our own calendar is the Gregorian)"
$T send-keys -t t Down Up Up
sleep 0.3
# The bar: light cyan on brown (bright cyan 96, yellow background 43).
check "selection bar on Day Number" bash -c "$T capture-pane -p -e -t t | grep -qF $'\e[96m\e[43mDay Number'"
check "Gregorian without the bar" bash -c "! $T capture-pane -p -e -t t | grep -qF $'\e[43mGregorian'"
$T send-keys -t t Escape
check "Esc on the selection: exit status 0" waitFor "EXIT=0"
check "Esc on the selection: the shell's screen is back" waitFor "shell-before-vesk"

# SIGTERM.
start 80 25
waitFor "Press <ENTER> to start." >/dev/null
pid=$(vesk_pid)
check "found the program's process" test -n "$pid"
[ -n "$pid" ] && kill -TERM "$pid"
check "SIGTERM: ends by the signal" waitFor "EXIT=143"
check "SIGTERM: the shell's screen is back" waitFor "shell-before-vesk"

# SIGHUP.
start 80 25
waitFor "Press <ENTER> to start." >/dev/null
pid=$(vesk_pid)
[ -n "$pid" ] && kill -HUP "$pid"
check "SIGHUP: ends by the signal" waitFor "EXIT=129"
check "SIGHUP: the shell's screen is back" waitFor "shell-before-vesk"

# Ctrl-C.
start 80 25
waitFor "Press <ENTER> to start." >/dev/null
$T send-keys -t t C-c
check "Ctrl-C: exit status 130" waitFor "EXIT=130"
check "Ctrl-C: the shell's screen is back" waitFor "shell-before-vesk"

# Too small, then made large enough.
start 70 20
check "small terminal: message" waitFor "at least 80 x 25"
$T resize-window -t t -x 80 -y 25
check "resized: the title comes back" waitFor "CALENDAR CONVERSION PROGRAM"
$T send-keys -t t F10
check "resized: F10 exit status 0" waitFor "EXIT=0"

# Not a terminal.
err=$("$VESK" </dev/null 2>&1 >/dev/null); rc=$?
check "no terminal: status 1" test "$rc" = 1
check "no terminal: one line on standard error" test "$(printf '%s\n' "$err" | wc -l)" = 1
check "--help" bash -c "'$VESK' --help | grep -q 'Usage: vesk'"
check "--version" bash -c "'$VESK' --version | grep -q '^vesk [0-9]'"

exit $fail
