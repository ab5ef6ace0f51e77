// The whole program on the scripted terminal, in every calendar: the title,
// the selection, the entry form, the result screen and its ways out.
#include <gtest/gtest.h>

#include <string>

#include "console/keys.h"
#include "present/draw.h"
#include "present/names.h"
#include "session/adapter.h"
#include "tests/support/scripted_session.h"

namespace vesk {
namespace {

struct RoadCase {
    Calendar kind;
    const char* year;  // typed for 1st of month 1
};

class ProgramRoad : public ::testing::TestWithParam<RoadCase> {};

// Keys up to the result screen: Enter on the title, the calendar by Down
// arrows, then day 1, month 1 and the year (a day number for Day Number).
std::vector<KeyPress> toResult(const RoadCase& r) {
    std::vector<KeyPress> keys{KeyEnter};
    for (int i = 0; i < indexOf(r.kind); ++i)
        keys.push_back(KeyDown);
    keys.push_back(KeyEnter);
    if (r.kind == Calendar::day_number) {
        for (KeyPress k : keysFor(r.year))
            keys.push_back(k);
        keys.push_back(KeyEnter);
        return keys;
    }
    keys.push_back(keyFor('1'));
    keys.push_back(KeyEnter);
    keys.push_back(KeyEnter);
    for (KeyPress k : keysFor(r.year))
        keys.push_back(k);
    keys.push_back(KeyEnter);
    return keys;
}

TEST_P(ProgramRoad, FromTheTitleToTheResultAndOut) {
    const RoadCase& r = GetParam();
    ScriptedSession t;
    t.run(toResult(r));
    ASSERT_EQ(t.s.screen, ShowResult) << t.screen().rowText(1);
    EXPECT_EQ(t.s.currentCalendar, r.kind);
    EXPECT_EQ(t.s.totalJumpBase, t.s.currentDay);
    EXPECT_FALSE(t.s.dateInvalid);
    EXPECT_EQ(t.screen().rowText(3).substr(0, 25), "Its Julian Day Number is ");
    EXPECT_EQ(t.screen().rowText(3).substr(25, std::to_string(t.s.currentDay).size()),
              std::to_string(t.s.currentDay));
    if (r.kind != Calendar::day_number) {
        EXPECT_EQ(t.s.currentDate.day, 1);
        EXPECT_EQ(t.s.currentDate.month, 1);
        const int row = CalendarLinePositions[indexOf(r.kind)].row;
        EXPECT_EQ(t.screen().text(22, row, 3), " 1 ") << t.screen().rowText(row);
    }

    // A day later, then F2 to the entry form of the same calendar.
    const Day entered = t.s.currentDay;
    t.run({keyFor('d')});
    EXPECT_EQ(t.s.currentDay, entered + 1);
    EXPECT_EQ(t.terminal.beeps(), 0);
    t.run({KeyF2});
    EXPECT_EQ(t.s.screen, EnterDate);
    EXPECT_EQ(t.s.currentCalendar, r.kind);

    // The same date again: the total jump keeps its first base.
    std::vector<KeyPress> again = toResult(r);
    again.erase(again.begin(), again.begin() + 2 + indexOf(r.kind));
    t.run(again);
    ASSERT_EQ(t.s.screen, ShowResult);
    EXPECT_EQ(t.s.currentDay, entered);
    EXPECT_EQ(t.s.totalJumpBase, entered);

    // F1 offers the calendar again; Esc there ends the program.
    t.run({KeyF1});
    EXPECT_EQ(t.s.screen, ChooseCalendar);
    t.run({KeyEsc});
    EXPECT_TRUE(t.programEnded);
    EXPECT_EQ(t.console.scrollCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Calendars, ProgramRoad,
    ::testing::Values(RoadCase{Calendar::gregorian, "2000"}, RoadCase{Calendar::julian, "1000"},
                      RoadCase{Calendar::hebrew, "5000"}, RoadCase{Calendar::egyptian, "1000"},
                      RoadCase{Calendar::byzantine, "6000"}, RoadCase{Calendar::coptic, "1000"},
                      RoadCase{Calendar::islamic, "1000"}, RoadCase{Calendar::persian, "1000"},
                      RoadCase{Calendar::maliki, "500"}, RoadCase{Calendar::uighur, "1"},
                      RoadCase{Calendar::day_number, "2451545"}),
    [](const auto& info) { return std::string(calendarName(info.param.kind)).substr(0, 3); });

TEST(ProgramRoadEnd, F10AndEscOnTheResultScreen) {
    for (KeyPress last : {KeyF10, KeyEsc}) {
        ScriptedSession t;
        t.run(toResult({Calendar::gregorian, "2000"}));
        ASSERT_EQ(t.s.screen, ShowResult);
        t.run({last});
        EXPECT_TRUE(t.programEnded);
        EXPECT_EQ(t.s.screen, last == KeyF10 ? Quit : -ShowResult);
        EXPECT_TRUE(t.screen().cursorVisible());
        EXPECT_EQ(t.screen().rowText(12), std::string(80, ' '));
    }
}

}  // namespace
}  // namespace vesk
