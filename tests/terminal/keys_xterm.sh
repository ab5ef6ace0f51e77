#!/usr/bin/env bash
# The result screen's keys from a terminal of type xterm-256color, in tmux.
KEYS_TERM=xterm-256color
SHIFT_F7=kf19
. "$(dirname "$0")/keys_in_tmux.bash"
