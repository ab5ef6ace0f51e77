// The write calls a process makes to a pseudo-terminal, ncurses' own
// included: this file's object replaces write for the whole program it is
// linked into.
#pragma once

#include "tests/support/terminal_pty.h"

namespace vesk {

// Counts the writes to the pseudo-terminal's program side while it lives.
class WriteCount {
  public:
    explicit WriteCount(PtyCapture& pty);
    ~WriteCount();
    WriteCount(const WriteCount&) = delete;
    WriteCount& operator=(const WriteCount&) = delete;
    // The writes since the last take, or since the count began.
    long long take();
};

}  // namespace vesk
