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
using testing::script;

const std::string DayHelp = "Enter the day of the month (a number between 1 and 31)";
const std::string MonthHelp1 = "Enter the month using the arrow keys, or by typing    ";
const std::string MonthHelp2 = "the month number or initial letter of a month name    ";
const std::string YearHelp = padRight("Enter the year (a number between -9999 and 9999)", 54);

TEST(EntryLayoutTest, GregorianFormOnOpening) {
    FormRun f(Gregorian);
    f.open({});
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
    for (int r = 1; r <= 24; ++r) EXPECT_TRUE(cellsHave(f.now(), 1, r, 80, NormalAttr)) << r;
    EXPECT_TRUE(f.now().cursorVisible());
    EXPECT_EQ(f.now().cursorColumn, 1);
    EXPECT_EQ(f.now().cursorRow, 5);
}

TEST(EntryLayoutTest, TabHintOnlyWithVariants) {
    FormRun f(Julian);
    f.open({});
    EXPECT_EQ(f.text(33, 25, 28), "TAB  Change calendar variant");
    EXPECT_TRUE(cellsHave(f.now(), 33, 25, 4, NormalAttr));
    EXPECT_TRUE(cellsHave(f.now(), 37, 25, 24, KeyTextAttr));
}

TEST(EntryLayoutTest, EraFieldOfEachCalendar) {
    struct Case {
        CalendarKind kind;
        int variant;
        const char* era;  // row 5 from column 34, 28 columns
    };
    const Case cases[] = {
        {Julian, 2, "Spanish era"},
        {Byzantine, 1, "Alexander (Tishrin I)"},
        {Islamic, 4, "Hijra (civil, 15)"},
        {Uighur, 1, "Shangyuan  (al-Tusi)"},
        {Uighur, 2, "Shangyuan  (al-Kashi)"},
    };
    for (const Case& c : cases) {
        FormRun f(c.kind, c.variant);
        f.open({});
        EXPECT_EQ(f.text(34, 5, 28), padRight(c.era, 28)) << c.era;
        EXPECT_EQ(f.text(1, 5, 33), "..   ..................   ....   ");
    }
}

TEST(EntryLayoutTest, DayNumberForm) {
    FormRun f(DayNumber);
    f.open(script("12"));
    EXPECT_EQ(f.row(2), padRight("Enter the Julian Day Number:", 80));
    EXPECT_EQ(f.row(5), padRight("12.....", 80));
    EXPECT_EQ(f.row(8), padRight("Enter a number between 0 and 9999999", 80));
    EXPECT_EQ(f.text(33, 25, 4), "    ");
    EXPECT_TRUE(f.now().cursorVisible());
    EXPECT_EQ(f.now().cursorColumn, 3);
}

TEST(EntryLayoutTest, MonthFieldShowsTheListWithTheChosenMonthMarked) {
    FormRun f(Gregorian);
    f.open(script("4", KeyDown));
    EXPECT_EQ(f.text(1, 5, 33), "4    ..................   ....   ");
    EXPECT_EQ(f.row(8), padRight(MonthHelp1, 80));
    EXPECT_EQ(f.row(9), padRight(MonthHelp2, 80));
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
    FormRun f(Hebrew);
    f.open(script("4"));
    EXPECT_EQ(f.text(60, 9, 15), padRight(" 6 Adar", 15));
    EXPECT_EQ(f.text(60, 10, 15), padRight("13 Ve-Adar", 15));
    EXPECT_EQ(f.text(60, 11, 15), padRight(" 7 Nisan", 15));
    EXPECT_EQ(f.text(60, 16, 15), padRight("12 Ellul", 15));
    EXPECT_TRUE(cellsHave(f.now(), 60, 4, 21, HighlightAttr));
}

TEST(EntryLayoutTest, PendingOneShowsTheCursorAfterIt) {
    FormRun f(Gregorian);
    f.open(script("4", "1"));
    EXPECT_EQ(f.text(6, 5, 18), "1.................");
    EXPECT_TRUE(f.now().cursorVisible());
    EXPECT_EQ(f.now().cursorColumn, 7);
    EXPECT_EQ(f.now().cursorRow, 5);
    EXPECT_TRUE(cellsHave(f.now(), 60, 4, 21, NormalAttr));  // unmarked while pending
    // A letter marks another month, the 1 stays pending and the cursor after it.
    f.open(script("F"));
    EXPECT_EQ(f.text(6, 5, 2), "1.");
    EXPECT_TRUE(cellsHave(f.now(), 60, 5, 21, HighlightAttr));
    EXPECT_TRUE(f.now().cursorVisible());
    EXPECT_EQ(f.now().cursorColumn, 7);
    EXPECT_EQ(f.now().cursorRow, 5);
    // Up drops the pending 1 and hides the cursor.
    f.open(script(KeyUp));
    EXPECT_EQ(f.text(6, 5, 2), "..");
    EXPECT_FALSE(f.now().cursorVisible());
    EXPECT_TRUE(cellsHave(f.now(), 60, 4, 21, HighlightAttr));
}

