#!/usr/bin/env bash
# Resizing the terminal while each screen of the real program is shown, in a
# tmux pane: larger, back to 80 x 25, smaller than 80 x 25 (a message, and
# keys pressed meanwhile do nothing) and back. The screen must come back
# exactly as it was, colours and cursor included.
# $1: the build directory.
set -u
BUILD=${1:?build directory}
VESK=$(cd "$BUILD" && pwd)/vesk
[ -x "$VESK" ] || { echo "no $VESK"; exit 1; }
command -v tmux >/dev/null || { echo "tmux not installed: skipped"; exit 77; }
command -v python3 >/dev/null || { echo "python3 not installed: skipped"; exit 77; }
. "$(dirname "$0")/../robust/tmux_pane.bash"

resize() { tm resize-window -t t -x "$1" -y "$2"; }

# The 80 x 25 screen stands unchanged in the top-left corner of a larger
# pane, with nothing beside or below it.
sameInCorner() {  # plain 80 x 25 text, plain text of the larger pane
    python3 - "$1" "$2" <<'PY'
import sys
small = sys.argv[1].split("\n")
large = sys.argv[2].split("\n")
small += [""] * (25 - len(small))
ok = True
for i, line in enumerate(large):
    want = small[i].rstrip() if i < 25 else ""
    if line[:80].rstrip() != want or line[80:].strip():
        print(f"row {i + 1}: {line!r} instead of {want!r}")
        ok = False
sys.exit(0 if ok else 1)
PY
}

# A key that would change each screen, pressed while it cannot be seen.
declare -A blindKey=([title]=Enter [selection]=Down [entry]=5 [result]=Escape [prompt]=7
    [specials]=Escape)

for where in title selection entry result prompt specials; do
    startProgram
    if ! goTo "$where"; then
        check "$where: reached the screen" false
        continue
    fi
    settle
    colours=$(screenColours)
    plain=$(screen)
    cursor=$(cursorState)

    resize 100 30
    sleep 0.3
    settle
    check "$where, 100 x 30: the screen is drawn again in the corner" sameInCorner "$plain" "$(screen)"
    check "$where, 100 x 30: the cursor as before" test "$(cursorState)" = "$cursor"

    resize 80 25
    sleep 0.3
    settle
    check "$where, back to 80 x 25: the screen as before" sameScreen "$colours" "$(screenColours)"
    check "$where, back to 80 x 25: the cursor as before" test "$(cursorState)" = "$cursor"

    resize 60 20
    check "$where, 60 x 20: a clear message" waitFor "VESK needs a terminal of at least 80 x 25 characters."
    check "$where, 60 x 20: with the size it has" waitFor "This one has 60 x 20."
    tm send-keys -t t "${blindKey[$where]}"
    sleep 0.3
    resize 80 25
    sleep 0.3
    settle
    check "$where, 80 x 25 again: the screen returns as before" sameScreen "$colours" "$(screenColours)"
    check "$where, 80 x 25 again: the cursor as before" test "$(cursorState)" = "$cursor"

    # The prompt knows no F10: Esc leaves it first.
    [ "$where" = prompt ] && tm send-keys -t t Escape && sleep 0.2
    tm send-keys -t t F10
    check "$where: keys work again, F10 ends the program" waitFor "EXIT=0"
done

# One dimension short is too small as well.
startProgram
if goTo title; then
    settle
    colours=$(screenColours)
    for size in "79 30" "120 24"; do
        resize $size
        check "title, ${size/ / x }: the message" waitFor "This one has ${size/ / x }."
    done
    resize 80 25
    sleep 0.3
    settle
    check "title, 80 x 25 after both: the screen returns as before" sameScreen "$colours" "$(screenColours)"
    tm send-keys -t t F10
    check "title: F10 ends the program" waitFor "EXIT=0"
fi

exit $ROBUST_FAIL
