#!/usr/bin/env bash
# Alt-D and Shift-End in a real urxvt window under Xvfb.
REAL_TERMINAL=urxvt
. "$(dirname "$0")/real_terminal.bash"
