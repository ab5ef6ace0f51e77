#include "tests/terminal/terminfo_entry.h"

#include <curses.h>
#include <fcntl.h>
#include <term.h>
#include <unistd.h>

#include <filesystem>
#include <set>

namespace vesk {

CapabilityLookup TerminfoEntry::lookup() const {
    return [this](const char* cap) -> const char* {
        const auto it = strings.find(cap);
        return it == strings.end() ? nullptr : it->second.c_str();
    };
}

std::vector<std::string> installedEntries() {
    std::set<std::string> names;
    for (const char* dir :
         {"/etc/terminfo", "/lib/terminfo", "/usr/lib/terminfo", "/usr/share/terminfo"}) {
        std::error_code ec;
        for (const auto& letter : std::filesystem::directory_iterator(dir, ec)) {
            if (!letter.is_directory()) continue;
            for (const auto& file : std::filesystem::directory_iterator(letter.path(), ec))
                names.insert(file.path().filename().string());
        }
    }
    return {names.begin(), names.end()};
}

std::optional<TerminfoEntry> loadEntry(const std::string& name) {
    const int fd = open("/dev/null", O_RDWR);
    int found = 0;
    TERMINAL* saved = cur_term;
    const bool ok = setupterm(name.c_str(), fd, &found) == OK;
    std::optional<TerminfoEntry> entry;
    if (ok) {
        entry.emplace();
        entry->name = name;
        const auto read = [&](const char* cap) -> const char* {
            char* s = tigetstr(const_cast<char*>(cap));
            return s == nullptr || s == reinterpret_cast<char*>(-1) ? nullptr : s;
        };
        std::vector<std::string> caps;
        for (int n = 0; n <= 63; ++n)
            caps.push_back("kf" + std::to_string(n));
        for (const KeyCapability& c : keyCapabilities(read))
            caps.push_back(c.name);
        for (const std::string& c : caps)
            if (const char* s = read(c.c_str()); s != nullptr && *s != '\0') entry->strings[c] = s;
    }
    // ncurses may hold an entry it refused, too.
    if (cur_term != nullptr && cur_term != saved) del_curterm(cur_term);
    set_curterm(saved);
    close(fd);
    return entry;
}

}  // namespace vesk