TEST(EntryLayoutTest, YearFieldShowsMonthNameAndYearHelp) {
    FormRun f(Gregorian);
    f.open(script("15", "3", "20"));
    EXPECT_EQ(f.text(1, 5, 33), "15   March                20..   ");
    EXPECT_EQ(f.row(8), padRight(YearHelp, 80));
    EXPECT_EQ(f.row(9), std::string(80, ' '));
    EXPECT_EQ(f.row(13), padRight("Use the minus sign (-) to change between ", 80));
    EXPECT_EQ(f.row(14), padRight("  years before and after the epoch. Begin", 80));
    EXPECT_EQ(f.row(15), padRight("  astronomical year numbers with 0 or -. ", 80));
    for (int r = 2; r <= 16; ++r) EXPECT_EQ(f.text(60, r, 21), std::string(21, ' ')) << r;
    EXPECT_TRUE(f.now().cursorVisible());
    EXPECT_EQ(f.now().cursorColumn, 29);
    EXPECT_EQ(f.now().cursorRow, 5);
}

TEST(EntryLayoutTest, UighurYearHelpAndYuan) {
    FormRun f(Uighur);
    f.open(script("15", KeyEnter));
    EXPECT_EQ(f.row(13), padRight("Use the plus sign (+) to change between  ", 80));
    EXPECT_EQ(f.row(14), padRight("  \"Shangyuan\", \"Zhongyuan\" and \"Xiayuan\" ", 80));
    EXPECT_EQ(f.row(15), std::string(80, ' '));
    f.open(script("+"));
    EXPECT_EQ(f.text(34, 5, 28), padRight("Zhongyuan  (al-Tusi)", 28));
    f.open(script("+"));
    EXPECT_EQ(f.text(34, 5, 28), padRight("Xiayuan    (al-Tusi)", 28));
    f.open(script("+"));
    EXPECT_EQ(f.text(34, 5, 28), padRight("Shangyuan  (al-Tusi)", 28));
    // The era field leaves the cursor where the year goes on.
    EXPECT_EQ(f.now().cursorColumn, 27);
    EXPECT_TRUE(f.now().cursorVisible());
}

TEST(EntryLayoutTest, MinusSignAndBeforeEraWording) {
    FormRun f(Gregorian);
    f.open(script("1", KeyEnter, KeyEnter, "-"));
    EXPECT_EQ(f.text(26, 5, 5), "-....");
    EXPECT_EQ(f.now().cursorColumn, 27);
    f.open(script(KeyBackspace, "44", "-"));
    EXPECT_EQ(f.text(26, 5, 5), " 44..");
    EXPECT_EQ(f.text(34, 5, 28), padRight("before Christ", 28));
    EXPECT_EQ(f.now().cursorColumn, 29);
    f.open(script("-"));
    EXPECT_EQ(f.text(34, 5, 28), padRight("Anno Domini", 28));

    FormRun j(Julian, 2);
    j.open(script("1", KeyEnter, KeyEnter, "5", "-"));
    EXPECT_EQ(j.text(34, 5, 28), padRight("before the Spanish era", 28));
    FormRun e(Egyptian, 3);
    e.open(script("1", KeyEnter, KeyEnter, "5", "-"));
    EXPECT_EQ(e.text(34, 5, 28), padRight("before Hadrian", 28));
}

TEST(EntryLayoutTest, BackspaceWalksBackThroughEveryField) {
    FormRun f(Gregorian);
    f.open(script("15", "3", "20", KeyBackspace));
    EXPECT_EQ(f.text(26, 5, 5), " 2...");
    EXPECT_EQ(f.now().cursorColumn, 28);
    f.open(script(KeyBackspace, KeyBackspace));  // empty year: back to the month list
    EXPECT_EQ(f.text(1, 5, 33), "15   ..................   ....   ");
    EXPECT_EQ(f.row(8), padRight(MonthHelp1, 80));
    EXPECT_TRUE(cellsHave(f.now(), 60, 6, 21, HighlightAttr));  // March still chosen
    EXPECT_TRUE(cellsHave(f.now(), 60, 4, 21, NormalAttr));
    EXPECT_FALSE(f.now().cursorVisible());
    f.open(script(KeyBackspace));  // back to the day, digits kept
    EXPECT_EQ(f.text(1, 5, 5), "15   ");
    EXPECT_EQ(f.row(8), padRight(DayHelp, 80));
    for (int r = 2; r <= 16; ++r) EXPECT_EQ(f.text(60, r, 21), std::string(21, ' ')) << r;
    EXPECT_TRUE(f.now().cursorVisible());
    EXPECT_EQ(f.now().cursorColumn, 3);
    f.open(script(KeyBackspace));
    EXPECT_EQ(f.text(1, 5, 2), "1.");
    EXPECT_EQ(f.now().cursorColumn, 2);
    f.open(script(KeyBackspace, KeyBackspace));
    EXPECT_EQ(f.text(1, 5, 2), "..");
    EXPECT_EQ(f.now().cursorColumn, 1);
    EXPECT_EQ(f.beeps(), 0);
}

TEST(EntryLayoutTest, TabRedrawsWhatTheFieldShows) {
    FormRun f(Byzantine);
    f.open(script("12", KeyTab));  // day field: the day is written again
    EXPECT_EQ(f.text(1, 5, 5), "12   ");
    EXPECT_EQ(f.text(34, 5, 28), padRight("Alexander (Aylul)", 28));
    EXPECT_EQ(f.now().cursorColumn, 3);
    EXPECT_TRUE(f.now().cursorVisible());
}

}  // namespace
}  // namespace vesk
