// Program entry: start-up, the terminal, the screens, and every way out.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "app/main_loop.h"
#include "terminal/ncurses_terminal.h"
#include "engine/session_state.h"
#include "app/startup.h"
#include "terminal/terminal_signals.h"
#include "app/usage.h"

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

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    for (std::string_view a : args) {
        if (a == "--help") {
            std::fwrite(vesk::UsageText.data(), 1, vesk::UsageText.size(), stdout);
            return 0;
        }
        if (a == "--version") {
            std::fwrite(vesk::VersionText.data(), 1, vesk::VersionText.size(), stdout);
            return 0;
        }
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
