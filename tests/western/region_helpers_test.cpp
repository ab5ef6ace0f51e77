// The library's own helpers over the region table, for the generic calls:
// leap years, the days of each month and year, and the full variant keys.
#include <gtest/gtest.h>

#include "engine/western/region_table.h"
#include "tests/western/western_support.h"

namespace vesk::testing {
namespace {

// Days of a year as the region counted them, from the day scale itself
// (some regions left out 1 January).
int daysOfYear(int r, std::int32_t year) {
    const Day around = julianDay({1, 1, year});
    int days = 0;
    for (Day day = around - 20; day < around + 400; ++day)
        if (western_to_date(r, day).value.date.year == year) ++days;
    return days;
}

TEST(WesternHelpers, YearsAndMonthsOfTheChanges) {
    const struct {
        const char* key;
        std::int32_t year;
        int days;  // of the year
        bool leap;
        int month;
        int monthDays;      // days the region counted in that month
        int lastDayNumber;  // the number of its last day
    } cases[] = {
        {"gb", 1751, 365, false, 9, 30, 30},
        {"gb", 1752, 355, true, 9, 19, 30},
        {"gb", 1800, 365, false, 2, 28, 28},
        {"ru", 1900, 366, true, 2, 29, 29},
        {"ru", 1918, 352, false, 2, 15, 28},
        {"de-protestant", 1700, 355, false, 2, 18, 29},
        {"it", 1582, 355, false, 10, 21, 31},
        {"nl-friesland", 1701, 354, false, 1, 20, 31},
        {"nl-friesland", 1700, 366, true, 12, 31, 31},
        {"gr", 1923, 352, false, 2, 15, 28},
    };
    for (const auto& c : cases) {
        const int r = regionOf(c.key);
        const western::Region& region = *western::findRegion(r);
        EXPECT_EQ(daysOfYear(r, c.year), c.days) << c.key << " " << c.year;
        int sum = 0;
        for (int m = 1; m <= 12; ++m)
            sum += western::regionMonthDays(region, m, c.year);
        EXPECT_EQ(sum, c.days) << c.key << " " << c.year;
        EXPECT_EQ(western::regionLeapYear(region, c.year), c.leap) << c.key << " " << c.year;
        EXPECT_EQ(western::regionMonthDays(region, c.month, c.year), c.monthDays) << c.key;
        EXPECT_EQ(western::regionLastDayOfMonth(region, c.month, c.year), c.lastDayNumber) << c.key;
    }
    const western::Region& gb = *western::findRegion(regionOf("gb"));
    EXPECT_EQ(western::regionMonthDays(gb, 0, 1752), 0);
    EXPECT_EQ(western::regionMonthDays(gb, 13, 1752), 0);
    EXPECT_EQ(western::regionLastDayOfMonth(gb, 13, 1752), 0);
    // Beyond the range of days the calendars' rules still answer.
    EXPECT_TRUE(western::regionLeapYear(gb, INT32_MIN));
    EXPECT_FALSE(western::regionLeapYear(gb, INT32_MAX));
    EXPECT_EQ(western::regionMonthDays(gb, 2, 30000), 29);
}

TEST(WesternHelpers, FullVariantKeys) {
    EXPECT_EQ(western::regionVariantKey(regionOf("gb")), "western/gb");
    EXPECT_EQ(western::regionVariantKey(regionOf("nl-friesland")), "western/nl-friesland");
    for (int r = 1; r <= western_region_count(); ++r)
        EXPECT_EQ(western::regionVariantKey(r), "western/" + std::string(western_region_key(r)));
    EXPECT_TRUE(western::regionVariantKey(0).empty());
    EXPECT_TRUE(western::regionVariantKey(western_region_count() + 1).empty());
}

}  // namespace
}  // namespace vesk::testing
