#!/usr/bin/env bash
# The result screen's keys from a terminal of type vt220, in tmux.
KEYS_TERM=vt220
SHIFT_F7=kf17
. "$(dirname "$0")/keys_in_tmux.bash"
