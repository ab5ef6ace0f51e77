#include "terminal/fault_rescue.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vesk {

namespace {

constexpr int Faults[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
constexpr int FaultCount = sizeof Faults / sizeof Faults[0];

// A fault handler can reach nothing but static storage: this is the
// rescue's, written before the handlers go in and cleared after they go.
struct RescueState {
    volatile sig_atomic_t armed = 0;
    int fd = -1;
    bool haveSettings = false;
    termios settings{};
    char farewell[512] = {};
    volatile sig_atomic_t farewellLength = 0;
    struct sigaction old[FaultCount] = {};
    // A stack of its own, so that even a stack overflow is rescued.
    alignas(16) char stack[64 * 1024] = {};
};
RescueState rescue;

extern "C" void onFault(int sig, siginfo_t* info, void*) {
    const int saved = errno;
    if (rescue.armed) {
        rescue.armed = 0;
        std::size_t left = static_cast<std::size_t>(rescue.farewellLength);
        const char* p = rescue.farewell;
        while (left > 0) {
            const ssize_t n = write(rescue.fd, p, left);
            if (n <= 0 && errno == EINTR) continue;
            if (n <= 0) break;
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        if (rescue.haveSettings) tcsetattr(rescue.fd, TCSANOW, &rescue.settings);
    }
    // The handler that was there before takes the fault: a real fault
    // happens again when this returns; a sent signal, or a trap that would
    // carry on past its instruction, is sent again.
    for (int i = 0; i < FaultCount; ++i)
        if (Faults[i] == sig) sigaction(sig, &rescue.old[i], nullptr);
    if (info == nullptr || info->si_code <= 0 || sig == SIGTRAP) raise(sig);
    errno = saved;
}

}  // namespace

FaultRescue::FaultRescue(int fd) {
    rescue.fd = fd;
    rescue.haveSettings = tcgetattr(fd, &rescue.settings) == 0;
    rescue.farewellLength = 0;
    // A stack already there (a sanitizer's) is kept.
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
        stack_t alt{};
        alt.ss_sp = rescue.stack;
        alt.ss_size = sizeof rescue.stack;
        ownStack_ = sigaltstack(&alt, nullptr) == 0;
    }
    struct sigaction sa {};
    sa.sa_sigaction = onFault;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (int i = 0; i < FaultCount; ++i) {
        sigaction(Faults[i], nullptr, &rescue.old[i]);
        if (sigaction(Faults[i], &sa, nullptr) == 0) old_.emplace_back(Faults[i], rescue.old[i]);
    }
    rescue.armed = 1;
}

FaultRescue::~FaultRescue() {
    rescue.armed = 0;
    for (const auto& [sig, old] : old_)
        sigaction(sig, &old, nullptr);
    if (ownStack_) {
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        sigaltstack(&off, nullptr);
    }
    rescue.farewellLength = 0;
}

void FaultRescue::setFarewell(std::string_view bytes) {
    rescue.farewellLength = 0;  // never half old, half new
    const std::size_t n = std::min(bytes.size(), sizeof rescue.farewell);
    std::memcpy(rescue.farewell, bytes.data(), n);
    rescue.farewellLength = static_cast<sig_atomic_t>(n);
}

}  // namespace vesk
