// The era field and the message for a refused date, drawn on their own.
#include <gtest/gtest.h>

#include <string>

#include "form_fixture.h"
#include "present/draw.h"
#include "tests/support/scripted_terminal.h"

namespace vesk {
namespace {

using testing::cellsHave;
using testing::NormalAttr;
using testing::padRight;

struct Screen {
    ScriptedTerminal terminal;
    Console c{terminal};
    SessionState s = testing::startedSession();
    Screen() {
        c.ColoursNormal();
        c.ClearScreen();
        // Something in every row, so that what is cleared shows.
        for (int r = 1; r <= 25; ++r) {
            c.MoveCursor(1, r);
            c.Write(std::string(79, 'x'));
        }
    }
    std::string row(int r) const { return c.buffer().rowText(r); }
};

TEST(DrawEntryTest, EraFieldCoversItsColumnsAndLeavesTheCursor) {
    Screen f;
    f.s.yuan = 3;
    f.c.MoveCursor(29, 5);
    drawEraField(f.c, f.s, Calendar::uighur, false);
    EXPECT_EQ(f.c.buffer().text(33, 5, 30), 'x' + padRight("Xiayuan    (al-Tusi)", 28) + "x");
    EXPECT_EQ(f.c.CursorColumn(), 29);
    EXPECT_EQ(f.c.CursorRow(), 5);

    f.s.variantOf[Calendar::byzantine] = 1;
    drawEraField(f.c, f.s, Calendar::byzantine, true);
    EXPECT_EQ(f.c.buffer().text(33, 5, 30),
              'x' + padRight("before Alexander (Tishrin I)", 28) + "x");
    drawEraField(f.c, f.s, Calendar::gregorian, true);
    EXPECT_EQ(f.c.buffer().text(33, 5, 30), 'x' + padRight("before Christ", 28) + "x");
    EXPECT_TRUE(cellsHave(f.c.buffer(), 34, 5, 28, NormalAttr));
    EXPECT_EQ(f.c.CursorColumn(), 29);
}

TEST(DrawEntryTest, MessagesTheFormCannotProvoke) {
    struct Case {
        Status status;
        const char* firstRow;
    };
    const Case cases[] = {
        {Status::too_late, "ERROR !!   This date is too late."},
        {Status::no_such_day_earlier, "ERROR !!   "},
        {Status::not_representable, "ERROR !!   "},
        {static_cast<Status>(99), "ERROR !!   "},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.firstRow);
        Screen f;
        f.s.status = k.status;
        showValidationMessage(f.c, f.s, Calendar::julian, 3);
        for (int r = 1; r <= 7; ++r)
            EXPECT_EQ(f.row(r), std::string(79, 'x') + " ") << r;
        EXPECT_EQ(f.row(9), padRight(k.firstRow, 80));
        EXPECT_EQ(f.row(17), padRight(Blanks(29) + "Press any key to continue.", 80));
        for (int r = 8; r <= 25; ++r) {
            if (r == 9 || r == 17) continue;
            EXPECT_EQ(f.row(r), std::string(80, ' ')) << r;
        }
        EXPECT_TRUE(f.c.isFullScreenWindow());
        EXPECT_EQ(f.c.scrollCount(), 0);
        EXPECT_EQ(f.terminal.beeps(), 0);
    }
}

}  // namespace
}  // namespace vesk
