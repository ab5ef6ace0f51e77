#!/usr/bin/env bash
# The road of one date through the real program in an 80x25 tmux pane: the
# title, the calendar, the entry form, the result screen with a month jump,
# a saved date and the jump back to it, a change of the current calendar,
# and F10. $1: the build directory.
set -euo pipefail

build=${1:?usage: result_road.sh BUILD_DIR}
vesk=$(cd "$build" && pwd)/vesk
[[ -x $vesk ]] || { echo "no $vesk"; exit 1; }
command -v tmux >/dev/null || { echo "tmux missing: skipped"; exit 77; }

sock=vesk-result-$$
tm() { tmux -L "$sock" -f /dev/null "$@"; }
# tmux leaves its socket behind when its server is killed.
cleanup() {
    tm kill-server 2>/dev/null || true
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$sock"
}
trap cleanup EXIT

tm new-session -d -x 80 -y 25 -s road \
    "env TERM=xterm-256color LANG=C.UTF-8 $vesk; echo EXIT=\$?; sleep 30"
tm set-option -g escape-time 0 >/dev/null

screen() { tm capture-pane -p -t road; }
fail() {
    echo "FAIL: $*"
    echo "--- pane:"
    screen
    exit 1
}
wait_for() {
    for _ in $(seq 1 100); do
        screen | grep -qF -- "$1" && return 0
        sleep 0.05
    done
    fail "waited for: $1"
}
keys() { tm send-keys -t road "$@"; }
row() { screen | sed -n "${1}p"; }
expect_row() {  # row, prefix
    [[ $(row "$1") == "$2"* ]] || fail "row $1 should begin with '$2': '$(row "$1")'"
}

wait_for "Press <ENTER> to start."
keys Enter
wait_for "Choose the calendar"
keys g
wait_for "Enter a date in the Gregorian calendar:"

# 15 March 2000: two day digits go on to the month, 3 is March.
keys 1 5 3 2 0 0 0 Enter
wait_for "Its Julian Day Number is 2451619"
expect_row 2 "The entered date is a Wednesday"
expect_row 7 "  Gregorian          15 March [3] 2000  Anno Domini"
expect_row 8 "  Julian              2 March [3] 2000  Anno Domini"
expect_row 23 "F1 New calendar  F2 New Date                          F9 Specials  ESC/F10 Quit"
expect_row 24 "F3 Jump  F4 Save date  F5 Jump back"
expect_row 25 "D/W/M/Y/T/C day/week/month/year/10 years/century later  ALT-D/W/M/Y/T/C earlier"

# A month later, saved.
keys m
wait_for "Its Julian Day Number is 2451650"
expect_row 7 "  Gregorian          15 April [4] 2000  Anno Domini"
expect_row 24 "F3 Jump  F4 Save date  F5 Jump back  F6 Reset total jump   Total jump:       31"
keys F4
wait_for "_Date saved_"
expect_row 24 "F3 Jump  _Date saved_  F5 Jump back"

# A year on, then back to the saved day.
keys y
wait_for "Its Julian Day Number is 2452015"
expect_row 7 "  Gregorian          15 April [4] 2001  Anno Domini"
keys F5
wait_for "Its Julian Day Number is 2451650"
expect_row 7 "  Gregorian          15 April [4] 2000  Anno Domini"

# Alt-M goes back a month; F3 jumps by typed days.
keys M-m
wait_for "Its Julian Day Number is 2451619"
keys F3
wait_for "Jump how many days?"
keys - 1 9 Enter
wait_for "Its Julian Day Number is 2451600"
expect_row 7 "  Gregorian          25 February [2] 2000  Anno Domini"

# The Day Number calendar becomes current: its week is ten days.
keys Up F8
wait_for "The current calendar is now the Day Number"
expect_row 25 "D/W/M/Y/T/C  1/10/100/1000/10000/100000 days later      ALT-D/W/M/Y/T/C earlier"
keys w
wait_for "Its Julian Day Number is 2451610"
expect_row 24 "F3 Jump  F4 Save date  F5 Jump back  F6 Reset total jump   Total jump:       -9"

keys F10
wait_for "EXIT=0"
echo "ok: the road of one date"
