# The keypad's arrows, Alt-D and Shift-End typed into a real terminal window
# under Xvfb, the program inside it under script(1), whose log a tmux pane
# replays to show the screen. Sourced by real_*.sh after setting REAL_TERMINAL (xterm or
# urxvt); $1 is the build directory. Skipped where a tool is missing.
set -u
BUILD=${1:?build directory}
PROGRAM=$(cd "$BUILD" && pwd)/vesk
[ -x "$PROGRAM" ] || { echo "no $PROGRAM"; exit 1; }
for tool in Xvfb xdotool script tmux "$REAL_TERMINAL"; do
    command -v "$tool" >/dev/null || { echo "$tool not installed: skipped"; exit 77; }
done
. "$(dirname "${BASH_SOURCE[0]}")/../robust/tmux_pane.bash"

WORK=$(mktemp -d)
XPID=
cleanUp() {
    [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
    stopServer
    rm -rf "$WORK"
}
trap cleanUp EXIT

# A free display.
for n in $(seq 90 140); do
    [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] || { DISPLAYNUMBER=$n; break; }
done
export DISPLAY=:$DISPLAYNUMBER
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XPID=$!
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "Xvfb did not start: skipped"; exit 77; }

inside="env LANG=C.UTF-8 $PROGRAM; echo EXIT=\$? >$WORK/status"
case $REAL_TERMINAL in
    xterm) LANG=C.UTF-8 xterm -fa 'DejaVu Sans Mono' -fs 10 -geometry 80x25 \
               -e script -q -f -c "$inside" "$WORK/log" >"$WORK/terminal.log" 2>&1 & ;;
    urxvt) LANG=C.UTF-8 urxvt -fn 'xft:DejaVu Sans Mono:size=10' -geometry 80x25 \
               -e script -q -f -c "$inside" "$WORK/log" >"$WORK/terminal.log" 2>&1 & ;;
esac
window=$(timeout 10 xdotool search --sync --class "$REAL_TERMINAL" | head -1)
if [ -z "$window" ]; then
    # Without a font (Debian: fonts-dejavu-core) there is no window to type in.
    echo "no $REAL_TERMINAL window: skipped"
    cat "$WORK/terminal.log"
    exit 77
fi
xdotool windowfocus --sync "$window"

# What the window shows: the log replayed in an 80 x 25 tmux pane.
ROBUST_SOCK=vesk-real-$$
shown() {
    tm kill-server 2>/dev/null
    tm new-session -d -x 80 -y 25 -s t "cat '$WORK/log'; sleep 30"
    sleep 0.3
    screen
}
showsJdn() {  # day number
    for _ in $(seq 30); do
        shown | grep -qF "Its Julian Day Number is $1" && return 0
        sleep 0.2
    done
    shown
    return 1
}
running() { sleep 0.5; [ ! -e "$WORK/status" ]; }
keys() { xdotool key --delay 60 "$@"; sleep 0.3; }

label="real $REAL_TERMINAL"
for _ in $(seq 50); do grep -q 'to start' "$WORK/log" 2>/dev/null && break; sleep 0.1; done
keys Return
keys g
# The month list by the keypad's arrows with NumLock off (Xvfb starts with
# it off): urxvt sends them as ESC O x in application keypad mode, keypad 8's
# code, so the keypad is kept numeric. Down, Down, Up: February.
keys 1 Return KP_Down KP_Down KP_Up Return 2 0 0 0 Return
check "$label: keypad arrows with NumLock off move in the month list" showsJdn 2451576
keys alt+d
check "$label: Alt-D goes a day back" showsJdn 2451575
keys shift+End
check "$label: Shift-End leaves the program running" running
keys shift+Home shift+Delete shift+Prior shift+Next
check "$label: Shift-Home, Shift-Delete, Shift-PgUp, Shift-PgDn too" running
check "$label: and change nothing" showsJdn 2451575
keys F10
for _ in $(seq 30); do [ -e "$WORK/status" ] && break; sleep 0.1; done
check "$label: F10 ends the program" grep -qx "EXIT=0" "$WORK/status"
exit $ROBUST_FAIL
