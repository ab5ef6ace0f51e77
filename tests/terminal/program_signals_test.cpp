// The built program on a terminal of its own: signals during its shut-down,
// signals that end it, windows too large to hold, and the terminal it
// leaves behind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/terminal/program_pty.h"

namespace vesk {
namespace {

constexpr const char* TitleShown = "to start.";
constexpr const char* F10 = "\x1b[21~";
constexpr const char* UserScreenBack = "\x1b[?1049l";

bool sameSettings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag;
}

std::string describe(int status) {
    if (status == -1) return "still running";
    if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("signal ") + strsignal(WTERMSIG(status));
    return "status " + std::to_string(static_cast<int>(status));
}

// Ctrl-Z typed and SIGTSTP sent while the program ends (by F10 or Ctrl-C):
// it stops or not, but it always ends by its own exit status, 0 or 130.
TEST(ProgramSignals, StopSignalsDuringShutDownNeverCrash) {
    const int runs =
        std::atoi(std::getenv("VESK_SHUTDOWN_RUNS") ? std::getenv("VESK_SHUTDOWN_RUNS") : "100");
    int stopped = 0;
    for (int i = 0; i < runs; ++i) {
        ProgramPty p;
        ASSERT_TRUE(p.waitFor(TitleShown)) << "run " << i;
        const bool ctrlC = i % 2 == 1;
        p.type(ctrlC ? "\x03" : F10);
        // Spread over the way out, so that some fall into the restoring.
        for (int k = 0; k < 5; ++k) {
            p.type("\x1a");
            kill(p.pid(), SIGTSTP);
            std::this_thread::sleep_for(std::chrono::microseconds((i * 7 + k * 311) % 1500));
        }
        int status = p.wait(400);
        // Stopped before it read the key, the program goes on once continued:
        // the terminal dropped the typed keys with the Ctrl-Z that stopped it.
        for (int again = 0; status == -1 && again < 3; ++again) {
            p.type(F10);
            status = p.wait(2000);
        }
        stopped += p.stops;
        const bool byItsOwnStatus =
            WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 130);
        ASSERT_TRUE(byItsOwnStatus) << "run " << i << ": " << describe(status);
    }
    std::printf("%d runs, %d stops on the way out\n", runs, stopped);
}

// Each signal whose default is to end the process gives the terminal back
// first, then ends the program by that signal.
TEST(ProgramSignals, FatalSignalsRestoreTheTerminalThenEndByTheSignal) {
    for (int sig : {SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGVTALRM, SIGPROF, SIGRTMIN, SIGTERM}) {
        ProgramPty p;
        const termios before = p.initialSettings();
        ASSERT_TRUE(p.waitFor(TitleShown)) << strsignal(sig);
        ASSERT_FALSE(sameSettings(before, p.settings())) << "the program did not set the terminal";
        p.forget();
        kill(p.pid(), sig);
        const int status = p.wait();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig)
            << strsignal(sig) << ": " << describe(status);
        EXPECT_NE(p.output().find(UserScreenBack), std::string::npos) << strsignal(sig);
        EXPECT_TRUE(sameSettings(before, p.settings())) << strsignal(sig);
    }
}

// A signal the parent ignores stays ignored.
TEST(ProgramSignals, SignalsIgnoredByTheParentStayIgnored) {
    ProgramPty p({}, 80, 25, {SIGUSR1, SIGPIPE, SIGTSTP});
    ASSERT_TRUE(p.waitFor(TitleShown));
    kill(p.pid(), SIGUSR1);
    kill(p.pid(), SIGPIPE);
    kill(p.pid(), SIGTSTP);
    EXPECT_EQ(p.wait(300), -1) << "the program ended";
    EXPECT_EQ(p.stops, 0);
    p.type(F10);
    const int status = p.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << describe(status);
}

// Windows of 32768 and 65535 rows and columns, started in and resized to:
// the program answers after and ends normally.
TEST(ProgramSignals, HugeWindowsAreUsedUpToWhatTheProgramNeeds) {
    {
        ProgramPty p({}, 65535, 65535);
        ASSERT_TRUE(p.waitFor(TitleShown)) << p.output().substr(0, 200);
        p.type(F10);
        const int status = p.wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << describe(status);
    }
    {
        ProgramPty p({"LINES=99999", "COLUMNS=99999"});
        ASSERT_TRUE(p.waitFor(TitleShown)) << p.output().substr(0, 200);
        p.type(F10);
        EXPECT_EQ(describe(p.wait()), "exit 0");
    }
    ProgramPty p;
    ASSERT_TRUE(p.waitFor(TitleShown));
    for (const auto& [columns, rows] :
         {std::pair{80, 32768}, std::pair{32768, 25}, std::pair{65535, 65535}, std::pair{80, 25}}) {
        p.resize(columns, rows);
        p.forget();
        ASSERT_TRUE(p.waitFor(TitleShown)) << columns << " x " << rows;  // drawn again
    }
    p.type("\r");
    EXPECT_TRUE(p.waitFor("Choose the calendar"));
    p.type(F10);
    EXPECT_EQ(describe(p.wait()), "exit 0");
}

// A TERM that names no entry, escapes and all, is named in the message with
// its control bytes shown, not sent to the terminal.
TEST(ProgramSignals, AnUnknownTerminalTypeIsNamedPrintably) {
    ProgramPty p({"TERM=\x1b]0;pwned\x07"});
    const int status = p.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << describe(status);
    EXPECT_NE(p.output().find("unknown terminal type \"\\x1B]0;pwned\\x07\""), std::string::npos)
        << p.output();
    EXPECT_EQ(p.output().find("\x1b]0;"), std::string::npos);
}

}  // namespace
}  // namespace vesk
