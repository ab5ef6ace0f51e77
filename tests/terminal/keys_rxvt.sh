#!/usr/bin/env bash
# The result screen's keys from a terminal of type rxvt-unicode-256color, in tmux.
KEYS_TERM=rxvt-unicode-256color
SHIFT_F7=kf17
. "$(dirname "$0")/keys_in_tmux.bash"
