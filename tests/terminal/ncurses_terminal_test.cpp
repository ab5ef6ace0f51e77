// The ncurses terminal on a pseudo-terminal: what reaches the terminal, the
// keys that come back, and the terminal given back at the end.
#include "terminal/ncurses_terminal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "console/console.h"
#include "console/keys.h"
#include "tests/support/terminal_pty.h"
#include "tests/support/write_count.h"
#include "tests/terminal/hostile_sequences.h"

namespace vesk {
namespace {

NcursesOptions optionsFor(const PtyCapture& pty, const char* term = "xterm-256color") {
    NcursesOptions o;
    o.inFd = pty.inFd();
    o.in = pty.in();
    o.out = pty.out();
    o.term = term;
    o.handleSignals = false;
    return o;
}

void drawSomething(Console& c) {
    c.ColoursNormal();
    c.ClearScreen();
    c.MoveCursor(36, 6);
    c.ColoursHighlight();
    c.Write("Gregorian");
    c.ColoursNormal();
    c.MoveCursor(10, 12);
    c.Write("\x81\xf6");  // u-umlaut, division sign
}

TEST(NcursesTerminal, SendsNothingWhenNothingChangedAndLittleForASmallChange) {
    PtyCapture pty;
    NcursesTerminal t(optionsFor(pty));
    EXPECT_EQ(t.colourMode(), ColourMode::Full16);
    Console c(t);
    drawSomething(c);
    c.Present();
    const std::string full = pty.take();
    EXPECT_NE(full.find("Gregorian"), std::string::npos);
    c.Present();  // the same buffer again
    EXPECT_EQ(pty.take(), "");
    c.MoveCursor(1, 1);
    c.Write("x");
    c.Present();
    const std::string small = pty.take();
    EXPECT_GT(small.size(), 0u);
    EXPECT_LT(small.size(), 40u);
    EXPECT_NE(small.find('x'), std::string::npos);
    // A hidden cursor may wander without a byte; a shown one is followed.
    c.HideCursor();
    c.Present();
    pty.take();
    c.MoveCursor(40, 20);
    c.Present();
    EXPECT_EQ(pty.take(), "");
    c.ShowCursor();
    c.Present();
    EXPECT_NE(pty.take().find("\x1b[20;40H"), std::string::npos);
}

TEST(NcursesTerminal, ShowsCodePage437AsUnicodeOrAscii) {
    const char* saved = std::getenv("LC_ALL");
    const std::string old = saved ? saved : "";
    for (const char* locale : {"C.UTF-8", "C"}) {
        setenv("LC_ALL", locale, 1);
        PtyCapture pty;
        NcursesTerminal t(optionsFor(pty));
        Console c(t);
        drawSomething(c);
        c.Present();
        const std::string out = pty.take();
        if (t.unicode()) {
            EXPECT_NE(out.find("\xc3\xbc\xc3\xb7"), std::string::npos) << locale;
        } else {
            EXPECT_NE(out.find("u/"), std::string::npos) << locale;
        }
        t.restore();
    }
    if (saved)
        setenv("LC_ALL", old.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

TEST(NcursesTerminal, ReadsKeysAsPairsAndEndsOnCtrlC) {
    PtyCapture pty;
    NcursesTerminal t(optionsFor(pty));
    pty.type(
        "\x1b[A"
        "d"
        "\x1bOP"
        "\x1b[1;2P"
        "\x7f");
    EXPECT_EQ(t.readKey(), KeyUp);
    EXPECT_EQ(t.readKey(), (KeyPress{'d', 32}));
    EXPECT_EQ(t.readKey(), KeyF1);
    EXPECT_EQ(t.readKey(), KeyShiftF1);
    EXPECT_EQ(t.readKey(), KeyBackspace);
    pty.type("\x1b");  // Esc alone: after the delay
    EXPECT_EQ(t.readKey(), KeyEsc);
    pty.type("\x03");
    try {
        t.readKey();
        FAIL() << "Ctrl-C did not end the run";
    } catch (const TerminalExit& e) {
        EXPECT_EQ(e.status, 130);
        EXPECT_EQ(e.signal, 0);
    }
}

TEST(NcursesTerminal, CursorShapesAndTheWayOut) {
    PtyCapture pty;
    NcursesTerminal t(optionsFor(pty));
    Console c(t);
    c.ColoursNormal();
    c.ClearScreen();
    c.HideCursor();
    c.Present();
    pty.take();
    c.ShowCursor();
    c.Present();
    const std::string shown = pty.take();
    EXPECT_NE(shown.find("\x1b[4 q"), std::string::npos);  // underline
    c.Beep();
    EXPECT_NE(pty.take().find('\a'), std::string::npos);
    t.restore();
    const std::string out = pty.take();
    EXPECT_NE(out.find("\x1b[?1049l"), std::string::npos);  // the user's screen back
    EXPECT_NE(out.find(" q"), std::string::npos);           // the user's cursor back
    t.restore();                                            // twice is harmless
}

// Entries with each form of the synchronized-update capability, compiled into
// a directory of their own; empty where tic cannot make them.
std::string syncEntries() {
    char dir[] = "/tmp/vesk-terminfo-XXXXXX";
    if (mkdtemp(dir) == nullptr) return "";
    const std::string source = std::string(dir) + "/sync.ti";
    std::ofstream(source) << "vesk-sync|synchronized by Sync,\n"
                             "\tSync=\\E[?2026%?%p1%{1}%-%tl%eh%;, use=xterm-256color,\n"
                             "vesk-bsu|synchronized by BSU and ESU,\n"
                             "\tBSU=\\E[?2026h, ESU=\\E[?2026l, use=xterm-256color,\n"
                             "vesk-dcs|synchronized by the Sync flag,\n"
                             "\tSync, use=xterm-256color,\n";
    const std::string tic = "tic -x -o " + std::string(dir) + " " + source + " 2>/dev/null";
    if (std::system(tic.c_str()) != 0) return "";
    return dir;
}

TEST(NcursesTerminal, AnUpdateLeavesInOneWriteSynchronizedWhereTheTerminalCan) {
    const std::string dir = syncEntries();
    if (dir.empty()) {
        GTEST_SKIP() << "tic cannot compile terminfo entries";
    }
    setenv("TERMINFO", dir.c_str(), 1);
    struct Case {
        const char* term;
        std::string begin, end;
    };
    const Case cases[] = {
        {"xterm-256color", "", ""},
        {"vesk-sync", "\x1b[?2026h", "\x1b[?2026l"},
        {"vesk-bsu", "\x1b[?2026h", "\x1b[?2026l"},
        {"vesk-dcs", "\x1bP=1s\x1b\\", "\x1bP=2s\x1b\\"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.term);
        PtyCapture pty;
        WriteCount writes(pty);
        NcursesTerminal t(optionsFor(pty, k.term));
        EXPECT_EQ(t.synchronizedUpdates(), !k.begin.empty());
        Console c(t);
        drawSomething(c);
        c.Present();
        pty.take();
        writes.take();
        // Changes far apart on several rows: many cursor moves.
        for (int row = 2; row <= 24; row += 4) {
            c.MoveCursor(row * 3, row);
            c.Write("changed");
        }
        c.Present();
        const std::string update = pty.take();
        // The update, and where the terminal can, a begin before and an end
        // after it.
        EXPECT_EQ(writes.take(), k.begin.empty() ? 1 : 3);
        if (k.begin.empty()) {
            EXPECT_EQ(update.find("\x1b[?2026"), std::string::npos);
            EXPECT_EQ(update.find("\x1bP="), std::string::npos);
        } else {
            EXPECT_EQ(update.rfind(k.begin, 0), 0u) << update;
            ASSERT_GE(update.size(), k.end.size());
            EXPECT_EQ(update.substr(update.size() - k.end.size()), k.end) << update;
            EXPECT_EQ(update.find(k.begin, 1), std::string::npos);  // one frame
        }
        // Every update has ended: the way out sends no end without a begin.
        t.restore();
        const std::string out = pty.take();
        if (!k.begin.empty()) {
            EXPECT_EQ(out.find(k.end), std::string::npos) << out;
        }
    }
    unsetenv("TERMINFO");
    for (const char* file : {"sync.ti", "v/vesk-sync", "v/vesk-bsu", "v/vesk-dcs", "v"})
        std::remove((dir + "/" + file).c_str());
    std::remove(dir.c_str());
}

TEST(NcursesTerminal, LinuxConsoleBellAndCursorSequences) {
    PtyCapture pty;
    NcursesTerminal t(optionsFor(pty, "linux"));
    EXPECT_EQ(t.colourMode(), ColourMode::Bold8);
    Console c(t);
    c.ColoursNormal();
    c.ShowCursor();
    c.Present();
    EXPECT_NE(pty.take().find("\x1b[?2c"), std::string::npos);
    c.Beep();
    EXPECT_NE(pty.take().find("\x1b[10;400]\x1b[11;50]\a"), std::string::npos);
    t.restore();
    EXPECT_NE(pty.take().find("\x1b[?0c"), std::string::npos);
}

TEST(NcursesTerminal, MonochromeWithNoColor) {
    setenv("NO_COLOR", "1", 1);
    PtyCapture pty;
    NcursesTerminal t(optionsFor(pty));
    unsetenv("NO_COLOR");
    EXPECT_EQ(t.colourMode(), ColourMode::Mono);
    Console c(t);
    drawSomething(c);
    c.Present();
    const std::string out = pty.take();
    EXPECT_NE(out.find("7mGregorian"), std::string::npos);  // the bar in reverse video
    EXPECT_EQ(out.find("\x1b[3"), std::string::npos);       // no colours
}

TEST(NcursesTerminal, ASmallTerminalGetsAMessageAndTheScreenComesBack) {
    PtyCapture pty(60, 20);
    NcursesOptions o = optionsFor(pty);
    o.handleSignals = true;
    NcursesTerminal t(o);
    Console c(t);
    drawSomething(c);
    c.Present();
    EXPECT_NE(pty.take().find("at least 80 x 25"), std::string::npos);
    pty.resize(100, 30);
    raise(SIGWINCH);
    pty.type("g");  // delivered once the screen can be seen again
    EXPECT_EQ(t.readKey(), (KeyPress{'g', 34}));
    EXPECT_NE(pty.take().find("Gregorian"), std::string::npos);
}

}  // namespace
}  // namespace vesk

namespace vesk {
namespace {

// The entry's keypad-transmit mode for the cursor keys, the keypad left
// numeric: the terminal tells keypad 8 from keypad Up by NumLock.
TEST(NcursesTerminal, KeypadModeOfTheEntryIsSetWithTheKeypadNumericAndGivenBack) {
    PtyCapture pty;
    NcursesTerminal t(optionsFor(pty));
    Console c(t);
    drawSomething(c);
    c.Present();
    const std::string started = pty.take();
    EXPECT_NE(started.find("\x1b[?1h"), std::string::npos);  // smkx without ESC =
    EXPECT_EQ(started.find("\x1b="), std::string::npos);
    pty.type("\x1bOA\x1bOM\x1bOq");  // application cursor and keypad keys
    EXPECT_EQ(t.readKey(), KeyUp);
    EXPECT_EQ(t.readKey(), KeyEnter);
    EXPECT_EQ(t.readKey(), (KeyPress{'1', 2}));
    t.restore();
    EXPECT_NE(pty.take().find("\x1b[?1l\x1b>"), std::string::npos);  // rmkx
}

// Through the real read path, each followed by a pause longer than the Esc
// delay: nothing comes out, and the key after is the next key.
TEST(NcursesTerminal, HostileSequencesGiveNoKeyAndNeverEndTheRun) {
    PtyCapture pty;
    NcursesOptions o = optionsFor(pty);
    o.escDelay = 20;
    NcursesTerminal t(o);
    for (const Hostile& h : hostileSequences()) {
        if (!h.noKey) continue;
        // The pause must fall while the terminal waits for the key.
        std::thread typist([&pty, &h] {
            pty.type(h.bytes);
            std::this_thread::sleep_for(std::chrono::milliseconds(80));
            pty.type("g");
        });
        try {
            EXPECT_EQ(t.readKey(), (KeyPress{'g', 34})) << h.what;
        } catch (const TerminalExit&) {
            ADD_FAILURE() << h.what << " ended the run";
        }
        typist.join();
    }
}

TEST(NcursesTerminal, TheEscDelayComesFromEscdelay) {
    for (const auto& [delay, pause, want] :
         {std::tuple{"400", 120, std::vector<KeyPress>{KeyAltD}},
          std::tuple{"10", 120, std::vector<KeyPress>{KeyEsc, {'d', 32}}}}) {
        setenv("ESCDELAY", delay, 1);
        PtyCapture pty;
        NcursesTerminal t(optionsFor(pty));  // escDelay -1: from ESCDELAY
        pty.type("\x1b");
        std::thread later([&pty, pause = pause] {
            std::this_thread::sleep_for(std::chrono::milliseconds(pause));
            pty.type("d");
        });
        std::vector<KeyPress> got;
        for (std::size_t i = 0; i < want.size(); ++i)
            got.push_back(t.readKey());
        later.join();
        EXPECT_EQ(got, want) << "ESCDELAY=" << delay;
    }
    unsetenv("ESCDELAY");
}

// Sizes ncurses cannot hold are clamped before they reach it; the terminal
// answers after each.
TEST(NcursesTerminal, WindowsOf32768And65535AreClamped) {
    PtyCapture pty;
    NcursesOptions o = optionsFor(pty);
    o.handleSignals = true;
    NcursesTerminal t(o);
    Console c(t);
    drawSomething(c);
    c.Present();
    pty.take();
    for (const auto& [columns, rows] :
         {std::pair{80, 32768}, std::pair{32768, 80}, std::pair{65535, 65535}, std::pair{80, 25}}) {
        pty.resize(columns, rows);
        raise(SIGWINCH);
        pty.type("g");
        EXPECT_EQ(t.readKey(), (KeyPress{'g', 34})) << columns << " x " << rows;
        EXPECT_NE(pty.take().find("Gregorian"), std::string::npos) << columns << " x " << rows;
    }
}

}  // namespace
}  // namespace vesk
