// Maliki conversions: the worked years, leap days, refusals.
#include "astro/maliki.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "astro/maliki_table.h"
#include "astro/real.h"

namespace vesk {
namespace {

// A variant and the status of its last conversion.
struct Conversions {
    int variant;
    Status status = Status::valid;
};

Conversions conversionsOf(int variant) {
    return Conversions{variant};
}

Date toDate(Conversions& s, Day jd) {
    const DateResult r = malikiToDate(s.variant, jd);
    s.status = r.status;
    EXPECT_EQ(r.status, Status::valid) << jd;
    return r.ok() ? r.date : Date{-7, -7, -7};
}

// The leap fact of the year of a day.
bool leapOfDay(int variant, Day jd) {
    const DateResult r = malikiToDate(variant, jd);
    EXPECT_EQ(r.status, Status::valid) << jd;
    EXPECT_EQ(r.facts.uighur_month_length, 0);
    EXPECT_EQ(r.facts.hebrew_year_length, 0);
    return r.facts.leap;
}

// -77 when refused.
Day toDay(Conversions& s, std::int32_t d, std::int32_t m, std::int32_t y) {
    const DayResult r = malikiToDay(s.variant, Date{d, m, y});
    s.status = r.status;
    return r.ok() ? r.day : -77;
}

TEST(Maliki, YearBases) {
    struct Case {
        int variant;
        std::int32_t year;
        Day base;
    };
    const Case cases[] = {
        {1, 1, 2115235}, {3, 1, 2115235}, {4, 1, 2115235}, {2, 1, 2100625},   {2, 83, 2130575},
        {1, 2, 2115600}, {1, 3, 2115966}, {4, 2, 2115601}, {4, 946, 2460389}, {4, 947, 2460755},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(malikiYearBase(c.variant, c.year), c.base) << c.variant << " " << c.year;
    }
}

TEST(Maliki, FirstDayOfEraIsFriday) {
    for (int v = 1; v <= 4; ++v) {
        Conversions s = conversionsOf(v);
        const Day first = v == 2 ? 2100626 : 2115236;
        EXPECT_EQ(toDay(s, 1, 1, 1), first) << v;
        EXPECT_EQ(s.status, Status::valid);
        EXPECT_EQ(toDate(s, first), (Date{1, 1, 1})) << v;
        if (v != 2) {
            EXPECT_EQ(first % 7, 4);  // Friday
        }
    }
}

TEST(Maliki, LeapDayOfVariantOne) {
    Conversions s = conversionsOf(1);
    EXPECT_TRUE(malikiLeapYear(s.variant, 2));
    EXPECT_FALSE(malikiLeapYear(s.variant, 1));
    EXPECT_EQ(toDay(s, 6, 13, 2), 2115966);
    EXPECT_EQ(s.status, Status::valid);
    EXPECT_EQ(toDay(s, 6, 13, 1), -77);
    EXPECT_EQ(s.status, Status::not_leap_year);
}

TEST(Maliki, ModernLeapYearsAround2024) {
    Conversions s = conversionsOf(4);
    EXPECT_EQ(toDay(s, 1, 1, 946), 2460390);  // 20 March 2024
    EXPECT_EQ(toDay(s, 1, 1, 947), 2460756);  // 21 March 2025
    EXPECT_EQ(toDay(s, 6, 13, 946), 2460755);
    EXPECT_EQ(s.status, Status::valid);
    EXPECT_EQ(toDay(s, 6, 13, 947), -77);
    EXPECT_EQ(s.status, Status::not_leap_year);
    // The Modern variant answers from its table like the others.
    EXPECT_TRUE(malikiLeapYear(s.variant, 946));
    EXPECT_FALSE(malikiLeapYear(s.variant, 947));

    EXPECT_EQ(toDate(s, 2460755), (Date{6, 13, 946}));
    EXPECT_TRUE(leapOfDay(4, 2460755));
    EXPECT_EQ(toDate(s, 2460756), (Date{1, 1, 947}));
    EXPECT_FALSE(leapOfDay(4, 2460756));
    // Year 1 has 366 days in this variant.
    EXPECT_EQ(toDate(s, 2115235 + 366), (Date{6, 13, 1}));
    EXPECT_TRUE(leapOfDay(4, 2115235 + 366));
    EXPECT_TRUE(malikiLeapYear(4, 1));

    // Years 938 to 954 begin in March 2016 to 2032. From the published equinox
    // instants (e.g. 20 March 2029, 08:01 UT, 11:28 at 51.66 degrees east, just
    // before noon) the leap years are 938, 942, 946 and 951.
    for (std::int32_t year = 938; year <= 954; ++year) {
        const bool leap = year == 938 || year == 942 || year == 946 || year == 951;
        EXPECT_EQ(modernYearBase(year + 1) - modernYearBase(year) == 366, leap) << year;
    }
}

#if VESK_EXTENDED_REAL
// The equinox search with the library's own extended sine, as an oracle for
// the faster sine: every year base of the range must come out the same.
Day librarySineYearBase(std::int32_t year) {
    auto sinDeg = [](long double x) { return std::sin((Pi * x) / 180.0L); };
    auto solar = [&](long double t) {
        const long double T = (t - 2415020.0L) / 36525.0L;
        const long double L = normalizeDegrees((0.0003025L * T + 36000.76892L) * T + 279.69668L);
        const long double M =
            normalizeDegrees((35999.04975L - (0.0000033L * T + 0.00015L) * T) * T + 358.47583L);
        const long double C = (1.91946L - (0.000014L * T + 0.004789L) * T) * sinDeg(M) +
                              (0.020094L - 0.0001L * T) * sinDeg(M * 2.0L) +
                              sinDeg(M * 3.0L) * 0.000293L;
        return normalizeDegrees(L + C);
    };
    long double b = (2115235.0L + 0.6216L) + static_cast<long double>(year - 1) * 365.2423L;
    long double d;
    do {
        d = sinDeg(solar(b)) * 58.0L;
        b = b - d;
    } while (!(std::fabs(d) < 0.000001L));
    return static_cast<Day>(std::floor(b + 0.1435L));
}

TEST(Maliki, ModernYearBasesDoNotDependOnTheSine) {
    for (std::int32_t year = -5792; year <= 21900; ++year) {
        ASSERT_EQ(modernYearBase(year), librarySineYearBase(year)) << year;
    }
    for (long double x = -63.0L; x < 63.0L; x += 0.0078125L) {
        ASSERT_NEAR(static_cast<double>(sinReal(x)), static_cast<double>(std::sin(x)), 1e-18);
    }
}
#endif  // VESK_EXTENDED_REAL

TEST(Maliki, SameDayInTheFourVariants) {
    const Date expected[] = {{1, 1, 946}, {3, 1, 986}, {1, 1, 946}, {1, 1, 946}};
    for (int v = 1; v <= 4; ++v) {
        Conversions s = conversionsOf(v);
        EXPECT_EQ(toDate(s, 2460390), expected[v - 1]) << v;
    }
}

TEST(Maliki, EdgesOfTheRange) {
    Conversions s3 = conversionsOf(3);
    EXPECT_EQ(toDate(s3, 2115235), (Date{6, 13, 0}));
    EXPECT_TRUE(malikiLeapYear(s3.variant, 0));
    EXPECT_EQ(toDate(s3, 2115236), (Date{1, 1, 1}));

    Conversions s1 = conversionsOf(1);
    EXPECT_EQ(toDate(s1, 0), (Date{8, 9, -5791}));
    // Year -5791 of the Modern variant begins on day -245 (its base is -246),
    // so that it has 365 days like every other year.
    Conversions s4 = conversionsOf(4);
    EXPECT_EQ(modernYearBase(-5791), -246);
    EXPECT_EQ(modernYearBase(-5790) - modernYearBase(-5791), 365);
    EXPECT_EQ(toDate(s4, 0), (Date{6, 9, -5791}));
    EXPECT_EQ(toDay(s4, 5, 13, -5791), modernYearBase(-5790));
    EXPECT_EQ(toDay(s4, 6, 13, -5791), -77);
    EXPECT_EQ(s4.status, Status::not_leap_year);
}

TEST(Maliki, RefusedDatesAndDays) {
    for (int v = 1; v <= 4; ++v) {
        Conversions s = conversionsOf(v);
        for (std::int32_t m = 1; m <= 12; ++m) {
            EXPECT_EQ(toDay(s, 31, m, 900), -77);
            EXPECT_EQ(s.status, Status::day_beyond_month);
        }
        EXPECT_EQ(toDay(s, 7, 13, 946), -77);
        EXPECT_EQ(s.status, Status::day_beyond_month);
        EXPECT_EQ(toDay(s, 1, 14, 946), -77);
        EXPECT_EQ(s.status, Status::not_representable);
        EXPECT_EQ(toDay(s, 1, 1, 2000000), -77);
        EXPECT_EQ(s.status, Status::too_late);
        EXPECT_EQ(toDay(s, 1, 1, -2000000), -77);
        EXPECT_EQ(s.status, Status::too_early);

        // The bounds of the years come before the year's own checks.
        EXPECT_EQ(toDay(s, 6, 13, -10001), -77);
        EXPECT_EQ(s.status, Status::too_early);
        EXPECT_EQ(toDay(s, 31, 1, 30001), -77);
        EXPECT_EQ(s.status, Status::too_late);
        EXPECT_EQ(toDay(s, 0, 1, 946), -77);
        EXPECT_EQ(s.status, Status::not_representable);
        EXPECT_EQ(toDay(s, 1, 0, 946), -77);
        EXPECT_EQ(s.status, Status::not_representable);
        // A valid date of a year inside the bounds whose day lies outside the range.
        EXPECT_EQ(toDay(s, 1, 1, -9000), -77);
        EXPECT_EQ(s.status, Status::too_early);
        EXPECT_EQ(toDay(s, 1, 1, 29000), -77);
        EXPECT_EQ(s.status, Status::too_late);
        // The leap bit is known for every tabled year, beyond the dates' years too.
        EXPECT_FALSE(malikiLeapYear(v, MalikiTableFirstYear - 1));
        EXPECT_FALSE(malikiLeapYear(v, MalikiTableLastYear + 1));
        EXPECT_FALSE(malikiLeapYear(v, INT32_MIN));
        EXPECT_FALSE(malikiLeapYear(v, INT32_MAX));

        for (Day bad : {-1, -100, 10000000, INT32_MIN, INT32_MAX}) {
            const DateResult r = malikiToDate(v, bad);
            EXPECT_EQ(r.status, Status::not_representable);
            EXPECT_FALSE(r.ok());
        }
        // A success after a failure is valid.
        toDate(s, 2460390);
        EXPECT_EQ(s.status, Status::valid);
    }
}

// Variant numbers outside 1 to 4 read as variant 1, and never index past
// the tables.
TEST(Maliki, OtherVariantNumbersReadAsTheFirst) {
    for (int v : {0, 5, -1, INT32_MIN, INT32_MAX}) {
        for (Day jd : {0, 2115236, 2460390, 9999999}) {
            const DateResult r = malikiToDate(v, jd);
            const DateResult first = malikiToDate(1, jd);
            EXPECT_EQ(r.status, first.status) << v;
            EXPECT_EQ(r.date, first.date) << v;
            EXPECT_EQ(r.facts.leap, first.facts.leap) << v;
        }
        EXPECT_EQ(malikiToDay(v, Date{6, 13, 2}).day, malikiToDay(1, Date{6, 13, 2}).day);
        EXPECT_EQ(malikiLeapYear(v, 2), malikiLeapYear(1, 2));
    }
}

}  // namespace
}  // namespace vesk
