// The terminal's terminfo entry tried in a child process before the program
// trusts the terminal library with it: a damaged compiled entry can crash
// the library (a heap overflow in setupterm, a bad pointer in tigetstr),
// and is then refused with a message instead.
#pragma once

#include <optional>

#include "terminal/terminal_setup.h"

namespace vesk {

// The entry's string capability, or nullptr where it has none (or names a
// flag or a number).
const char* capabilityString(const char* name);

struct EntryCheck {
    enum Result { Loads, Unknown, NoDatabase, Crashes };
    Result result = Unknown;
    // The size the library would take from the window, LINES and COLUMNS,
    // and the entry's lines# and cols#, unclamped; nothing where it has none.
    std::optional<WindowSize> size;
};

// Loads the entry as the terminal will, in a child: setupterm, every
// capability the terminal reads, and a screen on /dev/null. fd: the
// terminal, for its size. Where that works, the entry's size is read here.
EntryCheck checkEntry(const char* term, int fd);

}  // namespace vesk
