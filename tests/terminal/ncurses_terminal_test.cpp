// The ncurses terminal on a pseudo-terminal: what reaches the terminal, the
// keys that come back, and the terminal given back at the end.
#include "terminal/ncurses_terminal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "console/keys.h"
#include "tests/support/terminal_pty.h"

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
