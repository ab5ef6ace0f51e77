// Legal years that began on 25 March: Great Britain up to 1751 (whose year
// 1751 began on 25 March and ended on 31 December), Scotland up to 1599,
// Florence up to 1749; double dating in both directions.
#include <gtest/gtest.h>

#include "tests/western/western_support.h"

namespace vesk::testing {
namespace {

// Dates as the sources double-date them ("10 February 1750/51"), with the
// Gregorian date of the same day.
struct DoubleDate {
    const char* key;
    Date written;  // year from 1 January
    std::int32_t historicalYear;
    Date gregorian;
};

const DoubleDate DoubleDates[] = {
    {"gb", {10, 2, 1751}, 1750, {21, 2, 1751}},
    {"gb", {11, 2, 1732}, 1731, {22, 2, 1732}},   // birth of George Washington
    {"gb", {20, 3, 1727}, 1726, {31, 3, 1727}},   // death of Isaac Newton
    {"gb", {24, 3, 1751}, 1750, {4, 4, 1751}},    // last day of 1750
    {"gb", {25, 3, 1751}, 1751, {5, 4, 1751}},    // first day of 1751
    {"gb", {31, 12, 1751}, 1751, {11, 1, 1752}},  // last day of 1751
    {"gb", {1, 1, 1752}, 1752, {12, 1, 1752}},    // first day of 1752
    {"gb", {1, 1, 1751}, 1750, {12, 1, 1751}},
    {"gb-sct", {24, 3, 1599}, 1598, {3, 4, 1599}},
    {"gb-sct", {31, 12, 1599}, 1599, {10, 1, 1600}},
    {"gb-sct", {1, 1, 1600}, 1600, {11, 1, 1600}},
    {"gb-sct", {1, 1, 1751}, 1751, {12, 1, 1751}},
    {"it-florence", {10, 2, 1749}, 1748, {10, 2, 1749}},
    {"it-florence", {24, 3, 1749}, 1748, {24, 3, 1749}},
    {"it-florence", {1, 1, 1750}, 1750, {1, 1, 1750}},
    {"fr", {10, 2, 1700}, 1700, {10, 2, 1700}},
};

TEST(YearStart, DoubleDatesBothWays) {
    for (const DoubleDate& c : DoubleDates) {
        const int r = regionOf(c.key);
        const Day day = gregorianDay(c.gregorian);
        const WesternDateResult w = western_to_date(r, day);
        ASSERT_TRUE(w.ok());
        EXPECT_EQ(w.value.date, c.written) << c.key << " " << text(c.gregorian);
        EXPECT_EQ(w.value.historical_year, c.historicalYear) << c.key << " " << text(c.written);
        EXPECT_EQ(w.value.double_dated(), c.historicalYear != c.written.year);
        EXPECT_EQ(western_year_is_ambiguous(r, c.written), w.value.double_dated())
            << c.key << " " << text(c.written);

        const DayResult fromJanuary = western_to_day(r, c.written, YearCount::january);
        ASSERT_TRUE(fromJanuary.ok());
        EXPECT_EQ(fromJanuary.day, day);
        const Date historical{c.written.day, c.written.month, c.historicalYear};
        const DayResult fromHistorical = western_to_day(r, historical, YearCount::historical);
        ASSERT_TRUE(fromHistorical.ok()) << c.key << " " << text(historical);
        EXPECT_EQ(fromHistorical.day, day) << c.key << " " << text(historical);
    }
}

// Every day of 1750 to 1752 in Great Britain: the historical year is the
// year before exactly from 1 January to 24 March of 1750 and 1751, and it
// reads back in either count.
TEST(YearStart, BritainDayByDayFrom1750To1752) {
    const int gb = regionOf("gb");
    const Day first = julianDay({1, 1, 1750});
    const Day last = gregorianDay({31, 12, 1752});
    int doubleDated = 0;
    for (Day day = first; day <= last; ++day) {
        const WesternDate w = western_to_date(gb, day).value;
        const Date d = w.date;
        const bool early = d.year <= 1751 && (d.month < 3 || (d.month == 3 && d.day < 25));
        EXPECT_EQ(w.historical_year, early ? d.year - 1 : d.year) << text(d);
        EXPECT_EQ(western_year_is_ambiguous(gb, d), early) << text(d);
        if (early) ++doubleDated;
        EXPECT_EQ(western_to_day(gb, d, YearCount::january).day, day) << text(d);
        const DayResult h =
            western_to_day(gb, {d.day, d.month, w.historical_year}, YearCount::historical);
        ASSERT_TRUE(h.ok()) << text(d);
        EXPECT_EQ(h.day, day) << text(d);
    }
    EXPECT_EQ(doubleDated, 2 * (31 + 28 + 24));
}

// The legal year 1751 had no January, February or 1 to 24 March: a date
// there in the historical count names no day.
TEST(YearStart, TheShortLastLegalYearHasNoEarlyMonths) {
    const struct {
        const char* key;
        Date historical;
        const char* sentence;
    } cases[] = {
        {"gb", {10, 2, 1751}, "In Great Britain and colonies the year 1751 began on 25 March."},
        {"gb", {24, 3, 1751}, "In Great Britain and colonies the year 1751 began on 25 March."},
        {"gb-sct", {1, 1, 1599}, "In Scotland the year 1599 began on 25 March."},
        {"it-florence", {1, 3, 1749}, "In Florence (Tuscany) the year 1749 began on 25 March."},
    };
    for (const auto& c : cases) {
        const int r = regionOf(c.key);
        EXPECT_EQ(western_to_day(r, c.historical, YearCount::historical).status,
                  Status::not_representable);
        EXPECT_TRUE(western_to_day(r, c.historical, YearCount::january).ok());
        std::string message;
        EXPECT_TRUE(western_refusal_message(r, Status::not_representable, c.historical, message));
        EXPECT_EQ(message, c.sentence);
    }
    // 25 March 1751 opens that year in both counts.
    const int gb = regionOf("gb");
    EXPECT_EQ(western_to_day(gb, {25, 3, 1751}, YearCount::historical).day,
              western_to_day(gb, {25, 3, 1751}, YearCount::january).day);
}

TEST(YearStart, RegionsThatBeganTheYearOnFirstJanuaryAreNeverAmbiguous) {
    for (int r = 1; r <= western_region_count(); ++r) {
        const std::string_view key = western_region_key(r);
        const bool ladyDay = key == "gb" || key == "gb-sct" || key == "it-florence";
        EXPECT_EQ(western_year_is_ambiguous(r, {10, 2, 1500}), ladyDay) << key;
        EXPECT_FALSE(western_year_is_ambiguous(r, {25, 3, 1500})) << key;
        EXPECT_FALSE(western_year_is_ambiguous(r, {10, 2, 1800})) << key;
        if (!ladyDay) {
            EXPECT_EQ(western_to_day(r, {10, 2, 1500}, YearCount::historical).day,
                      western_to_day(r, {10, 2, 1500}, YearCount::january).day);
        }
    }
}

}  // namespace
}  // namespace vesk::testing
