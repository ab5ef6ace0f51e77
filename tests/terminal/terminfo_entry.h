// Terminfo entries for tests: every one installed, and the key strings of
// one, read through ncurses as the terminal does.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "terminal/terminfo_keys.h"

namespace vesk {

struct TerminfoEntry {
    std::string name;
    std::map<std::string, std::string> strings;  // the key capabilities it has
    CapabilityLookup lookup() const;
};

// Names of every entry in the system's terminfo directories, sorted.
std::vector<std::string> installedEntries();

// The entry's key capabilities (those keyCapabilities names, and kf0 to
// kf63), or nothing where ncurses cannot load it.
std::optional<TerminfoEntry> loadEntry(const std::string& name);

}  // namespace vesk
