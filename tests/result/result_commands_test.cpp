// The keys of the result screen and what they do to the session and the screen.
#include <gtest/gtest.h>

#include "result/history.h"
#include "result_fixture.h"
#include "session/adapter.h"

namespace vesk::testing {
namespace {

constexpr Day Jan1st2000 = 2451545;
constexpr Day Jan28th2001 = 2451938;
constexpr Day Mar29th2000 = 2451633;
constexpr Day Mar29th2001 = 2451998;

using ResultCommands = ResultScreenTest;

struct JumpCase {
    const char* name;
    Calendar kind;
    Day from;
    KeyPress key;
    Day to;  // from itself when the jump is refused
};

class UnitJump : public ResultScreenTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(UnitJump, StepsOrBeeps) {
    const JumpCase& j = GetParam();
    show(j.from, j.kind);
    const bool returned = enter({j.key});
    EXPECT_EQ(s.currentDay, j.to);
    EXPECT_EQ(returned, j.to != j.from) << "a jump leaves to redraw, a refusal stays";
    EXPECT_EQ(beeps(), j.to == j.from ? 1 : 0);
    EXPECT_EQ(s.screen, ShowResult);
    if (returned) {
        // The redraw shows the new day with its date.
        EXPECT_FALSE(enter());
        const std::string number = std::to_string(j.to);
        EXPECT_EQ(text(26, 3, static_cast<int>(number.size()) + 1), number + " ");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, UnitJump,
    ::testing::Values(
        JumpCase{"DayUpper", Calendar::gregorian, Jan1st2000, {'D', 32}, Jan1st2000 + 1},
        JumpCase{"DayLower", Calendar::gregorian, Jan1st2000, keyFor('d'), Jan1st2000 + 1},
        JumpCase{"DayBack", Calendar::gregorian, Jan1st2000, KeyAltD, Jan1st2000 - 1},
        JumpCase{"Week", Calendar::gregorian, Jan1st2000, keyFor('w'), Jan1st2000 + 7},
        JumpCase{"WeekBack", Calendar::gregorian, Jan1st2000, KeyAltW, Jan1st2000 - 7},
        JumpCase{"MonthTo28February", Calendar::gregorian, Jan28th2001, keyFor('m'),
                 Jan28th2001 + 31},
        JumpCase{"No31February", Calendar::gregorian, Jan28th2001 + 3, keyFor('M'),
                 Jan28th2001 + 3},
        JumpCase{"MonthBackToLeapDay", Calendar::gregorian, Mar29th2000, KeyAltM, Mar29th2000 - 29},
        JumpCase{"No29FebruaryIn2001", Calendar::gregorian, Mar29th2001, KeyAltM, Mar29th2001},
        JumpCase{"Year", Calendar::gregorian, Jan1st2000, keyFor('y'), Jan1st2000 + 366},
        JumpCase{"YearBack", Calendar::gregorian, Jan1st2000, KeyAltY, Jan1st2000 - 365},
        JumpCase{"LeapDayHasNoNextYear", Calendar::gregorian, Mar29th2000 - 29, keyFor('y'),
                 Mar29th2000 - 29},
        JumpCase{"TenYears", Calendar::gregorian, Jan1st2000, keyFor('t'), 2455198},
        JumpCase{"TenYearsBack", Calendar::gregorian, Jan1st2000, KeyAltT, 2447893},
        JumpCase{"Century", Calendar::gregorian, Jan1st2000, keyFor('c'), 2488070},
        JumpCase{"CenturyBack", Calendar::gregorian, Jan1st2000, KeyAltC, 2415021},
        JumpCase{"LastDayHasNoNext", Calendar::gregorian, last_day, keyFor('d'), last_day},
        JumpCase{"DayZeroHasNoPrevious", Calendar::julian, 0, KeyAltD, 0},
        JumpCase{"DayNumberWeekIsTen", Calendar::day_number, 500, keyFor('w'), 510},
        JumpCase{"DayNumberMonthToTheEnd", Calendar::day_number, 9999899, keyFor('m'), last_day},
        JumpCase{"DayNumberMonthPastTheEnd", Calendar::day_number, 9999950, keyFor('m'), 9999950},
        JumpCase{"DayNumberMonthBelowZero", Calendar::day_number, 50, KeyAltM, 50},
        JumpCase{"DayNumberCentury", Calendar::day_number, 500, keyFor('c'), 100500},
        // Ctrl on a jump's letter names no step: refused. Ctrl-T types
        // character 20, Alt-T's scan code, and still is no step back.
        JumpCase{"CtrlLetterIsNoStep", Calendar::gregorian, Jan1st2000, {4, 32}, Jan1st2000},
        JumpCase{"CtrlTIsNoStepBack", Calendar::gregorian, Jan1st2000, keyFor(20), Jan1st2000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultCommands, UnitJumpsSilentWhileTheDateIsInvalid) {
    show(347997, Calendar::hebrew);
    EXPECT_FALSE(enter({keyFor('d'), KeyAltD, keyFor('m'), KeyAltC}));
    EXPECT_EQ(s.currentDay, 347997);
    EXPECT_EQ(beeps(), 0);
    // F7 still works and makes the date valid again.
    show(347997, Calendar::hebrew);
    EXPECT_TRUE(enter({KeyF7}));
    EXPECT_EQ(s.currentDay, 347998);
    EXPECT_FALSE(enter({KeyAltD}));
    EXPECT_FALSE(s.dateInvalid);
    EXPECT_EQ(beeps(), 1);  // 1 Tishri 1 has no day before it
}

TEST_F(ResultCommands, ScreenChangesAndQuitting) {
    const std::pair<KeyPress, ScreenState> cases[] = {
        {KeyF1, ChooseCalendar}, {KeyF2, EnterDate}, {KeyF10, Quit}, {KeyEsc, -ShowResult}};
    for (auto [key, next] : cases) {
        show(Jan1st2000);
        EXPECT_TRUE(enter({key}));
        EXPECT_EQ(s.screen, next);
    }
    EXPECT_EQ(beeps(), 0);
}

TEST_F(ResultCommands, IgnoredKeysLeaveTheScreenAlone) {
    show(Jan1st2000);
    EXPECT_FALSE(enter());
    const ScreenBuffer before = t.screen();
    EXPECT_FALSE(enter({KeyLeft,
                        KeyRight,
                        keyFor('5'),
                        KeyEnter,
                        keyFor('G'),
                        keyFor('z'),
                        {0, 99},
                        KeyBackspace}));
    EXPECT_EQ(t.screen(), before);
    EXPECT_EQ(beeps(), 0);
    EXPECT_EQ(s.currentDay, Jan1st2000);
}

TEST_F(ResultCommands, JumpByTypedDays) {
    show(Jan1st2000);
    std::vector<KeyPress> keys{KeyF3};
    bool promptShown = false;
    t.terminal.beforeKey = [&] {
        if (t.terminal.keysRead() == 1) {
            promptShown = text(1, 5, 21) == "Jump how many days?  " &&
                          colours(5, 1, 21) == rep('c', 21) && t.screen().cursorVisible() &&
                          t.screen().cursorColumn == 22 && t.screen().cursorRow == 5;
        }
    };
    for (KeyPress k : keysFor("-45"))
        keys.push_back(k);
    keys.push_back(KeyEnter);
    EXPECT_TRUE(enter(keys));
    EXPECT_TRUE(promptShown);
    EXPECT_EQ(s.currentDay, Jan1st2000 - 45);
    t.terminal.beforeKey = nullptr;
    EXPECT_FALSE(enter());
    EXPECT_EQ(row(5), rep(' ', 80));
    EXPECT_FALSE(t.screen().cursorVisible());
}

TEST_F(ResultCommands, JumpByTypedDaysCancelledOrZero) {
    show(Jan1st2000);
    EXPECT_FALSE(enter({KeyF3, keyFor('7'), KeyEsc}));
    EXPECT_EQ(row(5), rep(' ', 80));
    EXPECT_EQ(s.currentDay, Jan1st2000);
    EXPECT_FALSE(t.screen().cursorVisible());

    for (const char* text : {"0", "-"}) {
        show(Jan1st2000);
        std::vector<KeyPress> keys{KeyF3};
        for (KeyPress k : keysFor(text))
            keys.push_back(k);
        keys.push_back(KeyEnter);
        EXPECT_TRUE(enter(keys)) << text;
        EXPECT_EQ(s.currentDay, Jan1st2000);
    }
    EXPECT_EQ(beeps(), 0);
}

TEST_F(ResultCommands, SaveDateShowsTheNoticeUntilTheNextKey) {
    show(Jan1st2000);
    bool noticeShown = false;
    t.terminal.beforeKey = [&] {
        if (t.terminal.keysRead() == 1)
            noticeShown = row(24) == "F3 Jump  _Date saved_  F5 Jump back  " + rep(' ', 43) &&
                          colours(24, 10, 12) == rep('g', 12);
    };
    EXPECT_FALSE(enter({KeyF4, KeyDown}));
    EXPECT_TRUE(noticeShown);
    EXPECT_EQ(s.history.slots[s.history.top], Jan1st2000);
    // The arrow key first restored the rows, then moved the selection.
    EXPECT_EQ(text(1, 24, 37), "F3 Jump  F4 Save date  F5 Jump back  ");
    EXPECT_EQ(colours(24, 1, 37), pairColours({{3, 6}, {3, 11}, {3, 11}}));
    EXPECT_EQ(colours(8, 3, 6), rep('H', 6));
    EXPECT_TRUE(t.console.isFullScreenWindow());
}

TEST_F(ResultCommands, JumpBackWalksTheSavedDays) {
    const Day a = Jan1st2000, b = a + 100, c = a + 200, other = a + 300;
    for (Day d : {a, b, c})
        saveDay(s.history, d);
    show(other);
    std::vector<Day> visited;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(enter({KeyF5}));
        visited.push_back(s.currentDay);
    }
    EXPECT_EQ(visited, (std::vector<Day>{c, b, a, c}));
    // Another key between two presses starts the walk again at the newest.
    EXPECT_TRUE(enter({KeyF5}));
    EXPECT_EQ(s.currentDay, b);
    EXPECT_TRUE(enter({KeyUp, KeyF5}));
    EXPECT_EQ(s.currentDay, c);
    EXPECT_EQ(beeps(), 0);
}

TEST_F(ResultCommands, JumpBackRightAfterSaveSkipsTheCurrentDay) {
    saveDay(s.history, 1000);
    show(2000);
    EXPECT_TRUE(enter({KeyF4, KeyF5}));
    EXPECT_EQ(s.currentDay, 1000);
}

TEST_F(ResultCommands, JumpBackBeepsWithNothingToGoTo) {
    show(Jan1st2000);
    EXPECT_FALSE(enter({KeyF5}));
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(s.history.depth, 0);
    EXPECT_FALSE(enter({KeyF4, KeyF5}));  // the only saved day is the current one
    EXPECT_EQ(beeps(), 2);
}

TEST_F(ResultCommands, ResetTotalJump) {
    show(Jan1st2000);
    s.totalJumpBase = 1000;
    EXPECT_FALSE(enter({KeyF6}));
    EXPECT_EQ(s.totalJumpBase, Jan1st2000);
    EXPECT_EQ(text(38, 24, 43), rep(' ', 43));
    EXPECT_EQ(s.history.slots[s.history.top], Jan1st2000);
    EXPECT_EQ(text(10, 24, 12), "F4 Save date");  // no notice
    EXPECT_EQ(beeps(), 0);
}

TEST_F(ResultCommands, JumpToEpoch) {
    show(Jan1st2000);
    EXPECT_TRUE(enter({KeyF7}));
    EXPECT_EQ(s.currentDay, 1721426);
    EXPECT_FALSE(enter({KeyF7}));
    EXPECT_EQ(beeps(), 1);

    show(Jan1st2000, Calendar::julian);
    s.variantOf[Calendar::julian] = 2;  // Spanish era
    EXPECT_TRUE(enter({KeyF7}));
    EXPECT_EQ(s.currentDay, 1707544);

    show(Jan1st2000, Calendar::day_number);
    EXPECT_TRUE(enter({KeyF7}));
    EXPECT_EQ(s.currentDay, 0);
    EXPECT_FALSE(enter({KeyF7}));
    EXPECT_EQ(beeps(), 2);
}

TEST_F(ResultCommands, ChangeCurrentCalendar) {
    show(Jan1st2000);
    EXPECT_FALSE(enter({KeyUp, KeyUp, KeyF8}));  // Day Number, then Uighur
    EXPECT_EQ(s.currentCalendar, Calendar::uighur);
    EXPECT_FALSE(s.dateInvalid);
    Date uighur;
    SessionState probe = s;
    dayToDate(probe, Calendar::uighur, Jan1st2000, uighur.day, uighur.month, uighur.year);
    EXPECT_EQ(s.currentDate, uighur);
    const std::string message = "The current calendar is now the Uighur calendar";
    EXPECT_EQ(row(24), message + rep(' ', 80 - static_cast<int>(message.size())));
    EXPECT_EQ(colours(24), rep('H', 80));
    EXPECT_EQ(row(25),
              "D/W/M/Y/T/C day/week/month/year/10 years/1 yuan later   ALT-D/W/M/Y/T/C earlier ");
    EXPECT_EQ(colours(17, 3, 6), rep('H', 6));
    EXPECT_EQ(beeps(), 0);

    // Again on the same calendar: refused.
    EXPECT_FALSE(enter({KeyF8}));
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(text(1, 24, 37), "F3 Jump  F4 Save date  F5 Jump back  ");

    // The unit jumps now go by the new calendar: a century is a yuan of 60 years.
    const Day before = s.currentDay;
    EXPECT_TRUE(enter({keyFor('c')}));
    EXPECT_EQ(s.currentCalendar, Calendar::uighur);
    EXPECT_GT(s.currentDay - before, 60 * 365);
    EXPECT_LT(s.currentDay - before, 60 * 366);
}

TEST_F(ResultCommands, ChangeToDayNumberAndRefusedChange) {
    show(Jan1st2000);
    EXPECT_FALSE(enter({KeyUp, KeyF8}));
    EXPECT_EQ(s.currentCalendar, Calendar::day_number);
    const std::string message = "The current calendar is now the Day Number";
    EXPECT_EQ(row(24), message + rep(' ', 80 - static_cast<int>(message.size())));

    show(100000);  // before the Hebrew epoch
    EXPECT_FALSE(enter());
    const Date gregorian = s.currentDate;
    EXPECT_FALSE(enter({keyFor('h'), KeyF8}));
    EXPECT_EQ(s.currentCalendar, Calendar::gregorian);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(s.currentDate, gregorian);
    EXPECT_EQ(row(24).substr(0, 37), "F3 Jump  F4 Save date  F5 Jump back  ");
}

TEST_F(ResultCommands, SpecialsPanelClosesAndActsOnTheNextKey) {
    show(Jan1st2000);
    bool panelShown = false;
    t.terminal.beforeKey = [&] {
        if (t.terminal.keysRead() != 1) return;
        panelShown =
            row(24) ==
                "F7  Jump to epoch      Sh-F7  Jump to New Year      F8  Change current "
                "calendar " &&
            colours(24) == pairColours({{4, 19}, {7, 22}, {4, 24}}, 'Y', 'H') &&
            row(25) ==
                "Toggles:  Sh-F1 Month numbers   Sh-F2 Astronomical count   Sh-F3 Negative "
                "years " &&
            colours(25) == pairColours({{0, 10}, {6, 16}, {6, 21}, {6, 14}}, 'Y', 'H') + "H" &&
            t.console.isFullScreenWindow();
    };
    EXPECT_TRUE(enter({KeyF9, KeyF7}));
    EXPECT_TRUE(panelShown);
    EXPECT_EQ(s.currentDay, 1721426);
    EXPECT_TRUE(t.console.isFullScreenWindow());

    t.terminal.beforeKey = nullptr;
    show(Jan1st2000);
    EXPECT_FALSE(enter({KeyF9, KeyDown}));
    EXPECT_TRUE(t.console.isFullScreenWindow());
    EXPECT_EQ(row(24), "F3 Jump  F4 Save date  F5 Jump back  " + rep(' ', 43));
    EXPECT_EQ(row(25),
              "D/W/M/Y/T/C day/week/month/year/10 years/century later  ALT-D/W/M/Y/T/C earlier ");
    EXPECT_EQ(colours(25, 80, 1), "n");
}

TEST_F(ResultCommands, TogglesFlipAndComeBack) {
    show(Jan1st2000);
    EXPECT_FALSE(enter());
    const ScreenBuffer original = t.screen();
    const std::pair<KeyPress, bool SessionState::*> toggles[] = {
        {KeyShiftF1, &SessionState::showMonthNumbers},
        {KeyShiftF2, &SessionState::astronomicalCount},
        {KeyShiftF3, &SessionState::negativeYears}};
    for (auto [key, field] : toggles) {
        const bool was = s.*field;
        EXPECT_TRUE(enter({key}));
        EXPECT_EQ(s.*field, !was);
        EXPECT_TRUE(enter({key}));
        EXPECT_EQ(s.*field, was);
        EXPECT_FALSE(enter());
        EXPECT_EQ(t.screen(), original);
    }
    show(Jan1st2000);
    EXPECT_TRUE(enter({KeyShiftF1}));
    EXPECT_FALSE(enter());
    EXPECT_EQ(text(22, 7, 29), " 1 January 2000  Anno Domini ");
}

TEST_F(ResultCommands, NegativeYearsToggleShowsYearsBeforeTheEra) {
    show(1000000);  // before the Egyptian era of Nabonassar
    EXPECT_FALSE(enter());
    EXPECT_EQ(text(22, 11, 4), "   -");
    EXPECT_TRUE(enter({KeyShiftF3}));
    EXPECT_FALSE(enter());
    EXPECT_NE(text(22, 11, 4), "   -");
}

TEST_F(ResultCommands, JumpToNewYear) {
    show(Jan1st2000 + 40);
    EXPECT_TRUE(enter({KeyShiftF7}));
    EXPECT_EQ(s.currentDay, Jan1st2000);
    EXPECT_TRUE(enter({KeyShiftF7}));  // already there: redrawn all the same
    EXPECT_EQ(s.currentDay, Jan1st2000);
    EXPECT_EQ(beeps(), 0);
}

TEST_F(ResultCommands, JumpToNewYearOutOfRangeIsRefused) {
    show(0);  // 24 November 4714 BC: its New Year lies before day 0
    EXPECT_FALSE(enter({KeyShiftF7}));
    EXPECT_EQ(s.currentDay, 0);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(s.currentDate, (Date{24, 11, -4713}));
}

TEST_F(ResultCommands, JumpToNewYearNeedsADate) {
    show(347997, Calendar::hebrew);
    EXPECT_FALSE(enter({KeyShiftF7}));
    EXPECT_EQ(s.currentDay, 347997);
    EXPECT_EQ(beeps(), 1);
}

TEST_F(ResultCommands, SelectionByArrowsWraps) {
    show(Jan1st2000);
    EXPECT_FALSE(enter({KeyUp}));
    EXPECT_EQ(colours(3, 12, 10), rep('H', 10));
    EXPECT_EQ(colours(7, 3, 9), rep('n', 9));
    EXPECT_FALSE(enter({KeyDown}));  // a fresh entry starts on Gregorian again
    EXPECT_EQ(colours(8, 3, 6), rep('H', 6));
    show(Jan1st2000, Calendar::day_number);
    EXPECT_FALSE(enter({KeyDown}));
    EXPECT_EQ(colours(7, 3, 9), rep('H', 9));
    EXPECT_EQ(colours(3, 12, 10), rep('n', 10));
}

TEST_F(ResultCommands, SelectionByInitialLetter) {
    show(Jan1st2000);
    EXPECT_FALSE(enter({keyFor('u')}));
    EXPECT_EQ(colours(17, 3, 6), rep('H', 6));
    EXPECT_EQ(colours(7, 3, 9), rep('n', 9));
    EXPECT_EQ(text(33, 23, 18), "TAB Change variant");

    // From the Julian calendar (two variants) to the Hebrew one (one).
    show(Jan1st2000);
    EXPECT_FALSE(enter({keyFor('j')}));
    EXPECT_EQ(text(33, 23, 18), "TAB Change variant");
    EXPECT_FALSE(enter({keyFor('j'), keyFor('h')}));
    EXPECT_EQ(text(33, 23, 18), rep(' ', 18));
    EXPECT_EQ(colours(23, 33, 18), rep('n', 18));
    EXPECT_EQ(colours(10, 3, 6), rep('H', 6));

    // Nothing begins with G after the Gregorian calendar itself.
    show(Jan1st2000);
    EXPECT_FALSE(enter());
    const ScreenBuffer before = t.screen();
    EXPECT_FALSE(enter({keyFor('g')}));
    EXPECT_EQ(t.screen(), before);
    EXPECT_EQ(beeps(), 0);
}

TEST_F(ResultCommands, TabChangesOneLineInPlace) {
    show(Jan1st2000);
    std::vector<ScreenBuffer> seen;
    t.terminal.beforeKey = [&] { seen.push_back(t.screen()); };
    EXPECT_FALSE(enter({keyFor('i'), KeyTab, KeyTab, KeyTab, KeyTab, KeyShiftTab}));
    ASSERT_EQ(seen.size(), 7u);
    const std::uint8_t expected[] = {1, 2, 3, 4, 1, 4};
    EXPECT_EQ(s.variantOf[Calendar::islamic], expected[5]);
    const char* eras[] = {"Hijra (astron., 16)", "Hijra (astron., 15)", "Hijra (civil., 16)",
                          "Hijra (civil, 15)"};
    for (std::size_t i = 1; i < seen.size(); ++i) {
        const std::string line = seen[i].rowText(14);
        EXPECT_NE(line.find(eras[expected[i - 1] - 1]), std::string::npos) << line;
        EXPECT_EQ(colourLetter(seen[i].at(3, 14).attribute), 'H');
        if (i >= 2) {
            // Every other cell, colour included, stays as it was.
            for (int r = 1; r <= ScreenRows; ++r) {
                if (r == 14) continue;
                for (int col = 1; col <= ScreenColumns; ++col) {
                    EXPECT_EQ(seen[i].at(col, r), seen[i - 1].at(col, r)) << col << "," << r;
                }
            }
        }
    }
    EXPECT_EQ(s.currentCalendar, Calendar::gregorian);
    EXPECT_EQ(s.currentDate, (Date{1, 1, 2000}));
}

TEST_F(ResultCommands, TabOnTheCurrentCalendarUpdatesItsDate) {
    show(Jan1st2000, Calendar::julian);
    EXPECT_FALSE(enter({KeyTab}));
    EXPECT_EQ(s.variantOf[Calendar::julian], 2);
    Date spanish;
    SessionState probe = s;
    dayToDate(probe, Calendar::julian, Jan1st2000, spanish.day, spanish.month, spanish.year);
    EXPECT_EQ(s.currentDate, spanish);
    EXPECT_EQ(spanish.year, 1999 + 38);
    EXPECT_NE(row(8).find("Spanish era"), std::string::npos);
}

TEST_F(ResultCommands, TabOnSingleVariantCalendarsDoesNothing) {
    for (Calendar kind : {Calendar::gregorian, Calendar::hebrew, Calendar::day_number}) {
        show(Jan1st2000, kind);
        EXPECT_FALSE(enter());
        const ScreenBuffer before = t.screen();
        EXPECT_FALSE(enter({KeyTab, KeyShiftTab}));
        EXPECT_EQ(t.screen(), before);
        EXPECT_EQ(s.variantOf[kind], 1);
    }
    EXPECT_EQ(beeps(), 0);
}

TEST_F(ResultCommands, RedrawPutsTheHighlightBackOnTheCurrentCalendar) {
    show(Jan1st2000);
    EXPECT_TRUE(enter({keyFor('u'), keyFor('d')}));
    EXPECT_FALSE(enter());
    EXPECT_EQ(colours(7, 3, 9), rep('H', 9));
    EXPECT_EQ(colours(17, 3, 6), rep('n', 6));
}

}  // namespace
}  // namespace vesk::testing
