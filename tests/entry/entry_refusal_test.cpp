// A refused date: the message, the key, the form back with everything kept,
// and the corrected date committing afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"
#include "present/names.h"
#include "session/adapter.h"

namespace vesk {
namespace {

using testing::cellsHave;
using testing::FormRun;
using testing::NormalAttr;
using testing::padRight;
using testing::Script;
using testing::script;

Status engineStatus(Calendar kind, Date date, Day* day = nullptr) {
    SessionState s = testing::startedSession();
    Day d = -1;
    dateToDay(s, kind, d, date.day, date.month, date.year);
    if (day) *day = d;
    return s.status;
}

// The first year from `from` on where the date d.m has the given status.
int yearWith(Calendar kind, int d, int m, Status status, int from) {
    for (int y = from; y < from + 400; ++y)
        if (engineStatus(kind, {d, m, y}) == status) return y;
    ADD_FAILURE() << "no year with status " << static_cast<int>(status);
    return from;
}

std::string yearKeys(int year) {
    return std::to_string(year);
}

// Row 5, columns 1 to 33: after the commit the year is followed by blanks;
// once the form is drawn again, by its dots.
struct EntryLine {
    std::string day, month, sign, year;
    std::string committed() const { return line(' '); }
    std::string redrawn() const { return line('.'); }
    std::string line(char fill) const {
        std::string y = year;
        y.append(4 - y.size(), fill);
        return padRight(day, 5) + padRight(month, 18) + "  " + (sign.empty() ? " " : sign) + y +
               "   ";
    }
};
std::vector<KeyPress> backspaces(int n) {
    return std::vector<KeyPress>(n, KeyBackspace);
}

struct RefusalCase {
    const char* what;
    Calendar kind;
    int variant;
    std::vector<KeyPress> keys;  // up to and with the Enter that commits
    Status status;
    std::string firstRow;
    std::string secondRow;  // row 10 from column 12, or empty
    EntryLine entryLine;
    std::vector<KeyPress> correction;
    Date corrected;  // currentDate once the correction is accepted
};

void checkRefusal(const RefusalCase& c) {
    SCOPED_TRACE(c.what);
    FormRun f(c.kind, c.variant);
    f.s().currentDay = 77;
    Script sc;
    sc.add(c.keys);
    const auto refused = sc.mark();
    const auto back = sc.add(keyFor('x')).mark();
    sc.keys.insert(sc.keys.end(), c.correction.begin(), c.correction.end());
    ASSERT_TRUE(f.open(sc));

    // The message, rows 1 to 7 of the form kept above it.
    const ScreenBuffer& m = f.at(refused);
    const SessionState& s = f.stateAt(refused);
    EXPECT_EQ(s.status, c.status);
    EXPECT_EQ(s.screen, EnterDate);
    EXPECT_EQ(s.currentDay, 77);
    EXPECT_EQ(s.totalJumpBase, -1);
    EXPECT_EQ(m.text(1, 5, 33), c.entryLine.committed());
    EXPECT_EQ(m.rowText(8), std::string(80, ' '));
    EXPECT_EQ(m.rowText(9), padRight(c.firstRow, 80));
    EXPECT_EQ(m.rowText(10), padRight(c.secondRow.empty() ? "" : Blanks(11) + c.secondRow, 80));
    for (int r = 11; r <= 25; ++r) {
        if (r == 17) continue;
        EXPECT_EQ(m.rowText(r), std::string(80, ' ')) << r;
    }
    EXPECT_EQ(m.rowText(17), padRight(Blanks(29) + "Press any key to continue.", 80));
    for (int r = 8; r <= 25; ++r)
        EXPECT_TRUE(cellsHave(m, 1, r, 80, NormalAttr)) << r;

    // After the key: the whole form again, in the year field, all kept.
    const ScreenBuffer& b = f.at(back);
    EXPECT_EQ(b.text(1, 5, 33), c.entryLine.redrawn());
    EXPECT_EQ(b.rowText(8), padRight("Enter the year (a number between -9999 and 9999)", 80));
    EXPECT_EQ(b.rowText(9), std::string(80, ' '));
    EXPECT_EQ(b.rowText(17), std::string(80, ' '));
    EXPECT_EQ(b.rowText(18), padRight("Press <ENTER> to confirm your choice", 80));
    EXPECT_EQ(b.text(1, 25, 16), "F1  New calendar");
    EXPECT_TRUE(b.cursorVisible());
    EXPECT_EQ(b.cursorRow, 5);
    EXPECT_EQ(b.cursorColumn, 27 + static_cast<int>(c.entryLine.year.size()));

    // The corrected date commits.
    EXPECT_EQ(f.s().screen, ShowResult);
    EXPECT_EQ(f.s().status, Status::valid);
    EXPECT_EQ(f.s().currentDate, c.corrected);
    EXPECT_EQ(f.s().totalJumpBase, f.s().currentDay);
    EXPECT_EQ(f.beeps(), 0);
}

TEST(EntryRefusalTest, GregorianAndJulian) {
    const RefusalCase cases[] = {
        {"30 February",
         Calendar::gregorian,
         1,
         script("30", "2", "2001", KeyEnter),
         Status::day_beyond_month,
         "ERROR !!   The month February has only 28 days.",
         "",
         {"30", "February", "", "2001"},
         // Back through year, month and day; the new day starts on month 1.
         script(backspaces(4), KeyBackspace, KeyBackspace, KeyBackspace, "1", KeyEnter, "2001",
                KeyEnter),
         {31, 1, 2001}},
        {"29 February of a common year",
         Calendar::gregorian,
         1,
         script("29", "2", "2001", KeyEnter),
         Status::not_leap_year,
         "ERROR !!   Since this is not a leap year,",
         "the month February has only 28 days",
         {"29", "February", "", "2001"},
         script(KeyBackspace, "0", KeyEnter),
         {29, 2, 2000}},
        {"31 April",
         Calendar::julian,
         1,
         script("31", "4", "1000", KeyEnter),
         Status::day_beyond_month,
         "ERROR !!   The month April has only 30 days.",
         "",
         {"31", "April", "", "1000"},
         script(backspaces(4), KeyBackspace, KeyUp, KeyEnter, "1000", KeyEnter),
         {31, 3, 1000}},
        {"before day 0",
         Calendar::gregorian,
         1,
         script("1", KeyEnter, KeyEnter, "-4713", KeyEnter),
         Status::too_early,
         "ERROR !!   This date is too early.",
         "",
         {"1", "January", "-", "4713"},
         script(KeyBackspace, "2", KeyEnter),
         {1, 1, -4712}},
        {"before the era kept",
         Calendar::gregorian,
         1,
         script("1", KeyEnter, KeyEnter, "4714-", KeyEnter),
         Status::too_early,
         "ERROR !!   This date is too early.",
         "",
         {"1", "January", "", "4714"},
         script(KeyBackspace, "3", KeyEnter),
         {1, 1, -4712}},
    };
    for (const RefusalCase& c : cases)
        checkRefusal(c);
}

TEST(EntryRefusalTest, Hebrew) {
    const int shortHeshvan = yearWith(Calendar::hebrew, 30, 2, Status::heshvan_short, 5700);
    const int longHeshvan = yearWith(Calendar::hebrew, 30, 2, Status::valid, 5700);
    const int shortKislev = yearWith(Calendar::hebrew, 30, 3, Status::kislev_short, 5700);
    const int longKislev = yearWith(Calendar::hebrew, 30, 3, Status::valid, 5700);
    const RefusalCase cases[] = {
        {"Ve-Adar in a common year",
         Calendar::hebrew,
         1,
         script("1", KeyEnter, "13", "5783", KeyEnter),
         Status::month_absent,
         "ERROR !!   Since this year is not a leap year,",
         "the month Ve-Adar does not occur.",
         {"1", "Ve-Adar", "", "5783"},
         script(KeyBackspace, "4", KeyEnter),
         {1, 7, 5784}},
        {"30 Marheshwan",
         Calendar::hebrew,
         1,
         script("30", "2", yearKeys(shortHeshvan), KeyEnter),
         Status::heshvan_short,
         "ERROR !!   In this year the month Heshvan has only 29 days.",
         "",
         {"30", "Marheshwan", "", yearKeys(shortHeshvan)},
         script(backspaces(4), yearKeys(longHeshvan), KeyEnter),
         {30, 2, longHeshvan}},
        {"30 Kislew",
         Calendar::hebrew,
         1,
         script("30", "3", yearKeys(shortKislev), KeyEnter),
         Status::kislev_short,
         "ERROR !!   In this year the month Kislev has only 29 days.",
         "",
         {"30", "Kislew", "", yearKeys(shortKislev)},
         script(backspaces(4), yearKeys(longKislev), KeyEnter),
         {30, 3, longKislev}},
    };
    for (const RefusalCase& c : cases)
        checkRefusal(c);
}

TEST(EntryRefusalTest, EpagomenalDays) {
    const int common = yearWith(Calendar::coptic, 6, 13, Status::not_leap_year, 1700);
    const int leap = yearWith(Calendar::coptic, 6, 13, Status::valid, 1700);
    const RefusalCase cases[] = {
        {"sixth day of Nisa",
         Calendar::coptic,
         1,
         script("6", "13", yearKeys(common), KeyEnter),
         Status::not_leap_year,
         "ERROR !!   Since this is not a leap year,",
         "the month Nisa has only 5 days",
         {"6", "Nisa", "", yearKeys(common)},
         script(backspaces(4), yearKeys(leap), KeyEnter),
         {6, 13, leap}},
        // Andarjah is month 9 in this variant, and named so in the message.
        {"sixth day of Andarjah",
         Calendar::persian,
         2,
         script("6", "13", "300", KeyEnter),
         Status::day_beyond_month,
         "ERROR !!   The month Andarjah has only 5 days.",
         "",
         {"6", "Andarjah", "", "300"},
         script(backspaces(3), KeyBackspace, KeyBackspace, KeyBackspace, "5", "13", "300",
                KeyEnter),
         {5, 9, 300}},
    };
    for (const RefusalCase& c : cases)
        checkRefusal(c);
}

TEST(EntryRefusalTest, Uighur) {
    // A month with 29 days in one year and 30 in another, and a year without
    // its leap month.
    int shortYear = 0, longYear = 0, month = 0;
    for (int m = 1; m <= 12 && !month; ++m) {
        for (int y = 1000; y < 1030; ++y) {
            const Status st = engineStatus(Calendar::uighur, {30, m, y});
            if (st == Status::month_of_29_days && !shortYear) shortYear = y;
            if (st == Status::valid && !longYear) longYear = y;
        }
        if (shortYear && longYear) {
            month = m;
        } else {
            shortYear = longYear = 0;
        }
    }
    ASSERT_NE(month, 0);
    const int commonYear = yearWith(Calendar::uighur, 1, 13, Status::month_absent, 1000);
    const int leapYear = yearWith(Calendar::uighur, 1, 13, Status::valid, 1000);
    SessionState names = testing::startedSession();
    const std::string name(monthName(names, Calendar::uighur, month));
    const RefusalCase cases[] = {
        {"30 of a month of 29 days",
         Calendar::uighur,
         1,
         script("30", std::to_string(month), month == 1 ? script(KeyEnter) : script(),
                yearKeys(shortYear), KeyEnter),
         Status::month_of_29_days,
         "ERROR !!   In this year the month " + name + " has only 29 days.",
         "",
         {"30", name, "", yearKeys(shortYear)},
         script(backspaces(4), yearKeys(longYear), KeyEnter),
         {30, month, longYear}},
        {"Shun in a year without a leap month",
         Calendar::uighur,
         1,
         script("1", KeyEnter, "13", yearKeys(commonYear), KeyEnter),
         Status::month_absent,
         "ERROR !!   Since this year is not a leap year,",
         "the month Shun does not occur.",
         {"1", "Shun", "", yearKeys(commonYear)},
         script(backspaces(4), yearKeys(leapYear), KeyEnter),
         {1, 13, leapYear}},
    };
    for (const RefusalCase& c : cases)
        checkRefusal(c);
}

TEST(EntryRefusalTest, YuanIsKeptThroughARefusal) {
    // A year of the second yuan without a leap month: refused, then month 1
    // of the same year converts with the yuan still added.
    int year = 0;
    for (int t = 1; t < 60 && !year; ++t)
        if (engineStatus(Calendar::uighur, {1, 13, t + 60}) == Status::month_absent) year = t;
    ASSERT_NE(year, 0);
    const std::string typed = std::to_string(year);
    FormRun f(Calendar::uighur);
    Script sc;
    sc.add("1", KeyEnter, "13", typed, "+", KeyEnter);
    const auto refused = sc.mark();
    const auto back = sc.add(" ").mark();
    sc.add(backspaces(static_cast<int>(typed.size())), KeyBackspace, KeyDown, KeyEnter, typed,
           KeyEnter);
    ASSERT_TRUE(f.open(sc));
    EXPECT_EQ(f.stateAt(refused).status, Status::month_absent);
    EXPECT_EQ(f.stateAt(refused).currentDate, (Date{1, 13, year}));
    EXPECT_EQ(f.at(back).text(34, 5, 28), padRight("Zhongyuan  (al-Tusi)", 28));
    EXPECT_EQ(f.s().currentDate, (Date{1, 1, year}));
    Day day = -1;
    ASSERT_EQ(engineStatus(Calendar::uighur, {1, 1, year + 60}, &day), Status::valid);
    EXPECT_EQ(f.s().currentDay, day);
}

}  // namespace
}  // namespace vesk
