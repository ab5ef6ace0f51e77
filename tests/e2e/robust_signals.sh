#!/usr/bin/env bash
# SIGTERM, SIGHUP and Ctrl-C on every screen of the real program, in a tmux
# pane: each ends it by that signal and gives the user's terminal back.
# $1: the build directory.
set -u
BUILD=${1:?build directory}
VESK=$(cd "$BUILD" && pwd)/vesk
[ -x "$VESK" ] || { echo "no $VESK"; exit 1; }
command -v tmux >/dev/null || { echo "tmux not installed: skipped"; exit 77; }
. "$(dirname "$0")/../robust/tmux_pane.bash"

for where in title selection entry result; do
    for how in TERM HUP C-c; do
        label="$how on the $where screen"
        startProgram
        if ! goTo "$where"; then
            check "$label: reached the screen" false
            continue
        fi
        case $how in
            C-c)
                tm send-keys -t t C-c
                status=130
                ;;
            *)
                pid=$(programPid)
                check "$label: found the process" test -n "$pid"
                [ -n "$pid" ] && kill -"$how" "$pid"
                status=$((128 + $(kill -l "$how")))
                ;;
        esac
        check "$label: exit status $status" waitFor "EXIT=$status"
        checkRestored "$label"
    done
done

# Ctrl-C while the terminal is too small to show anything.
label="Ctrl-C on a terminal too small"
startProgram 60 20
check "$label: the message" waitFor "at least 80 x 25"
tm send-keys -t t C-c
check "$label: exit status 130" waitFor "EXIT=130"
checkRestored "$label"

# Suspended (SIGTSTP) on the result screen: the shell gets a sane terminal
# meanwhile, and after fg the screen is drawn again as it was.
label="SIGTSTP on the result screen"
startProgram
if goTo result; then
    settle
    before=$(screenColours)
    pid=$(programPid)
    [ -n "$pid" ] && kill -TSTP "$pid"
    check "$label: the job is stopped" waitFor "Stopped"
    checkRestored "$label, while stopped"
    tm send-keys -t t "clear; fg" Enter
    sleep 0.5
    settle
    check "$label: after fg the screen as before" sameScreen "$before" "$(screenColours)"
    tm send-keys -t t F10
    sleep 0.3
    check "$label: F10 after fg leaves the alternate screen" test "$(paneFormat '#{alternate_on}')" = 0
else
    check "$label: reached the screen" false
fi

exit $ROBUST_FAIL
