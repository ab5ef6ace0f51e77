# Helpers for the end-to-end scripts: the program in a pane of a private tmux
# server, one server a run. Sourced, not run; $VESK is the program.

ROBUST_RUN=0
ROBUST_SOCK=
ROBUST_FAIL=0
ROBUST_SOCKDIR=${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)

tm() { tmux -L "$ROBUST_SOCK" -f /dev/null "$@"; }

stopServer() {
    [ -n "$ROBUST_SOCK" ] || return 0
    tm kill-server 2>/dev/null
    rm -f "$ROBUST_SOCKDIR/$ROBUST_SOCK"
}
trap stopServer EXIT
trap 'exit 1' INT TERM HUP

check() {  # description, command...
    local what=$1
    shift
    if "$@"; then
        echo "ok   $what"
    else
        echo "FAIL $what"
        ROBUST_FAIL=1
    fi
}

screen() { tm capture-pane -p -t t 2>/dev/null; }
# With colours as escape sequences, for exact comparisons.
screenColours() { tm capture-pane -p -e -t t 2>/dev/null; }
paneFormat() { tm display-message -p -t t "$1" 2>/dev/null; }
# Visible, and then its column and row; a hidden cursor stands anywhere.
cursorState() {
    local state
    state=$(paneFormat '#{cursor_flag} #{cursor_x} #{cursor_y}')
    [ "${state%% *}" = 1 ] && echo "$state" || echo hidden
}

# Waits up to 5 s for a fixed text on the pane.
waitFor() {
    for _ in $(seq 100); do
        screen | grep -qF -- "$1" && return 0
        sleep 0.05
    done
    echo "--- waited for: $1"
    echo "--- pane:"
    screen
    return 1
}

# Waits until the pane stops changing (the program has drawn everything).
settle() {
    local before now
    before=$(screenColours)
    for _ in $(seq 40); do
        sleep 0.1
        now=$(screenColours)
        [ "$now" = "$before" ] && return 0
        before=$now
    done
    return 0
}

# A fresh server with a shell in an 80 x 25 pane (or columns rows), and a
# line of shell output on it.
startShell() {
    stopServer
    ROBUST_RUN=$((ROBUST_RUN + 1))
    ROBUST_SOCK=vesk-robust-$$-$ROBUST_RUN
    tm new-session -d -x "${1:-80}" -y "${2:-25}" -s t \
        "env -i PATH=$PATH HOME=$HOME TERM=xterm-256color LANG=C.UTF-8 PS1='$ ' bash --norc --noprofile"
    tm set-option -g escape-time 0 >/dev/null
    tm send-keys -t t "clear; echo shell-before-vesk" Enter
    waitFor shell-before-vesk >/dev/null
}

# The same, then the program started from that shell.
startProgram() {
    startShell "$@"
    tm send-keys -t t "$VESK; echo EXIT=\$?" Enter
}

# The program's process: the shell's child.
programPid() {
    local shell_pid
    shell_pid=$(paneFormat '#{pane_pid}')
    if command -v pgrep >/dev/null; then
        pgrep -P "$shell_pid" | head -1
    else
        ps -o pid= --ppid "$shell_pid" | tr -d ' ' | head -1
    fi
}

# From the title to the screen named: title, selection, entry, result, or
# on the result screen the day-count prompt or the specials.
goTo() {
    waitFor "Press <ENTER> to start." >/dev/null || return 1
    [ "$1" = title ] && return 0
    tm send-keys -t t Enter
    waitFor "Choose the calendar" >/dev/null || return 1
    [ "$1" = selection ] && return 0
    tm send-keys -t t g
    waitFor "Enter a date in the Gregorian calendar:" >/dev/null || return 1
    [ "$1" = entry ] && return 0
    tm send-keys -t t 1 Enter Enter 2000 Enter
    waitFor "Its Julian Day Number is 2451545" >/dev/null || return 1
    case $1 in
        result) return 0 ;;
        prompt)  # the day-count prompt: the cursor shows where digits go
            settle
            tm send-keys -t t F3
            for _ in $(seq 50); do
                [ "$(paneFormat '#{cursor_flag}')" = 1 ] && return 0
                sleep 0.1
            done
            return 1
            ;;
        specials) # the second set of key hints
            tm send-keys -t t F9
            waitFor "Jump to epoch" >/dev/null
            ;;
        *) return 1 ;;
    esac
}

