#!/usr/bin/env bash
# The result screen's keys from a terminal of type putty, in tmux.
KEYS_TERM=putty
SHIFT_F7=kf17
. "$(dirname "$0")/keys_in_tmux.bash"
