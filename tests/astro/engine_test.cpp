// The astronomical calendars as the screens and the library's callers reach
// them: through the public conversions, leap rules, month lengths and unit
// jumps, which must give what the astronomical conversions give.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>

#include "astro/maliki.h"
#include "astro/uighur.h"
#include "tests/astro/sweep.h"
#include "vesk/vesk.h"

namespace vesk {
namespace {

constexpr Variant maliki(int n) {
    return Variant{Calendar::maliki, static_cast<std::uint8_t>(n)};
}

constexpr Variant uighur(int n) {
    return Variant{Calendar::uighur, static_cast<std::uint8_t>(n)};
}

struct Position {
    Day day;
    Date date;
};

Position at(Variant v, Day day) {
    const DateResult r = to_date(v, day);
    EXPECT_EQ(r.status, Status::valid) << day;
    return Position{day, r.date};
}

Position dated(Variant v, std::int32_t d, std::int32_t m, std::int32_t y) {
    const DayResult r = to_day(v, Date{d, m, y});
    EXPECT_EQ(r.status, Status::valid) << d << "/" << m << "/" << y;
    return Position{r.ok() ? r.day : -1, Date{d, m, y}};
}

// One step (count +1 or -1); on failure checks that nothing moved.
Position step(Variant v, Unit unit, int count, Position from,
              Status expectedStatus = Status::valid) {
    const JumpResult r = jump(v, from.day, from.date, unit, count);
    EXPECT_EQ(r.status, expectedStatus)
        << "unit " << int(unit) << " by " << count << " from " << from.day;
    if (expectedStatus != Status::valid) {
        EXPECT_EQ(r.day, from.day);
        EXPECT_EQ(r.date, from.date);
    }
    return Position{r.day, r.date};
}

// Every 29th day (the full sweeps call the conversions directly): the public
// results are the astronomical conversions' own, and every date lies inside
// its month.
TEST(AstroThroughThePublicInterface, SweepEveryVariant) {
    const Variant variants[] = {maliki(1), maliki(2), maliki(3), maliki(4), uighur(1), uighur(2)};
    for (const Variant v : variants) {
        const bool isMaliki = v.calendar == Calendar::maliki;
        std::atomic<int> firstBad{-1};
        const long failures =
            astro_test::sweepBlocks(first_day, last_day, [&](Day lo, Day hi, int step) {
                long bad = 0;
                for (Day jd = lo; jd <= hi; jd += 29 * step) {
                    const DateResult r = to_date(v, jd);
                    const DateResult own =
                        isMaliki ? malikiToDate(v.number, jd) : uighurToDate(v.number, jd);
                    const DayResult back = to_day(v, r.date);
                    const int length = isMaliki ? month_length(v, r.date.month, r.facts.leap)
                                                : r.facts.uighur_month_length;
                    const bool same = r.status == own.status && r.date == own.date &&
                                      r.facts.leap == own.facts.leap &&
                                      r.facts.uighur_month_length == own.facts.uighur_month_length;
                    if (!r.ok() || !same || !back.ok() || back.day != jd || r.date.day > length ||
                        r.facts.leap != is_leap_year(v, r.date.year)) {
                        firstBad = jd;
                        ++bad;
                    }
                }
                return bad;
            });
        EXPECT_EQ(failures, 0) << int(v.calendar) << " " << int(v.number) << " first " << firstBad;
    }
}

TEST(AstroThroughThePublicInterface, RefusesOutOfRange) {
    for (const Variant v : {maliki(1), uighur(1)}) {
        EXPECT_EQ(to_date(v, 10000000).status, Status::not_representable);
        EXPECT_EQ(to_date(v, -1).status, Status::not_representable);
        EXPECT_EQ(to_day(v, Date{1, 1, 25000}).status, Status::too_late);
        EXPECT_NE(to_day(v, Date{1, 1, -7000}).status, Status::valid);
        EXPECT_EQ(to_day(v, Date{1, 1, -10001}).status, Status::too_early);
        EXPECT_EQ(to_day(v, Date{1, 1, 30001}).status, Status::too_late);
        EXPECT_EQ(to_day(v, Date{1, 14, 900}).status, Status::not_representable);
        EXPECT_EQ(to_day(v, Date{0, 1, 900}).status, Status::not_representable);
    }
    EXPECT_EQ(era_first_day(uighur(1)), 2182764);
    EXPECT_EQ(era_first_day(maliki(1)), 2115236);
    EXPECT_EQ(era_first_day(maliki(2)), 2100626);
}

TEST(AstroThroughThePublicInterface, MonthLengthAndLeapRule) {
    EXPECT_EQ(to_day(uighur(1), Date{31, 1, 1}).status, Status::day_beyond_month);
    EXPECT_EQ(month_length_in_year(uighur(1), 1, 1), 29);
    EXPECT_EQ(month_length_in_year(uighur(1), 2, 1), 30);
    EXPECT_FALSE(is_leap_year(uighur(1), 1));
    EXPECT_TRUE(is_leap_year(uighur(1), 2));

    EXPECT_TRUE(is_leap_year(maliki(1), 2));
    EXPECT_FALSE(is_leap_year(maliki(1), 1));
    EXPECT_EQ(month_length(maliki(1), 13, true), 6);
    EXPECT_TRUE(is_leap_year(maliki(4), 946));
    EXPECT_FALSE(is_leap_year(maliki(4), 947));
    for (int n = 1; n <= 4; ++n) {
        for (std::int32_t year = -10000; year <= 30000; year += 7)
            ASSERT_EQ(is_leap_year(maliki(n), year), malikiLeapYear(n, year)) << n << " " << year;
    }
    for (int n = 1; n <= 2; ++n) {
        for (std::int32_t year = -10001; year <= 30001; year += 7)
            ASSERT_EQ(is_leap_year(uighur(n), year), uighurLeapYear(n, year)) << n << " " << year;
    }
}

TEST(AstroJumps, UighurCenturyIsASixtyYearYuan) {
    for (int n = 1; n <= 2; ++n) {
        const Variant v = uighur(n);
        const Position start = dated(v, 10, 2, 761);
        EXPECT_EQ(start.day, 2460390);
        const Position century = step(v, Unit::century, 1, start);
        EXPECT_EQ(century.date, (Date{10, 2, 821}));
        EXPECT_EQ(century.day, dated(v, 10, 2, 821).day);
        EXPECT_EQ(step(v, Unit::century, -1, century).date, start.date);
        EXPECT_EQ(step(v, Unit::ten_years, 1, start).date, (Date{10, 2, 771}));
        EXPECT_EQ(step(v, Unit::ten_years, -1, start).date, (Date{10, 2, 751}));
        EXPECT_EQ(step(v, Unit::year, 1, start).date, (Date{10, 2, 762}));
        EXPECT_EQ(step(v, Unit::year, -1, start).date, (Date{10, 2, 760}));
        EXPECT_EQ(step(v, Unit::day, 1, start).day, start.day + 1);
        EXPECT_EQ(step(v, Unit::week, 1, start).day, start.day + 7);
        EXPECT_EQ(step(v, Unit::day, -1, start).day, start.day - 1);

        // The leap month of year 762 does not exist a year later.
        const Position leap = dated(v, 3, 13, 762);
        step(v, Unit::year, 1, leap, Status::month_absent);
        // Day 30 of a month that has 29 days the next year.
        const Position thirty = dated(v, 30, 2, 1);
        if (month_length_in_year(v, 2, 2) == 29)
            step(v, Unit::year, 1, thirty, Status::month_of_29_days);
    }
}

TEST(AstroJumps, UighurMonthStepsAcrossTheLeapMonth) {
    for (int n = 1; n <= 2; ++n) {
        const Variant v = uighur(n);
        // Year 2: months 1..5, then the leap month 13 at position 6, then 6..12.
        const Position fifth = dated(v, 15, 5, 2);
        const Position leap = step(v, Unit::month, 1, fifth);
        EXPECT_EQ(leap.date, (Date{15, 13, 2}));
        EXPECT_EQ(leap.day, 2183265 + 14);
        const Position sixth = step(v, Unit::month, 1, leap);
        EXPECT_EQ(sixth.date, (Date{15, 6, 2}));
        EXPECT_EQ(sixth.day, 2183294 + 14);
        EXPECT_EQ(step(v, Unit::month, -1, sixth).date, leap.date);
        EXPECT_EQ(step(v, Unit::month, -1, leap).date, fifth.date);
        // Into the next year.
        const Position twelfth = dated(v, 15, 12, 2);
        EXPECT_EQ(step(v, Unit::month, 1, twelfth).date, (Date{15, 1, 3}));
        // Day 30 of a 30-day month followed by a 29-day month: no such day.
        const Position thirty = dated(v, 30, 1, 2);  // 2183118..2183147: 30 days
        ASSERT_EQ(thirty.day, 2183147);
        step(v, Unit::month, 1, thirty, Status::not_representable);  // month 2 has 29 days
        // Month 1 of year 1 has 29 days: day 30 of month 2 has no day a month back.
        step(v, Unit::month, -1, dated(v, 30, 2, 1), Status::no_such_day_earlier);
    }
}

TEST(AstroJumps, MalikiMonthStepsOverTheShortMonth) {
    for (int n = 1; n <= 4; ++n) {
        const Variant v = maliki(n);
        const std::int32_t year = 946;
        const bool leap = to_day(v, Date{6, 13, year}).ok();
        EXPECT_EQ(leap, is_leap_year(v, year)) << n;
        const Position twelfth3 = dated(v, 3, 12, year);
        const Position andarjah3 = step(v, Unit::month, 1, twelfth3);
        EXPECT_EQ(andarjah3.date, (Date{3, 13, year}));
        EXPECT_EQ(andarjah3.day, twelfth3.day + 30);
        const Position first3 = step(v, Unit::month, 1, andarjah3);
        EXPECT_EQ(first3.date, (Date{3, 1, year + 1}));
        EXPECT_EQ(first3.day, andarjah3.day + (leap ? 6 : 5));
        EXPECT_EQ(step(v, Unit::month, -1, first3).date, andarjah3.date);
        EXPECT_EQ(step(v, Unit::month, -1, andarjah3).date, twelfth3.date);

        const Position twelfth10 = dated(v, 10, 12, year);
        const Position first10 = step(v, Unit::month, 1, twelfth10);
        EXPECT_EQ(first10.date, (Date{10, 1, year + 1}));
        EXPECT_EQ(first10.day, twelfth10.day + (leap ? 36 : 35));
        EXPECT_EQ(step(v, Unit::month, -1, first10).date, twelfth10.date);

        EXPECT_EQ(step(v, Unit::century, 1, first10).date, (Date{10, 1, year + 101}));
        EXPECT_EQ(step(v, Unit::ten_years, -1, first10).date, (Date{10, 1, year - 9}));
    }
}

TEST(AstroJumps, MalikiLeapDayYearSteps) {
    const Position leapDay = dated(maliki(4), 6, 13, 946);
    EXPECT_EQ(leapDay.day, 2460755);
    step(maliki(4), Unit::year, 1, leapDay, Status::not_leap_year);
    step(maliki(4), Unit::year, -1, leapDay, Status::not_leap_year);
    const Position v1 = dated(maliki(1), 6, 13, 2);
    step(maliki(1), Unit::year, -1, v1, Status::not_leap_year);
    // The first day of the range has no day before it.
    step(maliki(1), Unit::day, -1, at(maliki(1), 0), Status::not_representable);
    step(uighur(1), Unit::day, -1, at(uighur(1), 0), Status::not_representable);
    step(uighur(1), Unit::day, 1, at(uighur(1), last_day), Status::not_representable);
}

}  // namespace
}  // namespace vesk