# After the program ended: the shell's terminal is as it was. The pane
# shows the earlier shell output (the alternate screen is left), the cursor
# is visible, and stty finds canonical input and echo.
checkRestored() {  # label
    local label=$1
    check "$label: the alternate screen is left" test "$(paneFormat '#{alternate_on}')" = 0
    check "$label: the earlier shell output is visible again" waitFor shell-before-vesk
    check "$label: the cursor is visible" test "$(paneFormat '#{cursor_flag}')" = 1
    tm send-keys -t t "stty -a | tr -s ' ;' '\\n\\n' | grep -xE -- '-?(icanon|echo|isig)' | tr '\\n' ' '; echo MO''DES" Enter
    waitFor MODES >/dev/null
    check "$label: stty shows isig icanon echo" bash -c "tmux -L '$ROBUST_SOCK' capture-pane -p -t t | grep -qxF 'isig icanon echo MODES'"
}

# Two captures with colours (capture-pane -e) show the same screen: the same
# characters and grounds everywhere, the same text colours wherever there
# is a character to see (the colour of a blank is invisible). The first
# 80 x 25 cells are compared.
sameScreen() {  # capture, capture
    python3 - "$1" "$2" <<'PY'
import re, sys

def cells(text):
    # tmux carries the colours from one line to the next.
    rows = []
    fg, bg, attrs = None, None, frozenset()
    for line in text.split("\n")[:25]:
        row = []
        for m in re.finditer(r"\x1b\[([0-9;]*)m|(.)", line):
            if m.group(2) is not None:
                row.append((m.group(2), fg, bg, attrs))
                continue
            codes = [int(c) if c else 0 for c in m.group(1).split(";")]
            i = 0
            while i < len(codes):
                c = codes[i]
                if c == 0:
                    fg, bg, attrs = None, None, frozenset()
                elif c in (38, 48):
                    n = 2 if codes[i + 1] == 5 else 4
                    value = tuple(codes[i + 1:i + 1 + n])
                    if c == 38: fg = value
                    else: bg = value
                    i += n
                elif 30 <= c <= 37 or 90 <= c <= 97: fg = c
                elif c == 39: fg = None
                elif 40 <= c <= 47 or 100 <= c <= 107: bg = c
                elif c == 49: bg = None
                else: attrs = attrs | {c}
                i += 1
        rows.append(row)
    return rows

a, b = cells(sys.argv[1]), cells(sys.argv[2])
bad = 0
for r in range(25):
    ra = a[r] if r < len(a) else []
    rb = b[r] if r < len(b) else []
    for c in range(80):
        ca = ra[c] if c < len(ra) else (" ", None, None, frozenset())
        cb = rb[c] if c < len(rb) else (" ", None, None, frozenset())
        # Trailing cells tmux leaves out are blanks of the line's last ground.
        if c >= len(ra) and ra: ca = (" ", None, ra[-1][2], frozenset())
        if c >= len(rb) and rb: cb = (" ", None, rb[-1][2], frozenset())
        if ca[0] == " " and cb[0] == " ":
            same = ca[2] == cb[2] and (7 in ca[3]) == (7 in cb[3])
        else:
            same = ca == cb
        if not same:
            bad += 1
            if bad <= 5: print(f"cell {c + 1},{r + 1}: {ca} instead of {cb}")
sys.exit(1 if bad else 0)
PY
}
