// The Uighur astronomy and conversions: the worked years and the refusals.
#include "astro/uighur.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/uighur_year.h"

namespace vesk {
namespace {

SessionState uighurSession(int variant) {
    SessionState s{};
    for (auto& v : s.variantOf)
        v = 1;
    s.variantOf[Uighur] = static_cast<std::uint8_t>(variant);
    return s;
}

CalendarDate toDate(SessionState& s, JulianDay jd) {
    CalendarDate c{-7, -7, -7};
    dayToUighurDate(s, jd, c.day, c.month, c.year);
    EXPECT_EQ(s.status, Valid) << jd;
    return c;
}

JulianDay toDay(SessionState& s, std::int32_t d, std::int32_t m, std::int32_t y) {
    JulianDay r = -77;
    uighurDateToDay(s, r, d, m, y);
    return r;
}

UighurYear yearTable(SessionState& s, std::int32_t year) {
    UighurYear u;
    loadUighurYear(s, u, UighurLoad::ForYear, year);
    return u;
}

#if VESK_EXTENDED_REAL
// Agreement to the digits a figure is written with.
void expectDigits(long double actual, long double written, long double lastDigit) {
    EXPECT_LE(std::fabs(actual - written), lastDigit / 2)
        << static_cast<double>(actual) << " vs " << static_cast<double>(written);
}

TEST(UighurAstronomy, Constants) {
    EXPECT_EQ(PrincipalTermEpoch, -622351545566949.0L / 2199023255552.0L);  // 2^41
    EXPECT_EQ(NewMoonEpoch, -89336272666877.0L / 4398046511104.0L);         // 2^42
    EXPECT_EQ(HalfTerm, UighurYearLength / 24.0L);
}

TEST(UighurAstronomy, Equations) {
    struct Case {
        long double x;
        std::int32_t value;
    };
    const Case solar[] = {{0, 0},       {182.7L, 0}, {364.2L, 0},      {-0.5L, 0},   {91.5L, 1840},
                          {273, -1840}, {1, 40},     {46.4064L, 1390}, {363.9L, -40}};
    for (const auto& c : solar)
        EXPECT_EQ(solarEquation(c.x), c.value) << static_cast<double>(c.x);
    // The curve as the real quotient rounded to the nearest integer, day by day.
    for (int n = -3; n <= 370; ++n) {
        long double expected = 0;
        if (n > 182 && n < 364) expected = ((182.0L - n) * (364.0L - n)) / 4.5L;
        if (n > 0 && n <= 182) expected = ((182.0L - n) * n) / 4.5L;
        EXPECT_EQ(solarEquation(n + 0.75L), static_cast<std::int32_t>(std::round(expected))) << n;
    }
    EXPECT_EQ(monthStartDay(-0.25L), 0);
    EXPECT_EQ(monthStartDay(-0.2500001L), -1);
    EXPECT_EQ(monthStartDay(2182763.75L), 2182764);
    EXPECT_EQ(monthStartDay(2182763.7499L), 2182763);
    const Case lunar[] = {{62, 3844}, {186.5L, -3844}, {0.9L, 0},        {124, 0}, {248, 0},
                          {1, 123},   {79.344L, 3555}, {80.5653L, 3520}, {-3, 0},  {247.5L, -123}};
    for (const auto& c : lunar)
        EXPECT_EQ(lunarEquation(c.x), c.value) << static_cast<double>(c.x);
}

TEST(UighurAstronomy, YearOneInBothVariants) {
    for (int v = 1; v <= 2; ++v) {
        SessionState s = uighurSession(v);
        const UighurYear u = yearTable(s, 1);
        EXPECT_EQ(u.absoluteYear, 5977);
        expectDigits(u.principalTerm, 2182777.9844833333L, 1e-10L);
        expectDigits(u.meanNewMoon[1], 2182763.5168833333L, 1e-10L);
        expectDigits(u.trueNewMoon[1], v == 1 ? 2182764.0113833333L : 2182764.0078833333L, 1e-10L);
        expectDigits(u.anomalyNinths[1], v == 1 ? 79.344L : 80.5653L, v == 1 ? 1e-3L : 1e-4L);
        const long double sDays = (60.874L + u.meanNewMoon[1]) - u.principalTerm;
        expectDigits(sDays, 46.4064L, 1e-4L);
        EXPECT_EQ(solarEquation(sDays), 1390);
        EXPECT_EQ(lunarEquation(u.anomalyNinths[1]), v == 1 ? 3555 : 3520);
        EXPECT_EQ(u.monthStart[1], 2182764);
        EXPECT_EQ(u.monthsInYear, 12);
        EXPECT_EQ(u.leapMonthIndex, 14);
        expectDigits(u.trueNewMoon[13], 2183118.35L, 1e-2L);
        const UighurYear next = yearTable(s, 2);
        // The same new moon reached from either year's term, up to the rounding of W.
        EXPECT_LT(std::fabs(u.trueNewMoon[13] - next.trueNewMoon[1]), 1e-9L) << v;
        EXPECT_EQ(u.monthStart[13], next.monthStart[1]);
    }
}
#endif  // VESK_EXTENDED_REAL

TEST(UighurAstronomy, YearTwoHasALeapMonthAtSix) {
    const JulianDay starts[] = {2183118, 2183148, 2183177, 2183207, 2183236, 2183265, 2183294,
                                2183324, 2183353, 2183383, 2183413, 2183442, 2183472, 2183502};
    for (int v = 1; v <= 2; ++v) {
        SessionState s = uighurSession(v);
        const UighurYear u = yearTable(s, 2);
        EXPECT_EQ(u.absoluteYear, 5978);
        ASSERT_EQ(u.monthsInYear, 13);
        EXPECT_EQ(u.leapMonthIndex, 6);
        EXPECT_TRUE(s.uighurLeapFlag);
        for (int i = 1; i <= 14; ++i)
            EXPECT_EQ(u.monthStart[i], starts[i - 1]) << v << " " << i;
        EXPECT_EQ(toDay(s, 1, 5, 2), 2183236);
        EXPECT_EQ(toDay(s, 1, 13, 2), 2183265);
        EXPECT_EQ(toDay(s, 1, 6, 2), 2183294);
        EXPECT_EQ(toDay(s, 1, 1, 2), 2183118);
        EXPECT_EQ(toDate(s, 2183265 + 5), (CalendarDate{6, 13, 2}));
    }
}

TEST(UighurConversion, WorkedDays) {
    struct Case {
        JulianDay jd;
        CalendarDate first, second;  // variant 1, variant 2
    };
    const Case cases[] = {
        {2182764, {1, 1, 1}, {1, 1, 1}},
        {2182763, {30, 12, 0}, {30, 12, 0}},
        {2460351, {1, 1, 761}, {1, 1, 761}},
        {2460390, {10, 2, 761}, {10, 2, 761}},
        {2460350, {29, 12, 760}, {29, 12, 760}},
        {2460173, {1, 7, 760}, {30, 6, 760}},
        {9999999, {14, 10, 21403}, {15, 10, 21403}},
        {2182822, {30, 2, 1}, {30, 2, 1}},
    };
    for (const auto& c : cases) {
        for (int v = 1; v <= 2; ++v) {
            SessionState s = uighurSession(v);
            const CalendarDate want = v == 1 ? c.first : c.second;
            EXPECT_EQ(toDate(s, c.jd), want) << c.jd << " variant " << v;
            EXPECT_EQ(toDay(s, want.day, want.month, want.year), c.jd) << c.jd << " variant " << v;
        }
    }
}

TEST(UighurConversion, Years760To762) {
    for (int v = 1; v <= 2; ++v) {
        SessionState s = uighurSession(v);
        const UighurYear y760 = yearTable(s, 760);
        EXPECT_EQ(y760.absoluteYear, 6736);
        EXPECT_EQ(y760.monthStart[7], v == 1 ? 2460173 : 2460174);
        const UighurYear y761 = yearTable(s, 761);
        EXPECT_EQ(y760.monthStart[y760.monthsInYear + 1], y761.monthStart[1]);
        EXPECT_EQ(y761.monthStart[1], 2460351);
        const UighurYear y762 = yearTable(s, 762);
        ASSERT_EQ(y762.monthsInYear, 13);
        EXPECT_EQ(y762.leapMonthIndex, 8);  // after month 7
        EXPECT_EQ(toDay(s, 1, 13, 762), y762.monthStart[8]);
        EXPECT_EQ(toDay(s, 1, 8, 762), y762.monthStart[9]);
        EXPECT_EQ(toDay(s, 1, 7, 762), y762.monthStart[7]);
        EXPECT_EQ(toDay(s, 1, 12, 762), y762.monthStart[13]);
        EXPECT_EQ(toDay(s, 1, 13, 761), -77);
        EXPECT_EQ(s.status, MonthAbsent);
        EXPECT_FALSE(s.uighurLeapFlag);
    }
}

TEST(UighurConversion, RefusedDates) {
    for (int v = 1; v <= 2; ++v) {
        SessionState s = uighurSession(v);
        s.uighurLeapFlag = true;
        EXPECT_EQ(toDay(s, 1, 13, 1), -77);
        EXPECT_EQ(s.status, MonthAbsent);
        EXPECT_FALSE(s.uighurLeapFlag);  // set whatever the status
        EXPECT_EQ(toDay(s, 30, 1, 1), -77);
        EXPECT_EQ(s.status, MonthOf29Days);
        EXPECT_EQ(s.uighurMonthLength, 0);  // only a day beyond 30 reports a length
        EXPECT_EQ(toDay(s, 31, 1, 1), -77);
        EXPECT_EQ(s.status, DayBeyondMonth);
        EXPECT_EQ(s.uighurMonthLength, 29);
        EXPECT_EQ(toDay(s, 31, 2, 1), -77);
        EXPECT_EQ(s.status, DayBeyondMonth);
        EXPECT_EQ(s.uighurMonthLength, 30);
        // A date before day 0.
        EXPECT_EQ(toDay(s, 1, 1, -5977), -77);
        EXPECT_EQ(s.status, NotRepresentable);
        // Out of anything the form or the jumps produce.
        EXPECT_EQ(toDay(s, 1, 0, 100), -77);
        EXPECT_EQ(s.status, NotRepresentable);
        EXPECT_EQ(toDay(s, 1, 14, 100), -77);
        EXPECT_EQ(s.status, NotRepresentable);
        EXPECT_EQ(toDay(s, 1, 1, 2000000000), -77);
        EXPECT_EQ(s.status, TooLate);
        EXPECT_EQ(toDay(s, 1, 1, -2000000000), -77);
        EXPECT_EQ(s.status, NotRepresentable);

        for (bool flag : {false, true}) {
            s.uighurLeapFlag = flag;
            for (JulianDay bad : {-1, 10000000}) {
                CalendarDate c{11, 22, 33};
                dayToUighurDate(s, bad, c.day, c.month, c.year);
                EXPECT_EQ(s.status, NotRepresentable);
                EXPECT_EQ(c, (CalendarDate{11, 22, 33}));
                EXPECT_EQ(s.uighurLeapFlag, flag);
            }
        }
        toDate(s, 2182764);  // Valid again after failures
    }
}

// Days 0 to 97: the lunation counts and new-moon instants are negative there
// and are cut downward, as for every later year.
TEST(UighurConversion, FirstDaysOfTheRange) {
    for (int v = 1; v <= 2; ++v) {
        SessionState s = uighurSession(v);
        const UighurYear early = yearTable(s, -5976);
        EXPECT_EQ(early.monthsInYear, 12);
        EXPECT_EQ(early.monthStart[10], -21);
        EXPECT_EQ(early.monthStart[13], 68);  // the year ends on day 67
        const UighurYear next = yearTable(s, -5975);
        EXPECT_EQ(next.monthStart[1], 68);
        EXPECT_EQ(toDate(s, 0), (CalendarDate{22, 10, -5976}));
        EXPECT_EQ(toDate(s, 8), (CalendarDate{30, 10, -5976}));
        EXPECT_EQ(toDate(s, 67),
                  (CalendarDate{early.monthStart[13] - early.monthStart[12], 12, -5976}));
        EXPECT_EQ(toDate(s, 68), (CalendarDate{1, 1, -5975}));
        EXPECT_EQ(toDate(s, 97), (CalendarDate{30, 1, -5975}));
        for (JulianDay jd = 0; jd <= 200; ++jd) {
            const CalendarDate c = toDate(s, jd);
            EXPECT_EQ(toDay(s, c.day, c.month, c.year), jd) << jd;
        }
        EXPECT_EQ(toDay(s, 21, 10, -5976), -77);  // day -1
        EXPECT_EQ(s.status, NotRepresentable);
    }
}

}  // namespace
}  // namespace vesk
