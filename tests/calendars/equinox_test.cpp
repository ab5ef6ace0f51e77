// The variants whose years open at an equinox (french/equinox,
// solar-hijri/astronomical, bahai/tehran and bahai/observed from 172 BE):
// outside the years their tables serve they refuse with too_early or
// too_late and a sentence that says so; inside them they meet the published
// new years. A build whose tables serve none of those years skips the
// second part.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "astro/equinox_years.h"
#include "tests/support/parallel_days.h"
#include "vesk/vesk.h"

namespace vesk::testing {
namespace {

const Variant French{Calendar::french, 1}, SolarHijri{Calendar::solar_hijri, 1},
    Tehran{Calendar::bahai, 3}, Observed{Calendar::bahai, 1};

struct Tabled {
    Variant v;
    astro::YearSpan span;
};

std::vector<Tabled> tabled() {
    return {{French, astro::frenchEquinoxYears()},
            {SolarHijri, astro::solarHijriAstronomicalYears()},
            {Tehran, astro::bahaiTehranYears()}};
}

// The span's years are those whose length the table knows.
bool serves(const astro::YearSpan& s, int first, int last) {
    return s.first_year <= first && last <= s.last_year;
}

Day gregorian(int d, int m, int y) {
    return to_day(Variant{Calendar::gregorian, 1}, Date{d, m, y}).day;
}

TEST(EquinoxYears, OutsideTheTableTheyAreRefusedWithASentence) {
    for (const Tabled& t : tabled()) {
        const Date before{1, 1, t.span.first_year - 1}, after{1, 1, t.span.last_year + 1};
        EXPECT_EQ(to_day(t.v, before).status, Status::too_early) << variant_key(t.v);
        EXPECT_EQ(to_day(t.v, after).status, Status::too_late) << variant_key(t.v);
        std::string sentence;
        ASSERT_TRUE(refusal_message(t.v, Status::too_late, after, sentence));
        EXPECT_NE(sentence.find("equinox table"), std::string::npos) << sentence;
        EXPECT_FALSE(is_leap_year(t.v, after.year));
        EXPECT_EQ(year_length(t.v, after.year), 0);
        EXPECT_EQ(month_length_in_year(t.v, 1, after.year), 0);
    }
    // Day 0 and the last day lie outside every table.
    for (const Tabled& t : tabled()) {
        EXPECT_EQ(to_date(t.v, first_day).status, Status::too_early) << variant_key(t.v);
        EXPECT_EQ(to_date(t.v, last_day).status, Status::too_late) << variant_key(t.v);
    }
}

// Every day the tables serve, in both directions, with the lengths the
// public calls give: each day's date the one after the day before's.
TEST(EquinoxYears, EveryServedDayComesBack) {
    for (const Tabled& t : tabled()) {
        const DayResult first = to_day(t.v, Date{1, 1, t.span.first_year});
        const DayResult end = to_day(t.v, Date{1, 1, t.span.last_year + 1});
        ASSERT_TRUE(first.ok()) << variant_key(t.v);
        ASSERT_EQ(end.status, Status::too_late) << variant_key(t.v);
        // Under the sanitizers every step-th day, each on its own.
        const std::int64_t step = days::sweepStep();
        Date prev{};
        int failures = 0;
        for (Day d = first.day; failures < 5; d += static_cast<Day>(step)) {
            const DateResult r = to_date(t.v, d);
            if (!r.ok()) {
                EXPECT_EQ(r.status, Status::too_late) << variant_key(t.v) << " " << d;
                EXPECT_TRUE(prev.year == t.span.last_year || step > 1) << variant_key(t.v);
                break;
            }
            const bool next =
                d == first.day || step > 1 ||
                (r.date.day == prev.day + 1 && r.date.month == prev.month) ||
                (r.date.day == 1 && prev.day == month_length_in_year(t.v, prev.month, prev.year) &&
                 (r.date.month == prev.month + 1 ||
                  (r.date.month == 1 && r.date.year == prev.year + 1)));
            const DayResult back = to_day(t.v, r.date);
            if (!next || !back.ok() || back.day != d ||
                r.facts.leap != is_leap_year(t.v, r.date.year)) {
                ADD_FAILURE() << variant_key(t.v) << " day " << d;
                ++failures;
            }
            prev = r.date;
        }
        for (int y = t.span.first_year; y <= t.span.last_year; ++y) {
            const int length = year_length(t.v, y);
            ASSERT_TRUE(length == 365 || length == 366) << variant_key(t.v) << " " << y;
            ASSERT_EQ(is_leap_year(t.v, y), length == 366);
        }
    }
}

// As observed, the Bahai years up to 171 follow the western rule whatever the
// table serves, and year 172 opens on 21 March 2015 by both rules.
TEST(EquinoxYears, TheObservedBahaiYearsBefore172AreTheWesternOnes) {
    const Variant western{Calendar::bahai, 2};
    for (int y = 1; y <= 171; ++y)
        ASSERT_EQ(to_day(Observed, Date{1, 1, y}).day, to_day(western, Date{1, 1, y}).day) << y;
    EXPECT_EQ(to_date(Observed, gregorian(20, 3, 2015)).date, (Date{19, 20, 171}));
    if (serves(astro::bahaiTehranYears(), 172, 172)) {
        EXPECT_EQ(to_day(Observed, Date{1, 1, 172}).day, gregorian(21, 3, 2015));
        EXPECT_EQ(to_day(Tehran, Date{1, 1, 172}).day, gregorian(21, 3, 2015));
    } else {
        // Year 172 ends at Naw-Ruz 173, which only the table knows.
        EXPECT_EQ(to_day(Observed, Date{1, 1, 172}).status, Status::too_late);
        EXPECT_EQ(to_date(Observed, gregorian(21, 3, 2015)).status, Status::too_late);
    }
}

// The French concordance of years I to XIV: years III, VII and XI sextile.
TEST(EquinoxYears, FrenchNewYearsOfTheConcordance) {
    if (!serves(astro::frenchEquinoxYears(), 1, 14)) GTEST_SKIP() << "no equinox table";
    const Day first[] = {gregorian(22, 9, 1792), gregorian(22, 9, 1793), gregorian(22, 9, 1794),
                         gregorian(23, 9, 1795), gregorian(22, 9, 1796), gregorian(22, 9, 1797),
                         gregorian(22, 9, 1798), gregorian(23, 9, 1799), gregorian(23, 9, 1800),
                         gregorian(23, 9, 1801), gregorian(23, 9, 1802), gregorian(24, 9, 1803),
                         gregorian(23, 9, 1804), gregorian(23, 9, 1805)};
    for (int y = 1; y <= 14; ++y) {
        EXPECT_EQ(to_day(French, Date{1, 1, y}).day, first[y - 1]) << y;
        EXPECT_EQ(is_leap_year(French, y), y == 3 || y == 7 || y == 11) << y;
    }
}

// Nowruz as the Iranian calendar is kept: 1403 opened on 20 March 2024 and
// was a leap year.
TEST(EquinoxYears, SolarHijriNowruz) {
    if (!serves(astro::solarHijriAstronomicalYears(), 1395, 1404)) GTEST_SKIP() << "no table";
    const int march[] = {20, 21, 21, 21, 20, 21, 21, 21, 20, 21};  // 1395 .. 1404
    for (int y = 1395; y <= 1404; ++y)
        EXPECT_EQ(to_day(SolarHijri, Date{1, 1, y}).day, gregorian(march[y - 1395], 3, y + 621))
            << y;
    EXPECT_TRUE(is_leap_year(SolarHijri, 1403));
}

// Naw-Ruz by the Tehran rule, 172 to 183 BE (2015 to 2026).
TEST(EquinoxYears, BahaiNawRuz) {
    if (!serves(astro::bahaiTehranYears(), 172, 183)) GTEST_SKIP() << "no equinox table";
    const int march[] = {21, 20, 20, 21, 21, 20, 20, 21, 21, 20, 20, 21};
    for (int y = 172; y <= 183; ++y) {
        EXPECT_EQ(to_day(Tehran, Date{1, 1, y}).day, gregorian(march[y - 172], 3, y + 1843)) << y;
        EXPECT_EQ(to_day(Observed, Date{1, 1, y}).day, to_day(Tehran, Date{1, 1, y}).day) << y;
    }
}

}  // namespace
}  // namespace vesk::testing
