// What the result screen shows on entry.
#include <gtest/gtest.h>

#include "present/draw.h"
#include "present/names.h"
#include "present/wording.h"
#include "result_fixture.h"
#include "session/adapter.h"

namespace vesk::testing {
namespace {

constexpr Day Jan1st2000 = 2451545;

const std::string Row23 =
    "F1 New calendar  F2 New Date" + rep(' ', 26) + "F9 Specials  ESC/F10 Quit ";
const std::string Row23Colours = pairColours({{3, 14}, {3, 34}, {3, 10}, {3, 1}, {4, 5}});
const std::string Row24 = "F3 Jump  F4 Save date  F5 Jump back  " + rep(' ', 43);
const std::string Row24Colours = pairColours({{3, 6}, {3, 11}, {3, 11}}) + rep('n', 43);

std::string unitRow(std::string_view units) {
    return "D/W/M/Y/T/C " + std::string(units) + "ALT-D/W/M/Y/T/C earlier ";
}
const std::string UnitRowColours = pairColours({{1, 1},
                                                {1, 1},
                                                {1, 1},
                                                {1, 1},
                                                {1, 1},
                                                {2, 44},
                                                {5, 1},
                                                {1, 1},
                                                {1, 1},
                                                {1, 1},
                                                {1, 1},
                                                {2, 7}}) +
                                   "n";

using ResultLayout = ResultScreenTest;

TEST_F(ResultLayout, FirstOfJanuary2000InEveryDetail) {
    show(Jan1st2000);
    EXPECT_FALSE(enter());

    EXPECT_EQ(row(1), "VESK  Calendar Conversion Program" + rep(' ', 47));
    EXPECT_EQ(colours(1, 1, 33), rep('c', 33));
    EXPECT_EQ(row(2), "The entered date is a Saturday" + rep(' ', 19) +
                          "355 etc. Length of Hebrew year" + rep(' ', 1));
    EXPECT_EQ(row(3), "Its Julian Day Number is 2451545" + rep(' ', 18) +
                          "\xF6 Year with leap day or month" + rep(' ', 1));
    EXPECT_EQ(colours(2), rep('n', 49) + rep('c', 30) + "n");
    EXPECT_EQ(colours(3), rep('n', 50) + rep('c', 29) + "n");

    // The current calendar is highlighted; the leap mark stands at column 78.
    const std::string gregorian = " 1 January [1] 2000  Anno Domini";
    EXPECT_EQ(row(7), "  Gregorian" + rep(' ', 10) + gregorian + rep(' ', 24) + "\xF6  ");
    EXPECT_EQ(colours(7), "nn" + rep('H', 9) + rep('n', 10) + rep('n', 11) + rep('c', 4) +
                              rep('n', 17) + rep('n', 24) + "cnn");
    EXPECT_EQ(row(8),
              "  Julian" + rep(' ', 13) + "19 December [12] 1999  Anno Domini" + rep(' ', 25));
    // The Hebrew year 5760 is a leap year of 385 days.
    EXPECT_EQ(row(10), "  Hebrew" + rep(' ', 13) + "23 Tebeth [4] 5760  Anno Mundi" + rep(' ', 23) +
                           "385\xF6  ");
    EXPECT_EQ(colours(10, 75, 4), "cccc");

    for (int blank : {4, 5, 6, 9, 19, 20, 21, 22})
        EXPECT_EQ(row(blank), rep(' ', 80)) << blank;
    for (int blank : {4, 6, 9, 19})
        EXPECT_EQ(colours(blank), rep('n', 80)) << blank;

    EXPECT_EQ(row(23), Row23);
    EXPECT_EQ(colours(23), Row23Colours);
    EXPECT_EQ(row(24), Row24);
    EXPECT_EQ(colours(24), Row24Colours);
    EXPECT_EQ(row(25), unitRow("day/week/month/year/10 years/century later  "));
    EXPECT_EQ(colours(25), UnitRowColours);

    EXPECT_EQ(s.currentDate, (Date{1, 1, 2000}));
    EXPECT_FALSE(s.dateInvalid);
    EXPECT_FALSE(t.screen().cursorVisible());
}

TEST_F(ResultLayout, EveryCalendarLineStandsWhereItBelongs) {
    show(Jan1st2000, Calendar::islamic);
    EXPECT_FALSE(enter());
    for (int k = 0; k <= indexOf(Calendar::uighur); ++k) {
        const auto kind = static_cast<Calendar>(k);
        const int r = CalendarLinePositions[indexOf(kind)].row;
        const std::string name(calendarName(kind));
        EXPECT_EQ(text(3, r, static_cast<int>(name.size())), name);
        EXPECT_EQ(colours(r, 3, static_cast<int>(name.size())),
                  rep(kind == Calendar::islamic ? 'H' : 'n', static_cast<int>(name.size())));

        // The line's text from column 22, as the wording gives it.
        SessionState probe = s;
        Date d;
        dayToDate(probe, kind, Jan1st2000, d.day, d.month, d.year);
        ASSERT_EQ(probe.status, Status::valid) << name;
        const DateLineText line = composeDateLine(probe, kind, Jan1st2000, d);
        const std::string date = line.dateText();
        EXPECT_EQ(text(22, r, static_cast<int>(date.size())), date) << name;
        if (line.hasCycleLine) {
            EXPECT_EQ(text(25, r + 1, static_cast<int>(line.cycleLine.size())), line.cycleLine);
        }
        EXPECT_EQ(t.screen().at(78, r).character, line.leapMark ? 0xF6 : ' ') << name;
    }
    // The current calendar is converted last.
    Date islamic;
    SessionState probe = s;
    dayToDate(probe, Calendar::islamic, Jan1st2000, islamic.day, islamic.month, islamic.year);
    EXPECT_EQ(s.currentDate, islamic);
    // The Islamic calendar has variants: the hint sits in the gap of row 23.
    EXPECT_EQ(text(33, 23, 18), "TAB Change variant");
    EXPECT_EQ(colours(23, 33, 18), rep('n', 4) + rep('c', 14));
}

struct WeekdayCase {
    Day day;
    const char* row2;
    const char* row3;
};

class ResultWeekday : public ResultScreenTest, public ::testing::WithParamInterface<WeekdayCase> {};

TEST_P(ResultWeekday, RowsTwoAndThree) {
    show(GetParam().day);
    EXPECT_FALSE(enter());
    EXPECT_EQ(text(1, 2, 49),
              std::string(GetParam().row2) +
                  rep(' ', 49 - static_cast<int>(std::string(GetParam().row2).size())));
    EXPECT_EQ(text(1, 3, 50),
              std::string(GetParam().row3) +
                  rep(' ', 50 - static_cast<int>(std::string(GetParam().row3).size())));
}

INSTANTIATE_TEST_SUITE_P(Days, ResultWeekday,
                         ::testing::Values(WeekdayCase{0, "The entered date is a Monday",
                                                       "Its Julian Day Number is 0"},
                                           WeekdayCase{9999999, "The entered date is a Wednesday",
                                                       "Its Julian Day Number is 9999999"},
                                           WeekdayCase{Jan1st2000, "The entered date is a Saturday",
                                                       "Its Julian Day Number is 2451545"}));

TEST_F(ResultLayout, DayZeroShowsDashesWhereNoDateExists) {
    show(0);
    EXPECT_FALSE(enter());
    // Before the Hebrew epoch: a dash, no year length and no leap mark.
    EXPECT_EQ(row(10), "  Hebrew" + rep(' ', 13) + "   -" + rep(' ', 55));
    EXPECT_EQ(text(22, 7, 4), "24 N");  // 24 November 4714 BC
    EXPECT_EQ(text(22, 8, 10), " 1 January");
}

TEST_F(ResultLayout, DayNumberCurrentHasNoLineOfItsOwn) {
    show(Jan1st2000, Calendar::day_number);
    EXPECT_FALSE(enter());
    EXPECT_EQ(row(25), unitRow(" 1/10/100/1000/10000/100000 days later      "));
    EXPECT_EQ(colours(25), UnitRowColours);
    EXPECT_EQ(text(12, 3, 10), "Day Number");
    EXPECT_EQ(colours(3, 1, 33), rep('n', 11) + rep('H', 10) + rep('n', 12));
    for (int k = 0; k <= indexOf(Calendar::uighur); ++k) {
        const std::string name(calendarName(static_cast<Calendar>(k)));
        EXPECT_EQ(text(3, CalendarLinePositions[k].row, static_cast<int>(name.size())), name);
    }
    EXPECT_EQ(text(33, 23, 18), rep(' ', 18));  // a single variant: no hint
}

TEST_F(ResultLayout, UighurCurrentNamesYuanUnits) {
    show(Jan1st2000, Calendar::uighur);
    EXPECT_FALSE(enter());
    EXPECT_EQ(row(25), unitRow("day/week/month/year/10 years/1 yuan later   "));
    EXPECT_EQ(text(25, 18, 4), "Day ");
}

TEST_F(ResultLayout, DashLineInTheCurrentCalendarMakesTheDateInvalid) {
    show(347997, Calendar::hebrew);  // the day before 1 Tishri 1
    EXPECT_FALSE(enter());
    EXPECT_EQ(row(10), "  Hebrew" + rep(' ', 13) + "   -" + rep(' ', 55));
    EXPECT_EQ(colours(10, 3, 6), rep('H', 6));
    EXPECT_TRUE(s.dateInvalid);

    show(347998, Calendar::hebrew);
    EXPECT_FALSE(enter());
    EXPECT_EQ(text(22, 10, 27), " 1 Tishri [1] 1  Anno Mundi");
    EXPECT_FALSE(s.dateInvalid);
    EXPECT_EQ(s.currentDate, (Date{1, 1, 1}));
}

TEST_F(ResultLayout, TotalJumpNoteRightAligned) {
    show(Jan1st2000);
    s.totalJumpBase = Jan1st2000 + 30;
    EXPECT_FALSE(enter());
    EXPECT_EQ(text(38, 24, 43), "F6 Reset total jump   Total jump:      -30 ");
    EXPECT_EQ(colours(24, 38, 43), rep('n', 3) + rep('c', 31) + rep('n', 8) + "n");

    // The widest jumps still end at column 79.
    show(last_day);
    s.totalJumpBase = 0;
    EXPECT_FALSE(enter());
    EXPECT_EQ(text(38, 24, 43), "F6 Reset total jump   Total jump:  9999999 ");
    show(0);
    s.totalJumpBase = last_day;
    EXPECT_FALSE(enter());
    EXPECT_EQ(text(38, 24, 43), "F6 Reset total jump   Total jump: -9999999 ");
}

TEST_F(ResultLayout, NoTotalJumpWithoutABase) {
    show(Jan1st2000);
    s.totalJumpBase = -1;  // no date entered yet
    EXPECT_FALSE(enter());
    EXPECT_EQ(row(24), Row24);
}

TEST_F(ResultLayout, ToggleOffMonthNumbersAndAstronomicalCount) {
    show(0, Calendar::julian);
    s.showMonthNumbers = false;
    EXPECT_FALSE(enter());
    EXPECT_EQ(text(22, 8, 30), " 1 January 4713  before Christ");
    s.astronomicalCount = true;
    show(0, Calendar::julian);
    EXPECT_FALSE(enter());
    EXPECT_EQ(text(22, 8, 29), " 1 January -4712  Anno Domini");
}

}  // namespace
}  // namespace vesk::testing
