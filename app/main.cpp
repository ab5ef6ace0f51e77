// Program entry: start-up, the terminal, the screens, and every way out.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string_view>
#include <vector>

#include "app/main_loop.h"
#include "app/startup.h"
#include "app/usage.h"
#include "console/console.h"
#include "session/session_state.h"
#include "terminal/ncurses_terminal.h"
#include "terminal/terminal_signals.h"

namespace {

int runProgram(const std::vector<std::string_view>& args) {
    vesk::SessionState s;
    vesk::startSession(s);
    const bool directVideo = vesk::directVideoFromArguments(args);
    vesk::NcursesTerminal terminal;
    vesk::Console console(terminal, directVideo);
    console.ColoursNormal();
    vesk::runMainLoop(s, console);
    return 0;
}

// A text that cannot be written whole (a full disk, a closed pipe) is a
// failure, not a silent success.
int printText(std::string_view text) {
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (written && std::fflush(stdout) == 0) return 0;
    const int error = errno;
    std::fprintf(stderr, "vesk: cannot write the output%s%s\n", error != 0 ? ": " : "",
                 error != 0 ? std::strerror(error) : "");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    switch (vesk::requestFromArguments(args)) {
        case vesk::CommandLineRequest::Help:
            return printText(vesk::UsageText);
        case vesk::CommandLineRequest::Version:
            return printText(vesk::VersionText);
        case vesk::CommandLineRequest::Run:
            break;
    }
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs("vesk: standard input and output must be a terminal (try vesk --help)\n",
                   stderr);
        return 1;
    }
    try {
        return runProgram(args);
    } catch (const vesk::TerminalExit& e) {
        // The terminal has been given back by now.
        if (e.signal != 0) {
            std::signal(e.signal, SIG_DFL);
            std::raise(e.signal);
            return 128 + e.signal;
        }
        return e.status;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vesk: %s\n", e.what());
        return 1;
    } catch (...) {
        std::fputs("vesk: unexpected error\n", stderr);
        return 1;
    }
}
