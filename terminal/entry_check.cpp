#include "terminal/entry_check.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <curses.h>
#include <sys/wait.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "terminal/capability_strings.h"
#include "terminal/terminfo_keys.h"

#undef lines
#undef columns

namespace vesk {

namespace {

// Every string the terminal reads from the entry, read as it reads them.
void readEverything() {
    for (const KeyCapability& cap : keyCapabilities(capabilityString))
        (void)capabilityString(cap.name.c_str());
    for (const char* name :
         {"cup", "rmcup", "smcup", "Ss", "BSU", "ESU", "smkx", "rmkx", "sgr0", "cnorm", "civis"})
        (void)plainString(capabilityString(name));
    if (const char* sync = capabilityString("Sync"); sync != nullptr && takesIntegers(sync, 1)) {
        (void)tiparm(sync, 1);
        (void)tiparm(sync, 2);
    }
    (void)tigetflag(const_cast<char*>("Sync"));
}

std::optional<WindowSize> sizeOfEntry() {
    const int rows = tigetnum(const_cast<char*>("lines"));
    const int columns = tigetnum(const_cast<char*>("cols"));
    if (rows <= 0 || columns <= 0) return std::nullopt;
    return WindowSize{rows, columns};
}

[[noreturn]] void tryInChild(const char* term, int fd) {
    int found = 0;
    if (setupterm(term, fd, &found) != OK) _exit(found == -1 ? 2 : 1);
    readEverything();
    {
        const StartingSize size(fd, sizeOfEntry());
        std::FILE* null = std::fopen("/dev/null", "r+");
        if (null != nullptr) (void)newterm(term, null, null);
    }
    _exit(0);
}

}  // namespace

const char* capabilityString(const char* name) {
    char* s = tigetstr(const_cast<char*>(name));
    if (s == nullptr || s == reinterpret_cast<char*>(-1)) return nullptr;
    return s;
}

EntryCheck checkEntry(const char* term, int fd) {
    std::fflush(nullptr);  // nothing buffered written twice
    const pid_t child = fork();
    if (child == 0) tryInChild(term, fd);
    EntryCheck check;
    if (child > 0) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFSIGNALED(status)) {
            check.result = EntryCheck::Crashes;
            return check;
        }
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
            check.result = WEXITSTATUS(status) == 2 ? EntryCheck::NoDatabase : EntryCheck::Unknown;
            return check;
        }
    }
    // Safe to load here too (or, where no child could be made, the only
    // way on).
    int found = 0;
    TERMINAL* saved = cur_term;
    const bool loads = setupterm(term, fd, &found) == OK;
    if (loads) check.size = sizeOfEntry();
    if (cur_term != nullptr && cur_term != saved) del_curterm(cur_term);
    set_curterm(saved);
    check.result = loads         ? EntryCheck::Loads
                   : found == -1 ? EntryCheck::NoDatabase
                                 : EntryCheck::Unknown;
    return check;
}

}  // namespace vesk
