#!/usr/bin/env bash
# Alt-D and Shift-End in a real xterm window under Xvfb.
REAL_TERMINAL=xterm
. "$(dirname "$0")/real_terminal.bash"
