#!/usr/bin/env bash
# The keypad through the real program in a tmux pane, under the entries of
# terminals whose keypad codes the entry gives to other keys (vt100's kf10 is
# keypad 8, rxvt's and st's kb2 keypad 5): keypad digits type the day and the
# year, keypad 8 ends nothing, and Esc 0 stands in for vt100's missing F10.
# $1: the build directory.
set -u
BUILD=${1:?build directory}
PROGRAM=$(cd "$BUILD" && pwd)/vesk
[ -x "$PROGRAM" ] || { echo "no $PROGRAM"; exit 1; }
command -v tmux >/dev/null || { echo "tmux not installed: skipped"; exit 77; }
. "$(dirname "$0")/../robust/tmux_pane.bash"

stillRunning() { sleep 0.3; ! screen | grep -q 'EXIT='; }

for term in vt100 vt102 xterm-256color rxvt-unicode-256color st-256color putty; do
    if ! infocmp "$term" >/dev/null 2>&1; then
        echo "no terminfo entry $term (Debian: ncurses-term): skipped"
        continue
    fi
    VESK="env TERM=$term LANG=C.UTF-8 $PROGRAM"
    startProgram
    waitFor "Press <ENTER> to start." >/dev/null
    tm send-keys -t t KP8
    check "$term: keypad 8 on the title screen ends nothing" stillRunning
    tm send-keys -t t KPEnter
    waitFor "Choose the calendar" >/dev/null
    tm send-keys -t t g
    waitFor "Enter a date in the Gregorian calendar:" >/dev/null
    # 15 January 1596, on the keypad.
    tm send-keys -t t KP1 KP5 Enter Enter KP1 KP5 KP9 KP6 KPEnter
    check "$term: day and year typed on the keypad" waitFor "Its Julian Day Number is 2304001"
    tm send-keys -t t KP8 KP2 KP5 KP0
    check "$term: keypad digits on the result screen end nothing" stillRunning
    if [ "$term" = vt100 ] || [ "$term" = vt102 ]; then
        tm send-keys -t t -H 1b 30
        check "$term: Esc 0 stands in for the F10 it has not got" waitFor "EXIT=0"
    else
        tm send-keys -t t -H 1b 30
        check "$term: Esc 0 is no F10 where the entry has one" stillRunning
        tm send-keys -t t F10
        check "$term: F10 ends the program" waitFor "EXIT=0"
    fi
done
exit $ROBUST_FAIL
