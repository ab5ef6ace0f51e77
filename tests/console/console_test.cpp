// The console model: the text screen's behaviour on the buffer.
#include "console/console.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/scripted_terminal.h"

namespace vesk {
namespace {

struct ConsoleTest : ::testing::Test {
    ScriptedTerminal terminal;
    Console c{terminal};
    const ScreenBuffer& b() const { return c.buffer(); }
    std::string row(int r, int from, int count) const { return b().text(from, r, count); }
};

TEST_F(ConsoleTest, WritesWrapAtTheWindowEdgeAndScrollAtItsBottom) {
    c.ColoursNormal();
    c.ClearScreen();
    c.MoveCursor(1, 1);
    c.Write("top");
    c.SetWindow(11, 3, 15, 4);  // 5 wide, 2 high
    EXPECT_EQ(c.CursorColumn(), 1);
    EXPECT_EQ(c.CursorRow(), 1);
    c.Write("abcdefgh");  // "abcde" then "fgh" on the window's second row
    EXPECT_EQ(row(3, 11, 5), "abcde");
    EXPECT_EQ(row(4, 11, 5), "fgh  ");
    EXPECT_EQ(c.CursorColumn(), 4);
    EXPECT_EQ(c.CursorRow(), 2);
    EXPECT_EQ(c.scrollCount(), 0);
    c.Write("ij");  // fills the bottom right cell: wraps and scrolls
    EXPECT_EQ(c.scrollCount(), 1);
    EXPECT_EQ(row(3, 11, 5), "fghij");
    EXPECT_EQ(row(4, 11, 5), "     ");
    EXPECT_EQ(c.CursorColumn(), 1);
    EXPECT_EQ(c.CursorRow(), 2);
    // Nothing outside the window moved.
    EXPECT_EQ(row(1, 1, 3), "top");
    EXPECT_EQ(row(3, 10, 1), " ");
    EXPECT_EQ(row(3, 16, 1), " ");
    // The blank row scrolled in takes the current colours.
    EXPECT_EQ(b().at(11, 4).attribute, 0x1E);
}

TEST_F(ConsoleTest, ControlCharactersMoveTheCursorWithoutErasing) {
    c.SetWindow(5, 10, 20, 12);
    c.Write("12");
    c.WriteChar(8);
    EXPECT_EQ(c.CursorColumn(), 2);
    EXPECT_EQ(row(10, 5, 2), "12");  // not erased
    // The entry form's erase: 8, ".", 8.
    c.Write("\b.\b");
    EXPECT_EQ(row(10, 5, 2), ".2");
    EXPECT_EQ(c.CursorColumn(), 1);
    // 8 at the window's left edge stays there, even with the screen's
    // column 1 further left.
    c.WriteChar(8);
    c.WriteChar(8);
    EXPECT_EQ(c.CursorColumn(), 1);
    EXPECT_EQ(c.CursorRow(), 1);
    // 10 moves down only; 13 to the left edge.
    c.Write("ab\n");
    EXPECT_EQ(c.CursorColumn(), 3);
    EXPECT_EQ(c.CursorRow(), 2);
    c.Write("\r");
    EXPECT_EQ(c.CursorColumn(), 1);
    c.Write("\n\n");  // the second one scrolls the 3-row window
    EXPECT_EQ(c.CursorRow(), 3);
    EXPECT_EQ(c.scrollCount(), 1);
    EXPECT_EQ(row(10, 5, 2), "  ");  // ".b" row scrolled out
    // 7 rings and writes nothing.
    const int column = c.CursorColumn();
    c.WriteChar(7);
    EXPECT_EQ(terminal.beeps(), 1);
    EXPECT_EQ(c.CursorColumn(), column);
}

TEST_F(ConsoleTest, ClearToLineEndStopsAtTheWindowEdge) {
    c.ColoursNormal();
    c.ClearScreen();
    c.MoveCursor(1, 8);
    c.Write(std::string(80, 'x'));
    c.ColoursHighlight();
    c.SetWindow(10, 8, 30, 25);
    c.MoveCursor(5, 1);
    c.ClearToLineEnd();
    EXPECT_EQ(c.CursorColumn(), 5);  // the cursor stays
    EXPECT_EQ(row(8, 1, 13), std::string(13, 'x'));
    EXPECT_EQ(row(8, 14, 17), std::string(17, ' '));
    EXPECT_EQ(row(8, 31, 50), std::string(50, 'x'));
    EXPECT_EQ(b().at(14, 8).attribute, 0x6B);
    EXPECT_EQ(b().at(31, 8).attribute, 0x1E);
    // ClearScreen fills only the window and homes the cursor in it.
    c.ClearScreen();
    EXPECT_EQ(row(8, 1, 9), std::string(9, 'x'));
    EXPECT_EQ(b().at(10, 25).attribute, 0x6B);
    EXPECT_EQ(b().at(9, 25).attribute, 0x1E);
    EXPECT_EQ(b().cursorColumn, 10);
    EXPECT_EQ(b().cursorRow, 8);
}

TEST_F(ConsoleTest, PositionsAreRelativeToTheWindow) {
    c.SetWindow(1, 24, 80, 25);
    c.MoveCursor(38, 1);
    EXPECT_EQ(b().cursorRow, 24);
    EXPECT_EQ(c.CursorRow(), 1);
    c.MoveCursor(1, 3);  // outside the window: ignored
    EXPECT_EQ(c.CursorColumn(), 38);
    EXPECT_EQ(c.CursorRow(), 1);
    c.SetWindow(1, 1, 80, 25);
    EXPECT_TRUE(c.isFullScreenWindow());
}

TEST_F(ConsoleTest, NumbersAreRightAlignedAndWiderOnesTakeTheirRoom) {
    struct Case {
        long long value;
        int width;
        const char* shown;
    } cases[] = {
        {42, 8, "      42"},     {-42, 8, "     -42"}, {0, 1, "0"},
        {1234567, 3, "1234567"}, {-10, 2, "-10"},      {5, 0, "5"},
        {9999999, 7, "9999999"},
    };
    for (const Case& k : cases) {
        c.MoveCursor(1, 1);
        c.ClearToLineEnd();
        c.WriteNumber(k.value, k.width);
        EXPECT_EQ(row(1, 1, 12), (std::string(k.shown) + std::string(12, ' ')).substr(0, 12))
            << k.value << " in " << k.width;
        EXPECT_EQ(c.CursorColumn(), 1 + static_cast<int>(std::string(k.shown).size()));
    }
}

TEST_F(ConsoleTest, ColourSchemesSetThePairOrTheTextColourOnly) {
    c.ColoursHighlight();
    EXPECT_EQ(c.backgroundColour(), 6);
    EXPECT_EQ(c.textColour(), 11);
    c.ColourKeyName();
    EXPECT_EQ(c.backgroundColour(), 6);  // kept
    EXPECT_EQ(c.textColour(), 14);
    c.ColourNotice();
    EXPECT_EQ(c.textColour(), 10);
    c.ColourKeyText();
    EXPECT_EQ(c.textColour(), 11);
    c.ColourHeading();
    EXPECT_EQ(c.textColour(), 11);
    c.ColoursNormal();
    EXPECT_EQ(c.backgroundColour(), 1);
    EXPECT_EQ(c.textColour(), 14);
    c.Write("A");
    EXPECT_EQ(b().at(1, 1).attribute, 0x1E);
    c.WriteKeyHint("F1 ", "Go");
    EXPECT_EQ(b().at(2, 1).attribute, 0x1E);
    EXPECT_EQ(b().at(5, 1).attribute, 0x1B);
    EXPECT_EQ(c.textColour(), 14);
}

TEST_F(ConsoleTest, CursorShapesAndBlanks) {
    c.HideCursor();
    EXPECT_FALSE(b().cursorVisible());
    EXPECT_EQ(b().cursorStart, 0x20);
    EXPECT_EQ(b().cursorEnd, 0);
    c.SetCursorShape(0, 13);  // some other shape first
    c.ShowCursor();
    EXPECT_TRUE(b().cursorVisible());
    EXPECT_EQ(b().cursorStart, 6);
    EXPECT_EQ(b().cursorEnd, 7);
    EXPECT_EQ(Blanks(0), "");
    EXPECT_EQ(Blanks(18), std::string(18, ' '));
    EXPECT_EQ(Blanks(79), std::string(79, ' '));
}

TEST_F(ConsoleTest, DirectVideoPresentsOnlyWhenAKeyIsRead) {
    terminal.add({{'x', 45}, {'y', 21}});
    c.Write("abc");
    EXPECT_EQ(terminal.presents(), 0);
    EXPECT_EQ(c.ReadKeyCode(), (KeyPress{'x', 45}));
    EXPECT_EQ(terminal.presents(), 1);
    EXPECT_EQ(terminal.presented().text(1, 1, 3), "abc");
    c.DropKey();
    EXPECT_EQ(terminal.keysLeft(), 0u);

    ScriptedTerminal slow;
    Console jp(slow, false);
    jp.Write("a");
    jp.WriteChar('b');
    EXPECT_EQ(slow.presents(), 2);
    EXPECT_EQ(slow.presented().text(1, 1, 2), "ab");
}

}  // namespace
}  // namespace vesk
