#!/usr/bin/env bash
# Types a date in three calendars (and one refused date) into the real
# program in an 80x25 tmux pane and checks the day that each one gives.
set -euo pipefail

build=${1:?usage: entry_three_calendars.sh BUILD_DIR}
vesk=$(cd "$build" && pwd)/vesk
[[ -x $vesk ]] || { echo "no $vesk"; exit 1; }
command -v tmux >/dev/null || { echo "tmux missing: skipped"; exit 77; }

sock=vesk-entry-$$
work=$(mktemp -d)
tm() { tmux -L "$sock" "$@"; }
cleanup() {
    tm kill-server 2>/dev/null || true
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$sock"
    rm -rf "$work"
}
trap cleanup EXIT

# The exit status goes to a file; the pane stays open to be read.
tm -f /dev/null new-session -d -x 80 -y 25 -e TERM=xterm-256color \
    "'$vesk'; echo \$? > '$work/status'; sleep 60"

screen() { tm capture-pane -p; }
fail() {
    echo "FAIL: $*"
    echo "--- pane:"
    screen
    exit 1
}
# Waits until the pane shows the text (a fixed string).
wait_for() {
    local text=$1
    for _ in $(seq 1 100); do
        screen | grep -qF -- "$text" && return 0
        sleep 0.05
    done
    fail "waited for: $text"
}
keys() { tm send-keys "$@"; }
# Row n (1..25) of the pane.
row() { screen | sed -n "${1}p"; }

wait_for "Press <ENTER> to start."
keys Enter
wait_for "Choose the calendar"

# Gregorian: 1 January 2000.
keys g
wait_for "Enter a date in the Gregorian calendar:"
keys 1 Enter Enter 2000 Enter
wait_for "Its Julian Day Number is"
[[ $(row 3) == "Its Julian Day Number is 2451545"* ]] || fail "Gregorian day: $(row 3)"

# Julian: 1 January 2000, through F1 and the calendar selection.
keys F1
wait_for "Choose the calendar"
keys j
wait_for "Enter a date in the Julian calendar:"
keys 1 Enter Enter 2000 Enter
wait_for "Its Julian Day Number is 2451558"
[[ $(row 3) == "Its Julian Day Number is 2451558"* ]] || fail "Julian day: $(row 3)"

# Hebrew: 1 Tishri 5784, after a refused Ve-Adar of the common year 5783.
keys F1
wait_for "Choose the calendar"
keys h
wait_for "Enter a date in the Hebrew calendar:"
keys 1 Enter 1 3 5783 Enter
wait_for "Press any key to continue."
[[ $(row 9) == "ERROR !!   Since this year is not a leap year,"* ]] || fail "message: $(row 9)"
[[ $(row 10) == "           the month Ve-Adar does not occur."* ]] || fail "message: $(row 10)"
keys x
wait_for "Enter the year (a number between -9999 and 9999)"
[[ $(row 5) == "1    Ve-Adar              5783   Anno Mundi"* ]] || fail "form kept: $(row 5)"
# Back to the month list (Ve-Adar still chosen), Tishri is the first month.
keys BSpace BSpace BSpace BSpace BSpace
wait_for "Months:"
keys 1 Enter 5784 Enter
wait_for "Its Julian Day Number is"
[[ $(row 3) == "Its Julian Day Number is 2460204"* ]] || fail "Hebrew day: $(row 3)"

keys F10
for _ in $(seq 1 100); do
    [[ -s $work/status ]] && break
    sleep 0.05
done
[[ -s $work/status ]] || fail "the program did not end on F10"
status=$(<"$work/status")
[[ $status == 0 ]] || fail "exit status $status"
echo "entry_three_calendars: ok"
