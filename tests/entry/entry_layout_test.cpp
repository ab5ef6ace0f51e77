// What the form shows: texts, colours and the cursor, field by field.
#include <gtest/gtest.h>

#include "form_fixture.h"

namespace vesk {
namespace {

using testing::cellsHave;
using testing::FormRun;
using testing::HighlightAttr;
using testing::KeyTextAttr;
using testing::NormalAttr;
using testing::padRight;
using testing::Script;
using testing::script;

const std::string DayHelp = "Enter the day of the month (a number between 1 and 31)";
const std::string MonthHelp1 = "Enter the month using the arrow keys, or by typing    ";
const std::string MonthHelp2 = "the month number or initial letter of a month name    ";
const std::string YearHelp = padRight("Enter the year (a number between -9999 and 9999)", 54);

TEST(EntryLayoutTest, GregorianFormOnOpening) {
    FormRun f(Calendar::gregorian);
    f.open(std::vector<KeyPress>{});
    EXPECT_EQ(f.row(1), std::string(80, ' '));
    EXPECT_EQ(f.row(2), padRight("Enter a date in the Gregorian calendar:", 80));
    EXPECT_EQ(f.row(5), padRight("..   ..................   ....   Anno Domini", 80));
    EXPECT_EQ(f.row(8), padRight(DayHelp, 80));
    EXPECT_EQ(f.row(9), std::string(80, ' '));
    EXPECT_EQ(f.row(13), std::string(80, ' '));
    EXPECT_EQ(f.row(18), padRight("Press <ENTER> to confirm your choice", 80));
    EXPECT_EQ(f.row(19), padRight("Press <BACK SPACE> for corrections", 80));
    // One variant only: no TAB hint.
    EXPECT_EQ(f.row(25), padRight("F1  New calendar", 66) + "ESC/F10  Quit ");
    EXPECT_TRUE(cellsHave(f.now(), 1, 25, 4, NormalAttr));
    EXPECT_TRUE(cellsHave(f.now(), 5, 25, 12, KeyTextAttr));
    EXPECT_TRUE(cellsHave(f.now(), 67, 25, 3, NormalAttr));
    EXPECT_TRUE(cellsHave(f.now(), 70, 25, 1, KeyTextAttr));
    EXPECT_TRUE(cellsHave(f.now(), 71, 25, 5, NormalAttr));
    EXPECT_TRUE(cellsHave(f.now(), 76, 25, 4, KeyTextAttr));
    for (int r = 1; r <= 24; ++r)
        EXPECT_TRUE(cellsHave(f.now(), 1, r, 80, NormalAttr)) << r;
    EXPECT_TRUE(f.now().cursorVisible());
    EXPECT_EQ(f.now().cursorColumn, 1);
    EXPECT_EQ(f.now().cursorRow, 5);
}

TEST(EntryLayoutTest, TabHintOnlyWithVariants) {
    FormRun f(Calendar::julian);
    f.open(std::vector<KeyPress>{});
    EXPECT_EQ(f.text(33, 25, 28), "TAB  Change calendar variant");
    EXPECT_TRUE(cellsHave(f.now(), 33, 25, 4, NormalAttr));
    EXPECT_TRUE(cellsHave(f.now(), 37, 25, 24, KeyTextAttr));
}

TEST(EntryLayoutTest, EraFieldOfEachCalendar) {
    struct Case {
        Calendar kind;
        int variant;
        const char* era;  // row 5 from column 34, 28 columns
    };
    const Case cases[] = {
        {Calendar::julian, 2, "Spanish era"},
        {Calendar::byzantine, 1, "Alexander (Tishrin I)"},
        {Calendar::islamic, 4, "Hijra (civil, 15)"},
        {Calendar::uighur, 1, "Shangyuan  (al-Tusi)"},
        {Calendar::uighur, 2, "Shangyuan  (al-Kashi)"},
    };
    for (const Case& c : cases) {
        FormRun f(c.kind, c.variant);
        f.open(std::vector<KeyPress>{});
        EXPECT_EQ(f.text(34, 5, 28), padRight(c.era, 28)) << c.era;
        EXPECT_EQ(f.text(1, 5, 33), "..   ..................   ....   ");
    }
}

TEST(EntryLayoutTest, DayNumberForm) {
    FormRun f(Calendar::day_number);
    f.open(script("12"));
    EXPECT_EQ(f.row(2), padRight("Enter the Julian Day Number:", 80));
    EXPECT_EQ(f.row(5), padRight("12.....", 80));
    EXPECT_EQ(f.row(8), padRight("Enter a number between 0 and 9999999", 80));
    EXPECT_EQ(f.text(33, 25, 4), "    ");
    EXPECT_TRUE(f.now().cursorVisible());
    EXPECT_EQ(f.now().cursorColumn, 3);
}

TEST(EntryLayoutTest, MonthFieldShowsTheListWithTheChosenMonthMarked) {
    FormRun f(Calendar::gregorian);
    f.open(script("4", KeyDown));
    EXPECT_EQ(f.text(1, 5, 33), "4    ..................   ....   ");
    // The help lines are 54 columns; the list stands from column 60.
    EXPECT_EQ(f.text(1, 8, 59), padRight(MonthHelp1, 59));
    EXPECT_EQ(f.text(1, 9, 59), padRight(MonthHelp2, 59));
    EXPECT_EQ(f.text(60, 2, 21), padRight("Months:", 21));
    EXPECT_EQ(f.text(60, 3, 21), std::string(21, ' '));
    EXPECT_EQ(f.text(60, 4, 21), padRight(" 1 January", 21));
    EXPECT_EQ(f.text(60, 5, 21), padRight(" 2 February", 21));
    EXPECT_EQ(f.text(60, 15, 21), padRight("12 December", 21));
    EXPECT_EQ(f.text(60, 16, 21), std::string(21, ' '));
    EXPECT_TRUE(cellsHave(f.now(), 60, 4, 21, NormalAttr));
    EXPECT_TRUE(cellsHave(f.now(), 60, 5, 21, HighlightAttr));
    EXPECT_TRUE(cellsHave(f.now(), 60, 6, 21, NormalAttr));
    EXPECT_FALSE(f.now().cursorVisible());
}

TEST(EntryLayoutTest, HebrewListShowsTheShownNumbers) {
    FormRun f(Calendar::hebrew);
    f.open(script("4"));
    EXPECT_EQ(f.text(60, 9, 15), padRight(" 6 Adar", 15));
    EXPECT_EQ(f.text(60, 10, 15), padRight("13 Ve-Adar", 15));
    EXPECT_EQ(f.text(60, 11, 15), padRight(" 7 Nisan", 15));
    EXPECT_EQ(f.text(60, 16, 15), padRight("12 Ellul", 15));
    EXPECT_TRUE(cellsHave(f.now(), 60, 4, 21, HighlightAttr));
}

TEST(EntryLayoutTest, PendingOneShowsTheCursorAfterIt) {
    FormRun f(Calendar::gregorian);
    Script sc;
    const auto pending = sc.add("4", "1").mark();
    const auto letter = sc.add("F").mark();
    const auto up = sc.add(KeyUp).mark();
    f.open(sc);
    const ScreenBuffer& p = f.at(pending);
    EXPECT_EQ(p.text(6, 5, 18), "1.................");
    EXPECT_TRUE(p.cursorVisible());
    EXPECT_EQ(p.cursorColumn, 7);
    EXPECT_EQ(p.cursorRow, 5);
    EXPECT_TRUE(cellsHave(p, 60, 4, 21, NormalAttr));  // unmarked while pending
    // A letter marks another month; the 1 stays pending, the cursor after it.
    const ScreenBuffer& l = f.at(letter);
    EXPECT_EQ(l.text(6, 5, 2), "1.");
    EXPECT_TRUE(cellsHave(l, 60, 5, 21, HighlightAttr));
    EXPECT_TRUE(l.cursorVisible());
    EXPECT_EQ(l.cursorColumn, 7);
    EXPECT_EQ(l.cursorRow, 5);
    // Up drops the pending 1 and hides the cursor.
    const ScreenBuffer& u = f.at(up);
    EXPECT_EQ(u.text(6, 5, 2), "..");
    EXPECT_FALSE(u.cursorVisible());
    EXPECT_TRUE(cellsHave(u, 60, 4, 21, HighlightAttr));
    EXPECT_TRUE(cellsHave(u, 60, 5, 21, NormalAttr));
}

TEST(EntryLayoutTest, YearFieldShowsMonthNameAndYearHelp) {
    FormRun f(Calendar::gregorian);
    f.open(script("15", "3", "20"));
    EXPECT_EQ(f.text(1, 5, 33), "15   March                20..   ");
    EXPECT_EQ(f.row(8), padRight(YearHelp, 80));
    EXPECT_EQ(f.row(9), std::string(80, ' '));
    EXPECT_EQ(f.row(13), padRight("Use the minus sign (-) to change between ", 80));
    EXPECT_EQ(f.row(14), padRight("  years before and after the epoch. Begin", 80));
    EXPECT_EQ(f.row(15), padRight("  astronomical year numbers with 0 or -. ", 80));
    for (int r = 2; r <= 16; ++r)
        EXPECT_EQ(f.text(60, r, 21), std::string(21, ' ')) << r;
    EXPECT_TRUE(f.now().cursorVisible());
    EXPECT_EQ(f.now().cursorColumn, 29);
    EXPECT_EQ(f.now().cursorRow, 5);
}

TEST(EntryLayoutTest, UighurYearHelpAndYuan) {
    FormRun f(Calendar::uighur);
    Script sc;
    const auto year = sc.add("15", KeyEnter).mark();
    const auto second = sc.add("+").mark();
    const auto third = sc.add("+").mark();
    const auto first = sc.add("+").mark();
    f.open(sc);
    EXPECT_EQ(f.at(year).rowText(13), padRight("Use the plus sign (+) to change between  ", 80));
    EXPECT_EQ(f.at(year).rowText(14),
              padRight("  \"Shangyuan\", \"Zhongyuan\" and \"Xiayuan\" ", 80));
    EXPECT_EQ(f.at(year).rowText(15), std::string(80, ' '));
    EXPECT_EQ(f.at(second).text(34, 5, 28), padRight("Zhongyuan  (al-Tusi)", 28));
    EXPECT_EQ(f.at(third).text(34, 5, 28), padRight("Xiayuan    (al-Tusi)", 28));
    EXPECT_EQ(f.at(first).text(34, 5, 28), padRight("Shangyuan  (al-Tusi)", 28));
    // The era field leaves the cursor where the year goes on.
    EXPECT_EQ(f.at(first).cursorColumn, 27);
    EXPECT_TRUE(f.at(first).cursorVisible());
    // Reopening the form shows the first yuan again.
    f.open(script("+"));
    EXPECT_EQ(f.text(34, 5, 28), padRight("Shangyuan  (al-Tusi)", 28));
    EXPECT_EQ(f.s().yuan, 1);
}

TEST(EntryLayoutTest, MinusSignAndBeforeEraWording) {
    FormRun f(Calendar::gregorian);
    Script sc;
    const auto minus = sc.add("1", KeyEnter, KeyEnter, "-").mark();
    const auto before = sc.add(KeyBackspace, "44", "-").mark();
    const auto after = sc.add("-").mark();
    f.open(sc);
    EXPECT_EQ(f.at(minus).text(26, 5, 5), "-....");
    EXPECT_EQ(f.at(minus).cursorColumn, 27);
    EXPECT_EQ(f.at(before).text(26, 5, 5), " 44..");
    EXPECT_EQ(f.at(before).text(34, 5, 28), padRight("before Christ", 28));
    EXPECT_EQ(f.at(before).cursorColumn, 29);
    EXPECT_EQ(f.at(after).text(34, 5, 28), padRight("Anno Domini", 28));

    FormRun j(Calendar::julian, 2);
    j.open(script("1", KeyEnter, KeyEnter, "5", "-"));
    EXPECT_EQ(j.text(34, 5, 28), padRight("before the Spanish era", 28));
    FormRun e(Calendar::egyptian, 3);
    e.open(script("1", KeyEnter, KeyEnter, "5", "-"));
    EXPECT_EQ(e.text(34, 5, 28), padRight("before Hadrian", 28));
}

TEST(EntryLayoutTest, BackspaceWalksBackThroughEveryField) {
    FormRun f(Calendar::gregorian);
    Script sc;
    const auto digit = sc.add("15", "3", "20", KeyBackspace).mark();
    const auto month = sc.add(KeyBackspace, KeyBackspace).mark();
    const auto day = sc.add(KeyBackspace).mark();
    const auto one = sc.add(KeyBackspace).mark();
    const auto none = sc.add(KeyBackspace, KeyBackspace).mark();
    f.open(sc);
    EXPECT_EQ(f.at(digit).text(26, 5, 5), " 2...");
    EXPECT_EQ(f.at(digit).cursorColumn, 28);
    // An empty year goes back to the month list, March still chosen.
    const ScreenBuffer& m = f.at(month);
    EXPECT_EQ(m.text(1, 5, 33), "15   ..................   ....   ");
    EXPECT_EQ(m.text(1, 8, 59), padRight(MonthHelp1, 59));
    EXPECT_TRUE(cellsHave(m, 60, 6, 21, HighlightAttr));
    EXPECT_TRUE(cellsHave(m, 60, 4, 21, NormalAttr));
    EXPECT_FALSE(m.cursorVisible());
    // Then back to the day, its digits kept and the cursor after them.
    const ScreenBuffer& d = f.at(day);
    EXPECT_EQ(d.text(1, 5, 5), "15   ");
    EXPECT_EQ(d.rowText(8), padRight(DayHelp, 80));
    for (int r = 2; r <= 16; ++r)
        EXPECT_EQ(d.text(60, r, 21), std::string(21, ' ')) << r;
    EXPECT_TRUE(d.cursorVisible());
    EXPECT_EQ(d.cursorColumn, 3);
    EXPECT_EQ(f.at(one).text(1, 5, 2), "1.");
    EXPECT_EQ(f.at(one).cursorColumn, 2);
    EXPECT_EQ(f.at(none).text(1, 5, 2), "..");
    EXPECT_EQ(f.at(none).cursorColumn, 1);
    EXPECT_EQ(f.beeps(), 0);
}

TEST(EntryLayoutTest, TabRedrawsWhatTheFieldShows) {
    FormRun f(Calendar::byzantine);
    Script sc;
    const auto day = sc.add("1", KeyTab).mark();
    const auto month = sc.add("5", KeyTab).mark();
    const auto year = sc.add(KeyEnter, "99", KeyTab).mark();
    f.open(sc);
    EXPECT_EQ(f.at(day).text(1, 5, 5), "1.   ");
    EXPECT_EQ(f.at(day).text(34, 5, 28), padRight("Alexander (Aylul)", 28));
    EXPECT_EQ(f.at(day).cursorColumn, 2);
    EXPECT_TRUE(f.at(day).cursorVisible());
    // The month field opened on month 1, Aylul in this variant; back in the
    // first variant Aylul stays chosen as month 12.
    const ScreenBuffer& m = f.at(month);
    // Row 5 carries the list's second month from column 60.
    EXPECT_EQ(m.text(34, 5, 26), padRight("Alexander (Tishrin I)", 26));
    EXPECT_EQ(m.text(60, 5, 13), " 2 Tishrin II");
    EXPECT_EQ(m.text(60, 4, 12), " 1 Tishrin I");
    EXPECT_EQ(m.text(60, 15, 12), "12 Aylul    ");
    EXPECT_TRUE(cellsHave(m, 60, 4, 21, NormalAttr));
    EXPECT_TRUE(cellsHave(m, 60, 15, 21, HighlightAttr));
    EXPECT_FALSE(m.cursorVisible());
    // Year field: the year is written again, the month name stays.
    const ScreenBuffer& y = f.at(year);
    EXPECT_EQ(y.text(1, 5, 33), "15   Aylul                99..   ");
    EXPECT_EQ(y.text(34, 5, 28), padRight("Alexander (Aylul)", 28));
    EXPECT_EQ(y.rowText(8), padRight(YearHelp, 80));
    EXPECT_EQ(y.cursorColumn, 29);
    EXPECT_TRUE(y.cursorVisible());
}

}  // namespace
}  // namespace vesk
