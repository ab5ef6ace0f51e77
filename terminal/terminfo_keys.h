// The key table of one terminal from the key capabilities of its terminfo
// entry: which capability is which key pair. The entry's word is taken over
// the decoder's own rules, except for strings that could never be its key
// alone (a typed character, Esc, Enter, Ctrl-C, the start of every escape
// sequence).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "terminal/key_table.h"

namespace vesk {

// A capability's string, or nullptr where the entry has none.
using CapabilityLookup = std::function<const char*(const char* name)>;

struct RefusedBinding {
    std::string capability;
    std::string bytes;
    std::string reason;
};

struct TerminfoKeys {
    KeyTable table;
    std::vector<RefusedBinding> refused;
};

// The key capabilities read, in the order in which they claim their strings:
// the keys the screens use first.
struct KeyCapability {
    std::string name;
    KeyPress key;
    bool screensUse;
};
std::vector<KeyCapability> keyCapabilities(const CapabilityLookup& lookup);

// utf8: bytes from 128 up are UTF-8 characters, so strings that begin with
// a UTF-8 lead byte would take a typed character.
TerminfoKeys keysFromTerminfo(const CapabilityLookup& lookup, bool utf8);

}  // namespace vesk
