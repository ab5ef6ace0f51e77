// The whole program on the real terminal over a pseudo-terminal: random
// bytes typed (not key names) with window resizes mixed in, sessions one
// after another. It ends only by Esc or F10, and the day and the saved days
// hold whenever a screen waits for a key.
//
// VESK_PTY_STORM_BYTES (default 20000) bytes; the long run takes 10 million.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "app/main_loop.h"
#include "app/startup.h"
#include "console/console.h"
#include "session/session_state.h"
#include "terminal/ncurses_terminal.h"
#include "tests/support/terminal_pty.h"

namespace vesk {
namespace {

long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::strtol(v, nullptr, 10) : fallback;
}

// The real terminal, checked each time a screen waits for a key.
class Watched : public Terminal {
  public:
    explicit Watched(NcursesTerminal& t) : t_(t) {}
    void present(const ScreenBuffer& b) override { t_.present(b); }
    void beep() override { t_.beep(); }
    KeyPress readKey() override {
        if (s != nullptr) {
            if (s->screen >= 1 && s->screen <= 4) ++perScreen[s->screen];
            check();
        }
        return t_.readKey();
    }
    void check() {
        std::ostringstream why;
        if (s->currentDay < first_day || s->currentDay > last_day)
            why << "day " << s->currentDay << "; ";
        const HistoryRing& h = s->history;
        if (h.top < 0 || h.top >= HistorySize || h.depth < 0 || h.depth >= HistorySize) {
            why << "history top " << h.top << " depth " << h.depth << "; ";
        } else {
            std::set<Day> seen;
            for (Day d : h.slots)
                if (d != EmptySlot && ((d < first_day || d > last_day) || !seen.insert(d).second))
                    why << "saved day " << d << "; ";
        }
        if (failure.empty()) failure = why.str();
    }
    SessionState* s = nullptr;
    long perScreen[5] = {};
    std::string failure;

  private:
    NcursesTerminal& t_;
};

TEST(PtyStorm, RawBytesAndResizesOnTheRealTerminal) {
    const long bytes = envNumber("VESK_PTY_STORM_BYTES", 20000);
    PtyCapture pty;
    NcursesOptions o;
    o.inFd = pty.inFd();
    o.in = pty.in();
    o.out = pty.out();
    o.term = "xterm-256color";
    o.escDelay = 5;
    NcursesTerminal terminal(o);
    Watched watched(terminal);

    std::atomic<bool> typed{false}, stop{false};
    std::thread typist([&] {
        static const std::string material =
            "\x1b\x1b\x1b[[[OO]P0123456789;;$^@~ABCDHFMPQRSZabcdpqwy\r\r\r\r\r\t\x7f\n"
            "gGjJhHdDwWmMyYtTcC-+\xc3\xa4\xb0\xc2\x9b";
        static const std::pair<int, int> sizes[] = {
            {80, 25}, {100, 40}, {60, 20}, {80, 32768}, {65535, 65535}, {200, 60}, {80, 25}};
        std::mt19937 rng(77);
        std::uniform_int_distribution<int> byte(0, 255), percent(0, 99), piece(1, 64);
        long sinceResize = 0;
        for (long sent = 0; sent < bytes;) {
            std::string chunk;
            for (int n = piece(rng); n > 0; --n) {
                char c = percent(rng) < 60 ? material[rng() % material.size()]
                                           : static_cast<char>(byte(rng));
                chunk += c == 3 ? 'x' : c;  // Ctrl-C ends by design
            }
            pty.type(chunk);
            sent += static_cast<long>(chunk.size());
            sinceResize += static_cast<long>(chunk.size());
            if (sinceResize > 4000) {
                sinceResize = 0;
                const auto& [columns, rows] = sizes[rng() % std::size(sizes)];
                pty.resize(columns, std::min(rows, 65535));
                raise(SIGWINCH);
            }
            if (percent(rng) < 2) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pty.resize(80, 25);
        raise(SIGWINCH);
        typed = true;
        while (!stop) {
            pty.type("\x1b[21~");  // F10 until the last session ends
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });

    long sessions = 0;
    std::string failure;
    while (failure.empty()) {
        SessionState s;
        startSession(s);
        Console c(watched);
        c.ColoursNormal();
        watched.s = &s;
        try {
            runMainLoop(s, c);
        } catch (const TerminalExit& e) {
            failure = "the run ended by signal " + std::to_string(e.signal) + ", status " +
                      std::to_string(static_cast<int>(e.status));
        }
        watched.s = nullptr;
        ++sessions;
        if (failure.empty() && s.screen != Quit && s.screen >= 0)
            failure = "a session ended on screen " + std::to_string(s.screen);
        if (!watched.failure.empty()) failure = watched.failure;
        if (typed) break;
    }
    stop = true;
    typist.join();
    EXPECT_TRUE(failure.empty()) << failure;
    std::printf(
        "pty storm: %ld bytes, %ld sessions; keys read on title %ld, selection %ld, "
        "entry %ld, result %ld\n",
        bytes, sessions, watched.perScreen[1], watched.perScreen[2], watched.perScreen[3],
        watched.perScreen[4]);
    if (bytes >= 1000000) {
        for (int screen = 1; screen <= 4; ++screen)
            EXPECT_GT(watched.perScreen[screen], 0) << "screen " << screen << " never reached";
    }
}

}  // namespace
}  // namespace vesk
