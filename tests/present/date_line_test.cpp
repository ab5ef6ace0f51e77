#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "present/names.h"
#include "present/wording.h"
#include "session_fixture.h"

namespace vesk {
namespace {

using testing::freshSession;

std::vector<std::string> texts(const DateLineText& line) {
    std::vector<std::string> out;
    for (const TextRun& run : line.date)
        out.push_back(run.text);
    return out;
}

using Runs = std::vector<std::string>;

TEST(DateLineTest, GregorianWithMonthNumbersPieceByPiece) {
    SessionState s = freshSession();
    const DateLineText line = composeDateLine(s, Calendar::gregorian, 2451545, {1, 1, 2000});
    EXPECT_EQ(texts(line),
              (Runs{" 1", " ", "January", " ", "[", "1", "] ", "2000", "  ", "Anno Domini"}));
    ASSERT_EQ(line.date.size(), 10u);
    for (size_t i = 0; i < line.date.size(); ++i)
        EXPECT_EQ(line.date[i].accent, i >= 4 && i <= 6) << i;
    EXPECT_TRUE(line.leapMark);
    EXPECT_EQ(line.yearLength, 0);
    EXPECT_FALSE(line.dash);
    EXPECT_FALSE(line.hasCycleLine);
    EXPECT_EQ(line.dateText(), " 1 January [1] 2000  Anno Domini");
}

TEST(DateLineTest, JulianYearsBeforeTheEra) {
    SessionState s = freshSession();
    s.showMonthNumbers = false;
    EXPECT_EQ(texts(composeDateLine(s, Calendar::julian, 0, {15, 3, -43})),
              (Runs{"15", " ", "March", " ", "44", "  ", "before Christ"}));
    s.astronomicalCount = true;
    EXPECT_EQ(texts(composeDateLine(s, Calendar::julian, 0, {15, 3, -43})),
              (Runs{"15", " ", "March", " ", "-43", "  ", "Anno Domini"}));
    s.astronomicalCount = false;
    s.variantOf[Calendar::julian] = 2;
    EXPECT_EQ(composeDateLine(s, Calendar::julian, 0, {1, 1, -5}).dateText(),
              " 1 January 6  before the Spanish era");
    s.variantOf[Calendar::julian] = 1;
    EXPECT_EQ(composeDateLine(s, Calendar::julian, 0, {1, 1, -5}).dateText(),
              " 1 January 6  before Christ");
}

TEST(DateLineTest, GregorianYearZero) {
    SessionState s = freshSession();
    s.showMonthNumbers = false;
    EXPECT_EQ(composeDateLine(s, Calendar::gregorian, 0, {1, 1, 0}).dateText(),
              " 1 January 1  before Christ");
    s.astronomicalCount = true;
    EXPECT_EQ(composeDateLine(s, Calendar::gregorian, 0, {1, 1, 0}).dateText(),
              " 1 January 0  Anno Domini");
    s.negativeYears = true;  // no effect on Gregorian and Julian
    EXPECT_EQ(composeDateLine(s, Calendar::gregorian, 0, {1, 1, 0}).dateText(),
              " 1 January 0  Anno Domini");
}

struct ToggleCase {
    bool negativeYears;
    bool astronomical;
    const char* text;  // nullptr: dash line
};

TEST(DateLineTest, HebrewYearZeroUnderTheToggles) {
    const ToggleCase cases[] = {
        {false, false, nullptr},
        {false, true, nullptr},
        {true, false, " 1 Tishri [1] 1  before Anno Mundi"},
        {true, true, " 1 Tishri [1] 0  Anno Mundi"},
    };
    for (const ToggleCase& c : cases) {
        SessionState s = freshSession();
        s.negativeYears = c.negativeYears;
        s.astronomicalCount = c.astronomical;
        s.hebrewYearLength = 355;
        const DateLineText line = composeDateLine(s, Calendar::hebrew, 0, {1, 1, 0});
        if (c.text == nullptr) {
            EXPECT_TRUE(line.dash);
            EXPECT_EQ(texts(line), Runs{"   -"});
            EXPECT_EQ(line.yearLength, 0);
            EXPECT_FALSE(line.leapMark);
        } else {
            EXPECT_FALSE(line.dash);
            EXPECT_EQ(line.dateText(), c.text);
            EXPECT_EQ(line.yearLength, 355);
        }
    }
}

TEST(DateLineTest, NotRepresentableIsADashLine) {
    SessionState s = freshSession();
    s.status = Status::not_representable;
    s.uighurLeapFlag = true;
    for (Calendar k : {Calendar::gregorian, Calendar::hebrew, Calendar::maliki, Calendar::uighur}) {
        const DateLineText line = composeDateLine(s, k, 0, {1, 1, 100});
        EXPECT_TRUE(line.dash);
        EXPECT_EQ(line.dateText(), "   -");
        EXPECT_FALSE(line.leapMark);
        EXPECT_FALSE(line.hasCycleLine);
    }
    EXPECT_TRUE(composeDateLine(s, Calendar::day_number, 0, {}).date.empty());
}

TEST(DateLineTest, HebrewLeapYearCarriesLengthAndMark) {
    SessionState s = freshSession();
    s.hebrewYearLength = 385;
    const DateLineText leap =
        composeDateLine(s, Calendar::hebrew, 0, {1, 7, 5760});  // 5760 is leap
    EXPECT_EQ(leap.dateText(), " 1 Ve-Adar [13] 5760  Anno Mundi");
    EXPECT_EQ(leap.yearLength, 385);
    EXPECT_TRUE(leap.leapMark);
    s.hebrewYearLength = 354;
    const DateLineText common = composeDateLine(s, Calendar::hebrew, 0, {23, 4, 5761});
    EXPECT_EQ(common.yearLength, 354);
    EXPECT_FALSE(common.leapMark);
}

TEST(DateLineTest, MalikiFlagCountsOnlyInTheModernVariant) {
    SessionState s = freshSession();
    s.malikiLeapFlag = true;
    s.variantOf[Calendar::maliki] = 4;
    EXPECT_TRUE(composeDateLine(s, Calendar::maliki, 0, {1, 1, 900}).leapMark);
    s.malikiLeapFlag = false;
    EXPECT_FALSE(composeDateLine(s, Calendar::maliki, 0, {1, 1, 900}).leapMark);
}

TEST(DateLineTest, UighurLineAndCycleLine) {
    SessionState s = freshSession();
    const DateLineText line = composeDateLine(s, Calendar::uighur, 0, {3, 1, 82});
    EXPECT_EQ(texts(line), (Runs{" 3", " ", "Aram", " ", "[", "1", "] ", " ", "22", " ",
                                 "Zhongyuan", "  ", "(al-Tusi)"}));
    EXPECT_TRUE(line.hasCycleLine);
    s.showMonthNumbers = false;
    EXPECT_EQ(composeDateLine(s, Calendar::uighur, 0, {3, 1, 82}).dateText(),
              " 3 Aram  22 Zhongyuan  (al-Tusi)");
}

struct CycleCase {
    Day day;
    std::int32_t year;
    const char* yearPart;
    const char* cycleLine;
};

TEST(DateLineTest, UighurCycles) {
    const CycleCase cases[] = {
        {11, 1, " 1 Shangyuan", "Day 1 (jia-zi), Year of the Rat (jia-zi)"},
        {10, 61, " 1 Zhongyuan", "Day 60 (gui-hai), Year of the Rat (jia-zi)"},
        {70, 121, " 1 Xiayuan", "Day 60 (gui-hai), Year of the Rat (jia-zi)"},
        {12, 181, " 1 Shangyuan", "Day 2 (yi-chou), Year of the Rat (jia-zi)"},
        {11, -179, " 1 Shangyuan", "Day 1 (jia-zi), Year of the Rat (jia-zi)"},
        {11, 0, " 60 Xiayuan", "Day 1 (jia-zi), Year of the Pig (gui-hai)"},
        {11, 761, " 41 Shangyuan", "Day 1 (jia-zi), Year of the Dragon (jia-chen)"},
    };
    for (const CycleCase& c : cases) {
        SessionState s = freshSession();
        s.showMonthNumbers = false;
        SCOPED_TRACE(c.year);
        const DateLineText line = composeDateLine(s, Calendar::uighur, c.day, {1, 1, c.year});
        EXPECT_EQ(line.dateText(), std::string(" 1 Aram ") + c.yearPart + "  (al-Tusi)");
        EXPECT_EQ(line.cycleLine, c.cycleLine);
    }
}

TEST(DateLineTest, UighurDashOnlyFromMinus180WithoutNegativeYears) {
    SessionState s = freshSession();
    s.uighurLeapFlag = true;
    EXPECT_FALSE(composeDateLine(s, Calendar::uighur, 0, {1, 1, -179}).dash);
    const DateLineText dash = composeDateLine(s, Calendar::uighur, 0, {1, 1, -180});
    EXPECT_TRUE(dash.dash);
    EXPECT_FALSE(dash.hasCycleLine);
    s.negativeYears = true;
    const DateLineText shown = composeDateLine(s, Calendar::uighur, 0, {1, 1, -180});
    EXPECT_FALSE(shown.dash);
    EXPECT_TRUE(shown.leapMark);
    s.astronomicalCount = true;  // no effect on the Uighur line
    EXPECT_EQ(shown.dateText(), composeDateLine(s, Calendar::uighur, 0, {1, 1, -180}).dateText());
}

TEST(DateLineTest, ReorderedMonthOnTheLine) {
    SessionState s = freshSession();
    s.variantOf[Calendar::persian] = 3;
    EXPECT_EQ(composeDateLine(s, Calendar::persian, 0, {5, 9, 1000}).dateText(),
              " 5 Andarjah [13] 1000  Mu`ta.did");
    s.variantOf[Calendar::byzantine] = 2;
    EXPECT_EQ(composeDateLine(s, Calendar::byzantine, 0, {30, 1, 2300}).dateText(),
              "30 Aylul [1] 2300  Alexander (Aylul)");
}

TEST(EraTextTest, BeforeWordings) {
    SessionState s = freshSession();
    EXPECT_EQ(eraText(s, Calendar::gregorian, false), "Anno Domini");
    EXPECT_EQ(eraText(s, Calendar::gregorian, true), "before Christ");
    EXPECT_EQ(eraText(s, Calendar::julian, true), "before Christ");
    s.variantOf[Calendar::julian] = 2;
    EXPECT_EQ(eraText(s, Calendar::julian, false), "Spanish era");
    EXPECT_EQ(eraText(s, Calendar::julian, true), "before the Spanish era");
    EXPECT_EQ(eraText(s, Calendar::hebrew, true), "before Anno Mundi");
    EXPECT_EQ(eraText(s, Calendar::egyptian, true), "before Nabonassar");
    s.variantOf[Calendar::coptic] = 4;
    EXPECT_EQ(eraText(s, Calendar::coptic, false), "Philippus");
    EXPECT_EQ(eraText(s, Calendar::uighur, false), "(al-Tusi)");
}

}  // namespace
}  // namespace vesk
