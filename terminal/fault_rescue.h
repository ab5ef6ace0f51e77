// The terminal given back even when the process dies of a fault (SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS), inside the terminal
// library as much as in the program: the handler writes the farewell
// bytes, puts back the settings saved before the library was started, and
// lets the fault take its course with the handler that was there before
// (the default, or a sanitizer's).
#pragma once

#include <csignal>
#include <string_view>
#include <utility>
#include <vector>

namespace vesk {

class FaultRescue {
  public:
    // Saves the settings of the terminal on fd, if it is one; one at a time
    // per process.
    explicit FaultRescue(int fd);
    ~FaultRescue();
    FaultRescue(const FaultRescue&) = delete;
    FaultRescue& operator=(const FaultRescue&) = delete;

    // What the terminal must be sent before its settings come back (the
    // end of the alternate screen, the cursor shown); cut at 512 bytes.
    void setFarewell(std::string_view bytes);

  private:
    std::vector<std::pair<int, struct sigaction>> old_;
    bool ownStack_ = false;
};

}  // namespace vesk
