// What the form commits: the date, the day, the year rules and the yuan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"
#include "present/names.h"
#include "session/adapter.h"

namespace vesk {
namespace {

using testing::FormRun;
using testing::script;

// The day the engine gives for a date of kind under a variant.
Day engineDay(Calendar kind, int variant, Date date) {
    SessionState s = testing::startedSession();
    s.variantOf[kind] = static_cast<std::uint8_t>(variant);
    Day day = -1;
    dateToDay(s, kind, day, date.day, date.month, date.year);
    EXPECT_EQ(s.status, Status::valid) << date.day << "." << date.month << "." << date.year;
    return day;
}

struct CommitCase {
    const char* what;
    Calendar kind;
    int variant;
    std::vector<KeyPress> keys;
    Date committed;  // currentDate after the commit
    int handedYear;  // the year the engine was given
    int variantAfter;
};

void checkCommits(const std::vector<CommitCase>& cases) {
    for (const CommitCase& c : cases) {
        SCOPED_TRACE(c.what);
        FormRun f(c.kind, c.variant);
        ASSERT_TRUE(f.open(c.keys));
        EXPECT_EQ(f.s().screen, ShowResult);
        EXPECT_EQ(f.s().status, Status::valid);
        EXPECT_EQ(f.s().currentDate, c.committed);
        EXPECT_EQ(f.s().variantOf[c.kind], c.variantAfter);
        const Date handed{c.committed.day, c.committed.month, c.handedYear};
        EXPECT_EQ(f.s().currentDay, engineDay(c.kind, c.variantAfter, handed));
        EXPECT_EQ(f.s().totalJumpBase, f.s().currentDay);
        EXPECT_EQ(f.beeps(), 0);
    }
}

TEST(EntryCommitTest, KnownDays) {
    struct Case {
        Calendar kind;
        std::vector<KeyPress> keys;
        Day day;
    };
    const Case cases[] = {
        {Calendar::gregorian, script("1", KeyEnter, KeyEnter, "2000", KeyEnter), 2451545},
        {Calendar::gregorian, script("29", "2", "2000", KeyEnter), 2451604},
        {Calendar::gregorian, script("15", "10", "1582", KeyEnter), 2299161},
        {Calendar::julian, script("1", KeyEnter, KeyEnter, "2000", KeyEnter), 2451558},
        {Calendar::hebrew, script("1", KeyEnter, KeyEnter, "5784", KeyEnter), 2460204},
        {Calendar::day_number, script("2451545", KeyEnter), 2451545},
    };
    for (const Case& c : cases) {
        FormRun f(c.kind);
        ASSERT_TRUE(f.open(c.keys));
        EXPECT_EQ(f.s().currentDay, c.day) << calendarName(c.kind);
    }
}

TEST(EntryCommitTest, DayField) {
    checkCommits({
        {"4 alone",
         Calendar::gregorian,
         1,
         script("4", KeyEnter, "2000", KeyEnter),
         {4, 1, 2000},
         2000,
         1},
        {"1 then Enter",
         Calendar::gregorian,
         1,
         script("1", KeyEnter, KeyEnter, "2000", KeyEnter),
         {1, 1, 2000},
         2000,
         1},
        {"3 then 2 is ignored, then 1",
         Calendar::gregorian,
         1,
         script("321", KeyEnter, "2000", KeyEnter),
         {31, 1, 2000},
         2000,
         1},
        {"0 first is ignored",
         Calendar::gregorian,
         1,
         script("05", KeyEnter, "2000", KeyEnter),
         {5, 1, 2000},
         2000,
         1},
        {"2 then 9",
         Calendar::gregorian,
         1,
         script("29", KeyEnter, "2000", KeyEnter),
         {29, 1, 2000},
         2000,
         1},
        {"1 then 0",
         Calendar::gregorian,
         1,
         script("10", KeyEnter, "2000", KeyEnter),
         {10, 1, 2000},
         2000,
         1},
        {"corrected after coming back from the month",
         Calendar::gregorian,
         1,
         script("4", KeyBackspace, KeyBackspace, "12", KeyEnter, "2000", KeyEnter),
         {12, 1, 2000},
         2000,
         1},
    });
}

TEST(EntryCommitTest, MonthField) {
    auto withMonth = [](auto... monthKeys) { return script("5", monthKeys..., "2000", KeyEnter); };
    checkCommits({
        {"1 3 keeps the 1 pending, 2 gives 12",
         Calendar::gregorian,
         1,
         withMonth("132"),
         {5, 12, 2000},
         2000,
         1},
        {"1 0 gives 10", Calendar::gregorian, 1, withMonth("10"), {5, 10, 2000}, 2000, 1},
        {"0 alone is ignored", Calendar::gregorian, 1, withMonth("07"), {5, 7, 2000}, 2000, 1},
        {"Enter on a pending 1 gives 1",
         Calendar::gregorian,
         1,
         withMonth(KeyDown, "1", KeyEnter),
         {5, 1, 2000},
         2000,
         1},
        {"J steps June", Calendar::gregorian, 1, withMonth("J", KeyEnter), {5, 6, 2000}, 2000, 1},
        {"J J steps July",
         Calendar::gregorian,
         1,
         withMonth("JJ", KeyEnter),
         {5, 7, 2000},
         2000,
         1},
        {"J J J is back at January",
         Calendar::gregorian,
         1,
         withMonth("jJj", KeyEnter),
         {5, 1, 2000},
         2000,
         1},
        {"a letter no month has",
         Calendar::gregorian,
         1,
         withMonth("Q", KeyEnter),
         {5, 1, 2000},
         2000,
         1},
        {"Up on the first is the last",
         Calendar::gregorian,
         1,
         withMonth(KeyUp, KeyEnter),
         {5, 12, 2000},
         2000,
         1},
        {"Down on the last is the first",
         Calendar::gregorian,
         1,
         withMonth(KeyUp, KeyDown, KeyDown, KeyEnter),
         {5, 2, 2000},
         2000,
         1},
        {"Up drops a pending 1",
         Calendar::gregorian,
         1,
         withMonth("1", KeyUp, KeyEnter),
         {5, 12, 2000},
         2000,
         1},
        {"a letter keeps a pending 1",
         Calendar::gregorian,
         1,
         withMonth("1", "F", "1"),
         {5, 11, 2000},
         2000,
         1},
        {"Backspace drops a pending 1",
         Calendar::gregorian,
         1,
         withMonth("1", KeyBackspace, "5"),
         {5, 5, 2000},
         2000,
         1},
        {"Hebrew number 13 is Ve-Adar",
         Calendar::hebrew,
         1,
         script("5", "13", "5784", KeyEnter),
         {5, 7, 5784},
         5784,
         1},
        {"Hebrew number 7 is Nisan",
         Calendar::hebrew,
         1,
         script("5", "7", "5784", KeyEnter),
         {5, 8, 5784},
         5784,
         1},
        {"Hebrew Up from Tishri is Ellul",
         Calendar::hebrew,
         1,
         script("5", KeyUp, KeyEnter, "5784", KeyEnter),
         {5, 13, 5784},
         5784,
         1},
        {"Persian early: number 9 is Adhar",
         Calendar::persian,
         2,
         script("5", "9", "100", KeyEnter),
         {5, 10, 100},
         100,
         2},
        {"Persian early: A A A is Adhar",
         Calendar::persian,
         2,
         script("5", "AAA", KeyEnter, "100", KeyEnter),
         {5, 10, 100},
         100,
         2},
        {"Persian late: A A A is Andarjah",
         Calendar::persian,
         1,
         script("5", "AAA", KeyEnter, "100", KeyEnter),
         {5, 13, 100},
         100,
         1},
        {"Byzantine Aylul first: number 1 is Aylul",
         Calendar::byzantine,
         2,
         script("5", KeyEnter, "1000", KeyEnter),
         {5, 1, 1000},
         1000,
         2},
    });
}

TEST(EntryCommitTest, YearSignAndEra) {
    auto withYear = [](auto... yearKeys) { return script("15", "3", yearKeys..., KeyEnter); };
    checkCommits({
        {"minus then 5", Calendar::gregorian, 1, withYear("-5"), {15, 3, -5}, -5, 1},
        {"5 then minus is before the era",
         Calendar::gregorian,
         1,
         withYear("5-"),
         {15, 3, -4},
         -4,
         1},
        {"1 before the era is year 0", Calendar::gregorian, 1, withYear("1-"), {15, 3, 0}, 0, 1},
        {"minus twice after a digit", Calendar::gregorian, 1, withYear("5--"), {15, 3, 5}, 5, 1},
        {"0 alone", Calendar::gregorian, 1, withYear("0"), {15, 3, 0}, 0, 1},
        {"minus 0", Calendar::gregorian, 1, withYear("-0"), {15, 3, 0}, 0, 1},
        {"no year 0 before the era", Calendar::gregorian, 1, withYear("0-"), {15, 3, 0}, 0, 1},
        {"a minus sign blocks before the era",
         Calendar::gregorian,
         1,
         withYear("-5-"),
         {15, 3, -5},
         -5,
         1},
        {"before the era wins over the minus sign",
         Calendar::gregorian,
         1,
         withYear("5-", KeyBackspace, "-5"),
         {15, 3, -4},
         -4,
         1},
        {"0 is ignored before the era with no digits",
         Calendar::gregorian,
         1,
         withYear("5-", KeyBackspace, "03"),
         {15, 3, -2},
         -2,
         1},
        {"Backspace takes the minus sign away",
         Calendar::gregorian,
         1,
         withYear("-", KeyBackspace, "5"),
         {15, 3, 5},
         5,
         1},
        {"leading zeros", Calendar::gregorian, 1, withYear("005"), {15, 3, 5}, 5, 1},
        {"after a lone 0 no other digit", Calendar::gregorian, 1, withYear("05"), {15, 3, 0}, 0, 1},
        {"four digits at most", Calendar::gregorian, 1, withYear("12345"), {15, 3, 1234}, 1234, 1},
        {"Julian Spanish era before the era",
         Calendar::julian,
         2,
         withYear("5-"),
         {15, 3, -4},
         -4,
         2},
        {"Uighur minus only before the first digit",
         Calendar::uighur,
         1,
         withYear("5-"),
         {15, 3, 5},
         5,
         1},
        {"Uighur minus sign", Calendar::uighur, 1, withYear("-5"), {15, 3, -5}, -5, 1},
    });
}

TEST(EntryCommitTest, UighurYuanIsAddedForTheConversionOnly) {
    checkCommits({
        {"first yuan",
         Calendar::uighur,
         1,
         script("5", KeyEnter, "22", KeyEnter),
         {5, 1, 22},
         22,
         1},
        {"second yuan",
         Calendar::uighur,
         1,
         script("5", KeyEnter, "22+", KeyEnter),
         {5, 1, 22},
         82,
         1},
        {"third yuan, chosen before the digits",
         Calendar::uighur,
         1,
         script("5", KeyEnter, "++22", KeyEnter),
         {5, 1, 22},
         142,
         1},
        {"round to the first",
         Calendar::uighur,
         2,
         script("5", KeyEnter, "+2+2+", KeyEnter),
         {5, 1, 22},
         22,
         2},
        {"plus does nothing elsewhere",
         Calendar::gregorian,
         1,
         script("5", KeyEnter, "+22+", KeyEnter),
         {5, 1, 22},
         22,
         1},
    });
    // The yuan starts again from the first each time the form opens.
    FormRun f(Calendar::uighur);
    f.s().yuan = 3;
    ASSERT_TRUE(f.open(script("5", KeyEnter, "22", KeyEnter)));
    EXPECT_EQ(f.s().yuan, 1);
    EXPECT_EQ(f.s().currentDay, engineDay(Calendar::uighur, 1, {5, 1, 22}));
}

TEST(EntryCommitTest, TabKeepsTheChosenMonthByName) {
    checkCommits({
        {"Byzantine month field: Tishrin I becomes month 2",
         Calendar::byzantine,
         1,
         script("5", KeyTab, KeyEnter, "1000", KeyEnter),
         {5, 2, 1000},
         1000,
         2},
        {"Byzantine year field: Aylul becomes month 12",
         Calendar::byzantine,
         2,
         script("5", KeyEnter, "1000", KeyTab, KeyEnter),
         {5, 12, 1000},
         1000,
         1},
        {"Persian year field: Andarjah becomes month 9",
         Calendar::persian,
         1,
         script("5", "13", "100", KeyTab, KeyEnter),
         {5, 9, 100},
         100,
         2},
        {"Persian Shift-Tab from the first variant",
         Calendar::persian,
         1,
         script("5", "13", "100", KeyShiftTab, KeyEnter),
         {5, 9, 100},
         100,
         3},
        {"Persian back to the late variant",
         Calendar::persian,
         3,
         script("5", "13", "100", KeyTab, KeyEnter),
         {5, 13, 100},
         100,
         1},
        {"Persian Adhar in the month list",
         Calendar::persian,
         1,
         script("5", "9", KeyBackspace, KeyTab, KeyEnter, "100", KeyEnter),
         {5, 10, 100},
         100,
         2},
        {"Tab in the day field",
         Calendar::egyptian,
         1,
         script("1", KeyTab, KeyTab, "5", KeyEnter, "100", KeyEnter),
         {15, 1, 100},
         100,
         3},
        {"one variant only: Tab is ignored",
         Calendar::gregorian,
         1,
         script("5", KeyTab, KeyEnter, "2000", KeyShiftTab, KeyEnter),
         {5, 1, 2000},
         2000,
         1},
    });
}

TEST(EntryCommitTest, MonthOfAnotherCalendarIsNeverUsed) {
    for (Calendar kind :
         {Calendar::gregorian, Calendar::byzantine, Calendar::persian, Calendar::uighur}) {
        FormRun f(kind);
        f.s().currentDate = {31, 13, 7};
        ASSERT_TRUE(f.open(script("5", KeyTab, KeyEnter, "100", KeyEnter)));
        EXPECT_EQ(f.s().currentDate.day, 5);
        EXPECT_GE(f.s().currentDate.month, 1);
        EXPECT_LE(f.s().currentDate.month, month_positions(kind));
    }
}

TEST(EntryCommitTest, DayNumberField) {
    struct Case {
        std::vector<KeyPress> keys;
        Day day;
    };
    const Case cases[] = {
        {script("0", KeyEnter), 0},
        {script("05", KeyEnter), 0},
        {script("12345678", KeyEnter), 1234567},
        {script("9999999", KeyEnter), 9999999},
        {script("12", KeyBackspace, "3", KeyEnter), 13},
        {script(KeyEnter, KeyBackspace, "7", KeyEnter), 7},
        {script("0", KeyBackspace, "8", KeyEnter), 8},
    };
    for (const Case& c : cases) {
        FormRun f(Calendar::day_number);
        f.s().currentDate = {9, 9, 9};
        ASSERT_TRUE(f.open(c.keys));
        EXPECT_EQ(f.s().screen, ShowResult);
        EXPECT_EQ(f.s().status, Status::valid);
        EXPECT_EQ(f.s().currentDay, c.day);
        EXPECT_EQ(f.s().totalJumpBase, c.day);
        EXPECT_EQ(f.s().currentDate, (Date{9, 9, 9}));
    }
}

TEST(EntryCommitTest, OnlyTheFirstAcceptedDaySetsTheTotalJumpBase) {
    FormRun f(Calendar::gregorian);
    EXPECT_EQ(f.s().totalJumpBase, -1);
    ASSERT_TRUE(f.open(script("1", KeyEnter, KeyEnter, "2000", KeyEnter)));
    EXPECT_EQ(f.s().totalJumpBase, 2451545);
    f.s().currentCalendar = Calendar::day_number;
    ASSERT_TRUE(f.open(script("5", KeyEnter)));
    EXPECT_EQ(f.s().currentDay, 5);
    EXPECT_EQ(f.s().totalJumpBase, 2451545);
}

TEST(EntryCommitTest, LeavingTheForm) {
    struct Case {
        const char* what;
        Calendar kind;
        std::vector<KeyPress> keys;
        ScreenState screen;
    };
    const Case cases[] = {
        {"F1 in the day field", Calendar::gregorian, script("1", KeyF1), ChooseCalendar},
        {"F1 in the month field", Calendar::julian, script("5", KeyTab, KeyF1), ChooseCalendar},
        {"F10 in the month field", Calendar::gregorian, script("5", "1", KeyF10), Quit},
        {"F10 in the year field", Calendar::hebrew, script("5", KeyEnter, "57", KeyF10), Quit},
        {"Esc in the year field", Calendar::uighur, script("5", KeyEnter, "5", KeyEsc), -EnterDate},
        {"Esc in the Day Number field", Calendar::day_number, script("12", KeyEsc), -EnterDate},
        {"F10 in the Day Number field", Calendar::day_number, script(KeyF10), Quit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormRun f(c.kind);
        f.s().currentDay = 77;
        ASSERT_TRUE(f.open(c.keys));
        EXPECT_EQ(f.s().screen, c.screen);
        EXPECT_EQ(f.s().currentDay, 77);
        EXPECT_EQ(f.s().totalJumpBase, -1);
        EXPECT_FALSE(f.session.console.buffer().cursorVisible());
    }
    // A variant chosen on the form stays chosen.
    FormRun f(Calendar::julian);
    ASSERT_TRUE(f.open(script("5", KeyTab, KeyF1)));
    EXPECT_EQ(f.s().variantOf[Calendar::julian], 2);
}

TEST(EntryCommitTest, WholeProgramFromTheTitleScreen) {
    ScriptedSession session;
    // Title, Uighur from the selection, a date of the second yuan.
    session.run(script(KeyEnter, "u", "5", KeyEnter, "22+", KeyEnter));
    SessionState& s = session.s;
    ASSERT_FALSE(session.programEnded);
    EXPECT_EQ(s.screen, ShowResult);
    EXPECT_EQ(s.currentCalendar, Calendar::uighur);
    EXPECT_EQ(s.currentDay, engineDay(Calendar::uighur, 1, {5, 1, 82}));
    const Day first = s.currentDay;
    EXPECT_EQ(s.totalJumpBase, first);
    EXPECT_EQ(s.yuan, 2);
    // F2 opens the form again: the yuan starts from the first, the total
    // jump keeps its first day.
    session.run(script(KeyF2, "5", KeyEnter, "22", KeyEnter));
    EXPECT_EQ(s.screen, ShowResult);
    EXPECT_EQ(s.yuan, 1);
    EXPECT_EQ(s.currentDay, engineDay(Calendar::uighur, 1, {5, 1, 22}));
    EXPECT_EQ(s.totalJumpBase, first);
    // Esc on the form ends the program.
    session.run(script(KeyF2, KeyEsc));
    EXPECT_TRUE(session.programEnded);
    EXPECT_EQ(s.screen, -EnterDate);
    EXPECT_EQ(session.terminal.beeps(), 0);
}

}  // namespace
}  // namespace vesk
