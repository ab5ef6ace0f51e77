#include "present/line_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "present/wording.h"
#include "session_fixture.h"

namespace vesk {
namespace {

using testing::freshSession;

TEST(LineRulesTest, DashYearsUnderTheToggles) {
    struct Case {
        Calendar kind;
        std::int32_t year;
        bool negativeYears;
        bool dash;
    };
    const Case cases[] = {
        {Calendar::gregorian, -5000, false, false}, {Calendar::julian, 0, false, false},
        {Calendar::hebrew, 1, false, false},        {Calendar::hebrew, 0, false, true},
        {Calendar::hebrew, 0, true, false},         {Calendar::islamic, -1, false, true},
        {Calendar::uighur, -179, false, false},     {Calendar::uighur, -180, false, true},
        {Calendar::uighur, -180, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " " + std::to_string(c.year));
        for (bool astronomical : {false, true}) {
            const DisplayToggles t{true, astronomical, c.negativeYears};
            EXPECT_EQ(isDashYear(c.kind, t, c.year), c.dash);
        }
    }
}

TEST(LineRulesTest, ShownYearCountsBackUnlessAstronomical) {
    const DisplayToggles era{};
    const DisplayToggles astronomical{true, true, false};
    EXPECT_EQ(shownYear(era, 1).number, 1);
    EXPECT_FALSE(shownYear(era, 1).before);
    EXPECT_EQ(shownYear(era, 0).number, 1);
    EXPECT_TRUE(shownYear(era, 0).before);
    EXPECT_EQ(shownYear(era, -43).number, 44);
    // The far end of the year type is counted back without overflow.
    EXPECT_EQ(shownYear(era, INT32_MIN).number, 1LL - INT32_MIN);
    EXPECT_EQ(shownYear(astronomical, -43).number, -43);
    EXPECT_FALSE(shownYear(astronomical, -43).before);
}

// The converter lays the cycle line out of the two parts by the public
// cycle places; they must meet the line the screen draws from the engine's
// cycles for every pair of places.
TEST(UighurCyclePartsTest, JoinedPartsAreTheScreensCycleLine) {
    SessionState s = freshSession();
    for (Day day = 0; day < 60; ++day) {
        for (std::int32_t year = 1; year <= 60; ++year) {
            const DateLineText line = composeDateLine(s, Calendar::uighur, day, {1, 1, year});
            const UighurCycleResult c = uighur_cycle(day, year);
            ASSERT_EQ(uighurDayCyclePart(c.day_cycle) + uighurYearCyclePart(c.cycle_year),
                      line.cycleLine)
                << day << " " << year;
        }
    }
}

TEST(UighurCyclePartsTest, PlacesAndTheirWrap) {
    // 1 January 2000 was the day wu-wu, the 55th of the sixty.
    EXPECT_EQ(uighurDayCyclePart(uighur_cycle(2451545, 1).day_cycle), "Day 55 (wu-wu), ");
    EXPECT_EQ(uighurDayCyclePart(1), "Day 1 (jia-zi), ");
    EXPECT_EQ(uighurYearCyclePart(60), "Year of the Pig (gui-hai)");
    EXPECT_EQ(uighurYearCyclePart(41), "Year of the Dragon (jia-chen)");
    for (int place : {0, -60, 120})
        EXPECT_EQ(uighurDayCyclePart(place), uighurDayCyclePart(60)) << place;
    EXPECT_EQ(uighurYearCyclePart(61), uighurYearCyclePart(1));
    EXPECT_EQ(uighurYearCyclePart(-59), uighurYearCyclePart(1));
}

TEST(LineByVariantTest, FactsDecideDashLengthAndMark) {
    const DisplayToggles t{};
    DateLineFacts facts;
    facts.hebrewYearLength = 385;
    facts.leap = true;
    const DateLineText hebrew =
        composeDateLine(Variant{Calendar::hebrew, 1}, t, facts, 0, {1, 7, 5760});
    EXPECT_EQ(hebrew.dateText(), " 1 Ve-Adar [13] 5760  Anno Mundi");
    EXPECT_EQ(hebrew.yearLength, 385);
    EXPECT_TRUE(hebrew.leapMark);
    // Only the Hebrew line shows a year's length.
    EXPECT_EQ(composeDateLine(Variant{Calendar::julian, 1}, t, facts, 0, {1, 1, 4}).yearLength, 0);

    facts.representable = false;
    const DateLineText dash =
        composeDateLine(Variant{Calendar::hebrew, 1}, t, facts, 0, {1, 7, 5760});
    EXPECT_TRUE(dash.dash);
    EXPECT_EQ(dash.dateText(), DashText);
    EXPECT_FALSE(dash.leapMark);
    EXPECT_EQ(dash.yearLength, 0);

    for (Calendar k : {Calendar::day_number, Calendar::western})
        EXPECT_TRUE(composeDateLine(Variant{k, 1}, t, {}, 0, {1, 1, 2000}).date.empty());
}

TEST(LineByVariantTest, VariantGivenAsAValue) {
    const DisplayToggles plain{false, false, false};
    EXPECT_EQ(composeDateLine(Variant{Calendar::julian, 2}, plain, {}, 0, {1, 1, -5}).dateText(),
              " 1 January 6  before the Spanish era");
    EXPECT_EQ(composeDateLine(Variant{Calendar::persian, 3}, DisplayToggles{}, {}, 0, {5, 9, 1000})
                  .dateText(),
              " 5 Andarjah [13] 1000  Mu`ta.did");
}

TEST(MonthRulesByVariantTest, WesternMonthsAreTheJulianOnes) {
    for (std::uint8_t region : {std::uint8_t{1}, std::uint8_t{21}}) {
        const Variant v{Calendar::western, region};
        for (int m = 1; m <= 12; ++m) {
            EXPECT_EQ(monthName(v, m), monthName(Variant{Calendar::julian, 1}, m));
            EXPECT_EQ(monthNumber(v, m), m);
            EXPECT_EQ(monthFromNumber(v, m), m);
        }
        EXPECT_TRUE(monthName(v, 13).empty());
    }
}

TEST(MonthRulesByVariantTest, ShownNumbersAndBack) {
    struct Case {
        Variant v;
        int month, shown;
    };
    const Case cases[] = {
        {{Calendar::hebrew, 1}, 7, 13},  {{Calendar::hebrew, 1}, 8, 7},
        {{Calendar::hebrew, 1}, 13, 12}, {{Calendar::persian, 3}, 9, 13},
        {{Calendar::persian, 3}, 10, 9}, {{Calendar::persian, 1}, 9, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(monthNumber(c.v, c.month), c.shown) << c.month;
        EXPECT_EQ(monthFromNumber(c.v, c.shown), c.month) << c.shown;
    }
}

TEST(EraTextByVariantTest, CalendarsWithoutAnEraOnTheScreens) {
    EXPECT_EQ(eraText(Variant{Calendar::gregorian, 1}, true), "before Christ");
    EXPECT_EQ(eraText(Variant{Calendar::julian, 2}, true), "before the Spanish era");
    EXPECT_TRUE(eraText(Variant{Calendar::day_number, 1}, false).empty());
    EXPECT_TRUE(eraText(Variant{Calendar::western, 1}, true).empty());
}

}  // namespace
}  // namespace vesk
