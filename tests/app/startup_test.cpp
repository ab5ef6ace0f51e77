// Start-up values, the command line and the end of the main loop.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "app/main_loop.h"
#include "console/keys.h"
#include "tests/support/scripted_session.h"

namespace vesk {
namespace {

TEST(CommandLine, TheFirstRecognisedOptionDecides) {
    using Args = std::vector<std::string_view>;
    struct Case {
        Args args;
        bool directVideo;
    } cases[] = {
        {{}, true},
        {{"FAST"}, true},
        {{"fsa"}, true},
        {{"JP"}, false},
        {{"jp"}, false},
        {{"Jp"}, false},
        {{"fast", "JP"}, true},
        {{"JP", "FAST"}, false},
        {{"hello", "JP"}, false},
        {{"JPX", "FASTER", "-JP"}, true},  // none of them is an option
        {{"", "jP"}, false},
        {{"F\xc5ST"}, true},  // only a to z are upper-cased
    };
    for (const Case& k : cases) {
        EXPECT_EQ(directVideoFromArguments(k.args), k.directVideo)
            << testing::PrintToString(std::vector<std::string>(k.args.begin(), k.args.end()));
    }
}

TEST(Startup, EveryFieldStartsAsItShould) {
    SessionState s;
    s.status = Status::too_late;
    s.yuan = 3;
    s.currentDay = 77;
    startSession(s);
    EXPECT_EQ(s.screen, Title);
    EXPECT_EQ(s.currentCalendar, Calendar::gregorian);
    EXPECT_EQ(s.currentDay, 0);
    EXPECT_EQ(s.totalJumpBase, -1);
    EXPECT_EQ(s.history.top, 9);
    EXPECT_EQ(s.history.depth, 0);
    for (Day slot : s.history.slots)
        EXPECT_EQ(slot, EmptySlot);
    EXPECT_EQ(s.status, Status::valid);
    EXPECT_EQ(s.yuan, 0);
    for (int k = 0; k < calendar_count; ++k)
        EXPECT_EQ(s.variantOf[k], 1) << k;
    EXPECT_TRUE(s.showMonthNumbers);
    EXPECT_FALSE(s.astronomicalCount);
    EXPECT_FALSE(s.negativeYears);
}

TEST(MainLoop, EndsOnQuitOrANegativeScreenWithTheWholeScreenCleared) {
    for (ScreenState end : {Quit, ScreenState(-3), ScreenState(6), ScreenState(0)}) {
        ScriptedSession t;
        // A screen left its window and colours changed: the end still clears
        // the whole screen.
        t.console.MoveCursor(1, 1);
        t.console.Write("left over");
        t.console.SetWindow(1, 24, 80, 25);
        t.s.screen = end;
        t.run({});
        EXPECT_TRUE(t.programEnded) << end;
        EXPECT_EQ(t.terminal.presented().rowText(1), std::string(80, ' ')) << end;
        EXPECT_TRUE(t.terminal.presented().cursorVisible());
    }
}

TEST(MainLoop, TheCursorIsHiddenWhileTheScreensRun) {
    ScriptedSession t;
    t.console.ShowCursor();
    t.run({KeyUp});
    EXPECT_FALSE(t.programEnded);
    EXPECT_FALSE(t.terminal.presented().cursorVisible());
}

}  // namespace
}  // namespace vesk
