// Sweden's reckoning of 1700 to 1712: 29 February 1700 left out, the leap
// days of 1704 and 1708 kept, 30 February 1712 added to return to the Julian
// calendar, then the change of 1753.
#include <gtest/gtest.h>

#include "engine/western/region_table.h"
#include "tests/western/western_support.h"

namespace vesk::testing {
namespace {

// Equivalences as the chronologies give them: the Swedish date, the Julian
// and the Gregorian date of the same day.
struct Equivalence {
    Date swedish;
    Date julian;
    Date gregorian;
    Style style;
};

const Equivalence Equivalences[] = {
    {{28, 2, 1700}, {28, 2, 1700}, {10, 3, 1700}, Style::julian},
    {{1, 3, 1700}, {29, 2, 1700}, {11, 3, 1700}, Style::swedish},
    {{29, 2, 1704}, {28, 2, 1704}, {10, 3, 1704}, Style::swedish},
    {{1, 3, 1704}, {29, 2, 1704}, {11, 3, 1704}, Style::swedish},
    {{28, 6, 1709}, {27, 6, 1709}, {8, 7, 1709}, Style::swedish},  // Poltava
    {{29, 2, 1712}, {28, 2, 1712}, {10, 3, 1712}, Style::swedish},
    {{30, 2, 1712}, {29, 2, 1712}, {11, 3, 1712}, Style::swedish},
    {{1, 3, 1712}, {1, 3, 1712}, {12, 3, 1712}, Style::julian},
    {{17, 2, 1753}, {17, 2, 1753}, {28, 2, 1753}, Style::julian},
    {{1, 3, 1753}, {18, 2, 1753}, {1, 3, 1753}, Style::gregorian},
};

TEST(Swedish, KnownEquivalencesBothWays) {
    const int se = regionOf("se");
    for (const Equivalence& e : Equivalences) {
        const Day day = julianDay(e.julian);
        EXPECT_EQ(gregorianDay(e.gregorian), day) << "the table itself: " << text(e.swedish);
        const WesternDateResult w = western_to_date(se, day);
        ASSERT_TRUE(w.ok());
        EXPECT_EQ(w.value.date, e.swedish) << "day " << day;
        EXPECT_EQ(w.value.style, e.style) << text(e.swedish);
        EXPECT_EQ(w.value.historical_year, e.swedish.year);
        const DayResult back = western_to_day(se, e.swedish, YearCount::january);
        ASSERT_TRUE(back.ok()) << text(e.swedish);
        EXPECT_EQ(back.day, day) << text(e.swedish);
    }
}

// Day by day from 1 January 1700 to the end of 1713: each date follows the
// one before in Sweden's own months (February of 28 days in 1700, of 30 in
// 1712), and stands one day ahead of the Julian date and ten days behind the
// Gregorian one from 1 March 1700 to 29 February 1712.
TEST(Swedish, EveryDayOf1700To1713AgainstTheJulianCalendarShifted) {
    const int se = regionOf("se");
    const Day first = julianDay({1, 1, 1700});
    const Day last = julianDay({31, 12, 1713});
    const Day swedishFirst = julianDay({29, 2, 1700});
    const Day swedishLast = julianDay({29, 2, 1712});
    Date previous{};
    int inSwedishStyle = 0;
    for (Day day = first; day <= last; ++day) {
        const WesternDateResult w = western_to_date(se, day);
        ASSERT_TRUE(w.ok());
        const Date d = w.value.date;
        if (day > first) {
            int length = month_length_in_year(JulianAD, previous.month, previous.year);
            if (previous.month == 2 && previous.year == 1700) length = 28;
            if (previous.month == 2 && previous.year == 1712) length = 30;
            EXPECT_EQ(d, nextDate(previous, length)) << "day " << day;
        }
        if (day >= swedishFirst && day < swedishLast) {
            EXPECT_EQ(d, julianDate(day + 1)) << "day " << day;
            EXPECT_EQ(d, gregorianDate(day - 10)) << "day " << day;
        } else if (day != swedishLast) {
            EXPECT_EQ(d, julianDate(day)) << "day " << day;
        }
        EXPECT_EQ(w.value.style == Style::swedish, day >= swedishFirst && day <= swedishLast);
        if (w.value.style == Style::swedish) ++inSwedishStyle;
        const DayResult back = western_to_day(se, d, YearCount::january);
        ASSERT_TRUE(back.ok()) << text(d);
        EXPECT_EQ(back.day, day) << text(d);
        previous = d;
    }
    // 1 March 1700 to 30 February 1712.
    EXPECT_EQ(inSwedishStyle, swedishLast - swedishFirst + 1);
    EXPECT_EQ(inSwedishStyle, 306 + 365 * 11 + 2 + 31 + 30);
}

TEST(Swedish, TheMissingAndTheAddedLeapDays) {
    const int se = regionOf("se");
    std::string message;
    EXPECT_EQ(western_to_day(se, {29, 2, 1700}, YearCount::january).status, Status::not_leap_year);
    EXPECT_TRUE(western_refusal_message(se, Status::not_leap_year, {29, 2, 1700}, message));
    EXPECT_EQ(message,
              "Sweden with Finland left out 29 February 1700: 28 February 1700 was followed by "
              "1 March 1700.");

    const struct {
        Date date;
        Status status;
        const char* sentence;
    } refused[] = {
        {{30, 2, 1700}, Status::day_beyond_month, "The month February has only 28 days."},
        {{30, 2, 1704}, Status::day_beyond_month, "The month February has only 29 days."},
        {{30, 2, 1711}, Status::day_beyond_month, "The month February has only 28 days."},
        {{31, 2, 1712}, Status::day_beyond_month, "The month February has only 30 days."},
        {{30, 2, 1713}, Status::day_beyond_month, "The month February has only 28 days."},
        {{29, 2, 1753}, Status::not_leap_year, nullptr},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(western_to_day(se, c.date, YearCount::january).status, c.status) << text(c.date);
        if (c.sentence == nullptr) continue;
        EXPECT_TRUE(western_refusal_message(se, c.status, c.date, message));
        EXPECT_EQ(message, c.sentence) << text(c.date);
    }
    // Elsewhere 30 February never existed.
    EXPECT_EQ(western_to_day(regionOf("dk"), {30, 2, 1712}, YearCount::january).status,
              Status::day_beyond_month);
}

// The years as Sweden counted them, day by day: 1712 had 367 days and 1753,
// with eleven days left out, 354.
TEST(Swedish, LengthsOfTheYears) {
    const int se = regionOf("se");
    const western::Region& region = *western::findRegion(se);
    const struct {
        std::int32_t year;
        int days;
        bool leap;
    } years[] = {{1699, 365, false}, {1700, 365, false}, {1704, 366, true},
                 {1708, 366, true},  {1712, 367, true},  {1713, 365, false},
                 {1752, 366, true},  {1753, 354, false}, {1800, 365, false}};
    for (const auto& y : years) {
        const Day start = western_to_day(se, {1, 1, y.year}, YearCount::january).day;
        const Day next = western_to_day(se, {1, 1, y.year + 1}, YearCount::january).day;
        EXPECT_EQ(next - start, y.days) << y.year;
        int sum = 0;
        for (int m = 1; m <= 12; ++m)
            sum += western::regionMonthDays(region, m, y.year);
        EXPECT_EQ(sum, y.days) << y.year;
        EXPECT_EQ(western::regionLeapYear(region, y.year), y.leap) << y.year;
    }
    EXPECT_EQ(western::regionMonthDays(region, 2, 1712), 30);
    EXPECT_EQ(western::regionMonthDays(region, 2, 1753), 17);
    EXPECT_EQ(western::regionLastDayOfMonth(region, 2, 1753), 28);
}

}  // namespace
}  // namespace vesk::testing
