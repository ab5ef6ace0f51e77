// What the terminal starts from: clamped sizes, the Esc delay, names fit for
// a message.
#include "terminal/terminal_setup.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vesk {
namespace {

TEST(TerminalSetup, SizesAreClampedToWhatCanBeUsed) {
    EXPECT_EQ(clampSize({25, 80}).height, 25);
    EXPECT_EQ(clampSize({32768, 80}).height, MaxRows);
    EXPECT_EQ(clampSize({65535, 65535}).width, MaxColumns);
    EXPECT_EQ(clampSize({0, -5}).width, 1);
}

TEST(TerminalSetup, LinesAndColumnsAreClampedForNcursesAndPutBack) {
    setenv("LINES", "99999", 1);
    unsetenv("COLUMNS");
    {
        const StartingSize size(-1);  // no terminal: the environment only
        EXPECT_STREQ(std::getenv("LINES"), "512");
    }
    EXPECT_STREQ(std::getenv("LINES"), "99999");
    EXPECT_EQ(std::getenv("COLUMNS"), nullptr);
    unsetenv("LINES");
}

TEST(TerminalSetup, EscDelayIsAPlainNumberUpToTenSeconds) {
    EXPECT_EQ(escDelayFrom(nullptr, 60), 60);
    EXPECT_EQ(escDelayFrom("", 60), 60);
    EXPECT_EQ(escDelayFrom("25", 60), 25);
    EXPECT_EQ(escDelayFrom("0", 60), 0);
    EXPECT_EQ(escDelayFrom("10000", 60), 10000);
    for (const char* bad : {"10001", "-5", "2.5", "25ms", " 25", "99999999999999"})
        EXPECT_EQ(escDelayFrom(bad, 60), 60) << bad;
}

TEST(TerminalSetup, NamesShowTheirControlBytes) {
    EXPECT_EQ(printableName("xterm-256color"), "xterm-256color");
    EXPECT_EQ(printableName("\x1b]0;pwned\x07"), "\\x1B]0;pwned\\x07");
    EXPECT_EQ(printableName("a\xc2\x9b"), "a\\xC2\\x9B");
}

}  // namespace
}  // namespace vesk
