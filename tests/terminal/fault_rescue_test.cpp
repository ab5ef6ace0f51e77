// A process that dies of a fault gives its terminal back: the farewell
// bytes sent, the settings as they were, and the fault still the way it ends.
#include "terminal/fault_rescue.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <string>

namespace vesk {
namespace {

enum class Death { Segfault, SentSegv, Abort };

struct Outcome {
    int status = 0;
    termios after{};
    termios before{};
    std::string written;
};

Outcome dieWithRescue(Death how) {
    int master = -1, slave = -1;
    Outcome o;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return o;
    tcgetattr(slave, &o.before);
    const pid_t child = fork();
    if (child == 0) {
        FaultRescue rescue(slave);
        rescue.setFarewell("\x1b[?1049l");
        termios raw = o.before;
        cfmakeraw(&raw);
        tcsetattr(slave, TCSANOW, &raw);
        switch (how) {
            case Death::Segfault: {
                volatile int* nowhere = nullptr;
                *nowhere = 1;
                break;
            }
            case Death::SentSegv:
                raise(SIGSEGV);
                break;
            case Death::Abort:
                std::abort();
        }
        _exit(0);
    }
    waitpid(child, &o.status, 0);
    tcgetattr(slave, &o.after);
    char buf[256];
    pollfd p{master, POLLIN, 0};
    while (poll(&p, 1, 100) > 0) {
        const ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) break;
        o.written.append(buf, static_cast<std::size_t>(n));
    }
    close(master);
    close(slave);
    return o;
}

TEST(FaultRescue, AFaultRestoresTheTerminalAndStillEndsTheProcess) {
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps the fault signals for its own report, so no
    // handler of the program's runs there.
    GTEST_SKIP() << "the fault signals belong to AddressSanitizer in this build";
#endif
    for (const auto& [how, sig] :
         {std::pair{Death::Segfault, SIGSEGV}, std::pair{Death::SentSegv, SIGSEGV},
          std::pair{Death::Abort, SIGABRT}}) {
        SCOPED_TRACE(static_cast<int>(how));
        const Outcome o = dieWithRescue(how);
        // A sanitizer may report the fault and exit instead of the signal.
        EXPECT_TRUE((WIFSIGNALED(o.status) && WTERMSIG(o.status) == sig) ||
                    (WIFEXITED(o.status) && WEXITSTATUS(o.status) != 0))
            << o.status;
        EXPECT_EQ(o.after.c_lflag, o.before.c_lflag);
        EXPECT_EQ(o.after.c_iflag, o.before.c_iflag);
        EXPECT_EQ(o.after.c_oflag, o.before.c_oflag);
        EXPECT_NE(o.written.find("\x1b[?1049l"), std::string::npos);
    }
}

}  // namespace
}  // namespace vesk
