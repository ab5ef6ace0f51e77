# The result screen's keys as one terminal type sends them, through the real
# program in a tmux pane. Sourced by keys_*.sh after setting KEYS_TERM (the
# TERM value) and SHIFT_F7 (the capability of its Shift-F7, or "esc" where
# the entry has none and Esc & stands in); $1 is the build directory.
set -u
BUILD=${1:?build directory}
PROGRAM=$(cd "$BUILD" && pwd)/vesk
[ -x "$PROGRAM" ] || { echo "no $PROGRAM"; exit 1; }
command -v tmux >/dev/null || { echo "tmux not installed: skipped"; exit 77; }
command -v tput >/dev/null || { echo "tput not installed: skipped"; exit 77; }
if ! infocmp "$KEYS_TERM" >/dev/null 2>&1; then
    echo "no terminfo entry $KEYS_TERM (Debian: ncurses-term): skipped"
    exit 77
fi
. "$(dirname "${BASH_SOURCE[0]}")/../robust/tmux_pane.bash"

# The bytes of a capability of the entry, as hex for send-keys -H.
capHex() { tput -T "$KEYS_TERM" "$1" | od -An -tx1 | tr -s ' \n' '  '; }
# The capability's bytes, or where the entry has none the Esc-prefixed
# alternative (for example Esc 5 for F5 on a VT220, which has no F5).
sendCap() {  # capability, alternative hex bytes...
    local hex
    hex=$(capHex "$1")
    shift
    if [ -n "${hex// /}" ]; then
        tm send-keys -t t -H $hex
    else
        tm send-keys -t t -H "$@"
    fi
}
sendHex() { tm send-keys -t t -H "$@"; }
jdn() { waitFor "Its Julian Day Number is $1"; }
stillRunning() { ! screen | grep -q 'EXIT='; }

start() {  # locale
    VESK="env TERM=$KEYS_TERM LANG=$1 $PROGRAM"
    startProgram
}

label="$KEYS_TERM"
start C.UTF-8
check "$label: the keypad Enter starts" waitFor "Press <ENTER> to start."
tm send-keys -t t KPEnter
check "$label: the keypad Enter starts" waitFor "Choose the calendar"
tm send-keys -t t g
waitFor "Enter a date in the Gregorian calendar:" >/dev/null
tm send-keys -t t 1 Enter Enter 2000 Enter
check "$label: the result screen" jdn 2451545

sendCap kf4 1b 34
check "$label: F4 saves the day" waitFor "_Date saved_"
tm send-keys -t t y
check "$label: Y goes a year on" jdn 2451911
sendCap kf5 1b 35
check "$label: F5 jumps back to the saved day" jdn 2451545
sendHex 1b 64
check "$label: Alt-D (Esc d) goes a day back" jdn 2451544
sendCap "$SHIFT_F7" 1b 26
check "$label: Shift-F7 goes to the New Year" jdn 2451180
case $KEYS_TERM in
    xterm*)  # xterm's own Alt in UTF-8: U+00E4 for Alt-d
        sendHex c3 a4
        check "$label: Alt-D as xterm sends it by default" jdn 2451179
        ;;
esac

# Keys that mean nothing here change nothing and end nothing: rxvt's
# shifted editing keys, and characters of the user's locale.
nothing() {  # what, hex bytes...
    local what=$1 before
    shift
    settle
    before=$(screenColours)
    sendHex "$@"
    sleep 0.2
    settle
    check "$label: $what changes nothing" sameScreen "$before" "$(screenColours)"
    check "$label: $what leaves the program running" stillRunning
}
nothing "rxvt Shift-End" 1b 5b 38 24
nothing "rxvt Shift-Home" 1b 5b 37 24
nothing "rxvt Shift-Delete" 1b 5b 33 24
nothing "rxvt Shift-Insert" 1b 5b 32 24
nothing "rxvt Shift-PgUp" 1b 5b 35 24
nothing "rxvt Shift-PgDn" 1b 5b 36 24
nothing "the degree sign" c2 b0
nothing "plus-minus" c2 b1
nothing "Greek alpha" ce b1
nothing "Cyrillic be" d0 b1
sendCap kf10 1b 30
check "$label: F10 ends the program" waitFor "EXIT=0"

# The same characters under LANG=C, and their Latin-1 bytes.
label="$KEYS_TERM, LANG=C"
start C
waitFor "Press <ENTER> to start." >/dev/null
tm send-keys -t t Enter g 1 Enter Enter 2000 Enter
check "$label: the result screen" jdn 2451545
nothing "the degree sign" c2 b0
nothing "plus-minus" c2 b1
nothing "Greek alpha" ce b1
nothing "Cyrillic be" d0 b1
nothing "the Latin-1 degree sign" b0
nothing "Latin-1 plus-minus" b1
sendCap kf10 1b 30
check "$label: F10 ends the program" waitFor "EXIT=0"
if [ -n "$(tput -T "$KEYS_TERM" rmcup)" ]; then
    checkRestored "$label"
else
    # No alternate screen: the shell's terminal modes are all there is.
    tm send-keys -t t "stty -a | tr -s ' ;' '\\n\\n' | grep -xE -- '-?(icanon|echo|isig)' | tr '\\n' ' '; echo MO''DES" Enter
    waitFor MODES >/dev/null
    check "$label: stty shows isig icanon echo" bash -c "tmux -L '$ROBUST_SOCK' capture-pane -p -t t | grep -qxF 'isig icanon echo MODES'"
fi

exit $ROBUST_FAIL
