#!/usr/bin/env bash
# The result screen's keys from a terminal of type scoansi, in tmux.
KEYS_TERM=scoansi
SHIFT_F7=kf19
. "$(dirname "$0")/keys_in_tmux.bash"
