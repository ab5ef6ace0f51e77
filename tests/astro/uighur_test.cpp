// The Uighur astronomy and conversions: the worked years and the refusals.
#include "astro/uighur.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "astro/uighur_year.h"

namespace vesk {
namespace {

// A variant and the status of its last conversion.
struct Conversions {
    int variant;
    Status status = Status::valid;
};

Conversions uighurSession(int variant) {
    return Conversions{variant};
}

Date toDate(Conversions& s, Day jd) {
    const DateResult r = uighurToDate(s.variant, jd);
    s.status = r.status;
    EXPECT_EQ(r.status, Status::valid) << jd;
    return r.ok() ? r.date : Date{-7, -7, -7};
}

// The facts of the year and month of a day.
YearFacts factsOf(int variant, Day jd) {
    const DateResult r = uighurToDate(variant, jd);
    EXPECT_EQ(r.status, Status::valid) << jd;
    return r.facts;
}

// -77 when refused.
Day toDay(Conversions& s, std::int32_t d, std::int32_t m, std::int32_t y) {
    const DayResult r = uighurToDay(s.variant, Date{d, m, y});
    s.status = r.status;
    return r.ok() ? r.day : -77;
}

UighurYear yearTable(const Conversions& s, std::int32_t year) {
    UighurYear u;
    loadUighurYear(s.variant, u, UighurLoad::ForYear, year);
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
        Conversions s = uighurSession(v);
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
    const Day starts[] = {2183118, 2183148, 2183177, 2183207, 2183236, 2183265, 2183294,
                          2183324, 2183353, 2183383, 2183413, 2183442, 2183472, 2183502};
    for (int v = 1; v <= 2; ++v) {
        Conversions s = uighurSession(v);
        const UighurYear u = yearTable(s, 2);
        EXPECT_EQ(u.absoluteYear, 5978);
        ASSERT_EQ(u.monthsInYear, 13);
        EXPECT_EQ(u.leapMonthIndex, 6);
        EXPECT_TRUE(uighurLeapYear(v, 2));
        EXPECT_FALSE(uighurLeapYear(v, 1));
        for (int i = 1; i <= 14; ++i)
            EXPECT_EQ(u.monthStart[i], starts[i - 1]) << v << " " << i;
        EXPECT_EQ(toDay(s, 1, 5, 2), 2183236);
        EXPECT_EQ(toDay(s, 1, 13, 2), 2183265);
        EXPECT_EQ(toDay(s, 1, 6, 2), 2183294);
        EXPECT_EQ(toDay(s, 1, 1, 2), 2183118);
        EXPECT_EQ(toDate(s, 2183265 + 5), (Date{6, 13, 2}));
        // Every day of the year carries its year's leap fact and its month's length.
        for (int i = 1; i <= 13; ++i) {
            for (Day jd = starts[i - 1]; jd < starts[i]; ++jd) {
                const YearFacts f = factsOf(v, jd);
                EXPECT_TRUE(f.leap) << jd;
                EXPECT_EQ(f.uighur_month_length, starts[i] - starts[i - 1]) << jd;
                EXPECT_EQ(f.hebrew_year_length, 0);
            }
        }
    }
}

TEST(UighurConversion, WorkedDays) {
    struct Case {
        Day jd;
        Date first, second;  // variant 1, variant 2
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
            Conversions s = uighurSession(v);
            const Date want = v == 1 ? c.first : c.second;
            EXPECT_EQ(toDate(s, c.jd), want) << c.jd << " variant " << v;
            EXPECT_EQ(toDay(s, want.day, want.month, want.year), c.jd) << c.jd << " variant " << v;
        }
    }
}

TEST(UighurConversion, Years760To762) {
    for (int v = 1; v <= 2; ++v) {
        Conversions s = uighurSession(v);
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
        EXPECT_EQ(s.status, Status::month_absent);
        EXPECT_FALSE(uighurLeapYear(v, 761));
        EXPECT_TRUE(uighurLeapYear(v, 762));
    }
}

TEST(UighurConversion, RefusedDates) {
    for (int v = 1; v <= 2; ++v) {
        Conversions s = uighurSession(v);
        EXPECT_EQ(toDay(s, 1, 13, 1), -77);
        EXPECT_EQ(s.status, Status::month_absent);
        EXPECT_FALSE(uighurLeapYear(v, 1));
        // Month 1 of year 1 has 29 days, month 2 30.
        EXPECT_EQ(factsOf(v, 2182764).uighur_month_length, 29);
        EXPECT_EQ(factsOf(v, 2182822).uighur_month_length, 30);
        EXPECT_FALSE(factsOf(v, 2182822).leap);
        EXPECT_EQ(toDay(s, 30, 1, 1), -77);
        EXPECT_EQ(s.status, Status::month_of_29_days);
        EXPECT_EQ(toDay(s, 31, 1, 1), -77);
        EXPECT_EQ(s.status, Status::day_beyond_month);
        EXPECT_EQ(toDay(s, 31, 2, 1), -77);
        EXPECT_EQ(s.status, Status::day_beyond_month);
        // A date before day 0: refused as no such date, not as too early.
        EXPECT_EQ(toDay(s, 1, 1, -5977), -77);
        EXPECT_EQ(s.status, Status::not_representable);
        // A date after the last day.
        EXPECT_EQ(toDay(s, 1, 1, 21404), -77);
        EXPECT_EQ(s.status, Status::too_late);
        // Out of anything the form or the jumps produce.
        EXPECT_EQ(toDay(s, 1, 0, 100), -77);
        EXPECT_EQ(s.status, Status::not_representable);
        EXPECT_EQ(toDay(s, 1, 14, 100), -77);
        EXPECT_EQ(s.status, Status::not_representable);
        EXPECT_EQ(toDay(s, 0, 1, 100), -77);
        EXPECT_EQ(s.status, Status::not_representable);
        EXPECT_EQ(toDay(s, 1, 1, 2000000000), -77);
        EXPECT_EQ(s.status, Status::too_late);
        EXPECT_EQ(toDay(s, 1, 1, -2000000000), -77);
        EXPECT_EQ(s.status, Status::too_early);
        // The bounds of the years come before the year's own checks.
        EXPECT_EQ(toDay(s, 31, 13, 30001), -77);
        EXPECT_EQ(s.status, Status::too_late);
        EXPECT_EQ(toDay(s, 31, 13, -10001), -77);
        EXPECT_EQ(s.status, Status::too_early);
        EXPECT_FALSE(uighurLeapYear(v, -10001));
        EXPECT_FALSE(uighurLeapYear(v, 30001));
        EXPECT_FALSE(uighurLeapYear(v, INT32_MIN));
        EXPECT_FALSE(uighurLeapYear(v, INT32_MAX));

        for (Day bad : {-1, 10000000, INT32_MIN, INT32_MAX}) {
            const DateResult r = uighurToDate(v, bad);
            EXPECT_EQ(r.status, Status::not_representable);
            EXPECT_FALSE(r.ok());
        }
        toDate(s, 2182764);  // valid again after failures
        EXPECT_EQ(s.status, Status::valid);
    }
}

// Variant numbers other than 2 read as al-Tusi's, and never index past the
// tables.
TEST(UighurConversion, OtherVariantNumbersReadAsTheFirst) {
    for (int v : {0, 3, -1, INT32_MIN, INT32_MAX}) {
        for (Day jd : {0, 2182764, 2460173, 9999999}) {
            const DateResult r = uighurToDate(v, jd);
            const DateResult first = uighurToDate(1, jd);
            EXPECT_EQ(r.date, first.date) << v;
            EXPECT_EQ(r.facts.leap, first.facts.leap) << v;
            EXPECT_EQ(r.facts.uighur_month_length, first.facts.uighur_month_length) << v;
        }
        EXPECT_EQ(uighurToDay(v, Date{1, 7, 760}).day, uighurToDay(1, Date{1, 7, 760}).day);
        EXPECT_EQ(uighurLeapYear(v, 762), uighurLeapYear(1, 762));
        UighurYear u, first;
        loadUighurYear(v, u, UighurLoad::ForYear, 760);
        loadUighurYear(1, first, UighurLoad::ForYear, 760);
        EXPECT_EQ(u.monthStart[7], first.monthStart[7]);
    }
}

// Days 0 to 97: the lunation counts and new-moon instants are negative there
// and are cut downward, as for every later year.
TEST(UighurConversion, FirstDaysOfTheRange) {
    for (int v = 1; v <= 2; ++v) {
        Conversions s = uighurSession(v);
        const UighurYear early = yearTable(s, -5976);
        EXPECT_EQ(early.monthsInYear, 12);
        EXPECT_EQ(early.monthStart[10], -21);
        EXPECT_EQ(early.monthStart[13], 68);  // the year ends on day 67
        const UighurYear next = yearTable(s, -5975);
        EXPECT_EQ(next.monthStart[1], 68);
        EXPECT_EQ(toDate(s, 0), (Date{22, 10, -5976}));
        EXPECT_EQ(toDate(s, 8), (Date{30, 10, -5976}));
        EXPECT_EQ(toDate(s, 67), (Date{early.monthStart[13] - early.monthStart[12], 12, -5976}));
        EXPECT_EQ(toDate(s, 68), (Date{1, 1, -5975}));
        EXPECT_EQ(toDate(s, 97), (Date{30, 1, -5975}));
        for (Day jd = 0; jd <= 200; ++jd) {
            const Date c = toDate(s, jd);
            EXPECT_EQ(toDay(s, c.day, c.month, c.year), jd) << jd;
        }
        EXPECT_EQ(toDay(s, 21, 10, -5976), -77);  // day -1
        EXPECT_EQ(s.status, Status::not_representable);
    }
}

}  // namespace
}  // namespace vesk
