// Maliki conversions: the worked years, leap days, refusals.
#include "astro/maliki.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/real.h"
#include "engine/types.h"

namespace vesk {
namespace {

SessionState malikiSession(int variant) {
    SessionState s{};
    for (auto& v : s.variantOf)
        v = 1;
    s.variantOf[Maliki] = static_cast<std::uint8_t>(variant);
    return s;
}

CalendarDate toDate(SessionState& s, JulianDay jd) {
    CalendarDate c{-7, -7, -7};
    dayToMalikiDate(s, jd, c.day, c.month, c.year);
    EXPECT_EQ(s.status, Valid) << jd;
    return c;
}

JulianDay toDay(SessionState& s, std::int32_t d, std::int32_t m, std::int32_t y) {
    JulianDay r = -77;
    malikiDateToDay(s, r, d, m, y);
    return r;
}

TEST(Maliki, YearBases) {
    struct Case {
        int variant;
        std::int32_t year;
        JulianDay base;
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
        SessionState s = malikiSession(v);
        const JulianDay first = v == 2 ? 2100626 : 2115236;
        EXPECT_EQ(toDay(s, 1, 1, 1), first) << v;
        EXPECT_EQ(s.status, Valid);
        EXPECT_EQ(toDate(s, first), (CalendarDate{1, 1, 1})) << v;
        if (v != 2) {
            EXPECT_EQ(first % 7, 4);  // Friday
        }
    }
}

TEST(Maliki, LeapDayOfVariantOne) {
    SessionState s = malikiSession(1);
    EXPECT_TRUE(isMalikiLeapYear(s, 2));
    EXPECT_FALSE(isMalikiLeapYear(s, 1));
    EXPECT_EQ(toDay(s, 6, 13, 2), 2115966);
    EXPECT_EQ(s.status, Valid);
    EXPECT_EQ(toDay(s, 6, 13, 1), -77);
    EXPECT_EQ(s.status, NotLeapYear);
}

TEST(Maliki, ModernLeapYearsAround2024) {
    SessionState s = malikiSession(4);
    EXPECT_EQ(toDay(s, 1, 1, 946), 2460390);  // 20 March 2024
    EXPECT_EQ(toDay(s, 1, 1, 947), 2460756);  // 21 March 2025
    EXPECT_EQ(toDay(s, 6, 13, 946), 2460755);
    EXPECT_EQ(s.status, Valid);
    EXPECT_EQ(toDay(s, 6, 13, 947), -77);
    EXPECT_EQ(s.status, NotLeapYear);
    EXPECT_FALSE(isMalikiLeapYear(s, 946));  // the Modern variant answers through the flag

    s.malikiLeapFlag = false;
    EXPECT_EQ(toDate(s, 2460755), (CalendarDate{6, 13, 946}));
    EXPECT_TRUE(s.malikiLeapFlag);
    EXPECT_EQ(toDate(s, 2460756), (CalendarDate{1, 1, 947}));
    EXPECT_FALSE(s.malikiLeapFlag);
    // Year 1 has 366 days in this variant.
    EXPECT_EQ(toDate(s, 2115235 + 366), (CalendarDate{6, 13, 1}));
    EXPECT_TRUE(s.malikiLeapFlag);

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
JulianDay librarySineYearBase(std::int32_t year) {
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
    return static_cast<JulianDay>(std::floor(b + 0.1435L));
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
    const CalendarDate expected[] = {{1, 1, 946}, {3, 1, 986}, {1, 1, 946}, {1, 1, 946}};
    for (int v = 1; v <= 4; ++v) {
        SessionState s = malikiSession(v);
        EXPECT_EQ(toDate(s, 2460390), expected[v - 1]) << v;
    }
}

TEST(Maliki, EdgesOfTheRange) {
    SessionState s3 = malikiSession(3);
    EXPECT_EQ(toDate(s3, 2115235), (CalendarDate{6, 13, 0}));
    EXPECT_TRUE(isMalikiLeapYear(s3, 0));
    EXPECT_EQ(toDate(s3, 2115236), (CalendarDate{1, 1, 1}));

    SessionState s1 = malikiSession(1);
    EXPECT_EQ(toDate(s1, 0), (CalendarDate{8, 9, -5791}));
    // Year -5791 of the Modern variant begins on day -245 (its base is -246),
    // so that it has 365 days like every other year.
    SessionState s4 = malikiSession(4);
    EXPECT_EQ(modernYearBase(-5791), -246);
    EXPECT_EQ(modernYearBase(-5790) - modernYearBase(-5791), 365);
    EXPECT_EQ(toDate(s4, 0), (CalendarDate{6, 9, -5791}));
    EXPECT_EQ(toDay(s4, 5, 13, -5791), modernYearBase(-5790));
    EXPECT_EQ(toDay(s4, 6, 13, -5791), -77);
    EXPECT_EQ(s4.status, NotLeapYear);
}

TEST(Maliki, RefusedDatesAndDays) {
    for (int v = 1; v <= 4; ++v) {
        SessionState s = malikiSession(v);
        for (std::int32_t m = 1; m <= 12; ++m) {
            EXPECT_EQ(toDay(s, 31, m, 900), -77);
            EXPECT_EQ(s.status, DayBeyondMonth);
        }
        EXPECT_EQ(toDay(s, 7, 13, 946), -77);
        EXPECT_EQ(s.status, DayBeyondMonth);
        EXPECT_EQ(toDay(s, 1, 14, 946), -77);
        EXPECT_EQ(s.status, NotRepresentable);
        EXPECT_EQ(toDay(s, 1, 1, 2000000), -77);
        EXPECT_EQ(s.status, TooLate);
        EXPECT_EQ(toDay(s, 1, 1, -2000000), -77);
        EXPECT_EQ(s.status, TooEarly);

        s.malikiLeapFlag = true;
        for (JulianDay bad : {-1, -100, 10000000}) {
            CalendarDate c{11, 22, 33};
            dayToMalikiDate(s, bad, c.day, c.month, c.year);
            EXPECT_EQ(s.status, NotRepresentable);
            EXPECT_EQ(c, (CalendarDate{11, 22, 33}));
            EXPECT_TRUE(s.malikiLeapFlag);
        }
        // A success after a failure leaves Valid.
        toDate(s, 2460390);
    }
}

}  // namespace
}  // namespace vesk
