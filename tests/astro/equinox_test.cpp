// The equinox new years as the tables give them: the published days of each
// reckoning, the shape of every year, and, where this build can compute,
// every entry against the rule it was generated from.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "astro/equinox_rules.h"
#include "astro/equinox_years.h"
#include "vesk/vesk.h"

namespace vesk::astro {
namespace {

Day gregorianDay(std::int32_t year, std::int32_t month, std::int32_t day) {
    const DayResult r = to_day(Variant{Calendar::gregorian, 1}, Date{day, month, year});
    EXPECT_TRUE(r.ok()) << year << "-" << month << "-" << day;
    return r.day;
}

struct Published {
    std::int32_t year;  // of the reckoning
    std::int32_t gregorianYear, month, day;
};

// The concordance of the Republic as its almanacs printed it: years III, VII
// and XI sextile, so IV, VIII and XII begin a day later than 365 days on.
TEST(EquinoxYears, FrenchYearsOneToFourteenAsTheConcordance) {
    const Published concordance[] = {
        {1, 1792, 9, 22},  {2, 1793, 9, 22},  {3, 1794, 9, 22},  {4, 1795, 9, 23},
        {5, 1796, 9, 22},  {6, 1797, 9, 22},  {7, 1798, 9, 22},  {8, 1799, 9, 23},
        {9, 1800, 9, 23},  {10, 1801, 9, 23}, {11, 1802, 9, 23}, {12, 1803, 9, 24},
        {13, 1804, 9, 23}, {14, 1805, 9, 23},
    };
    for (const Published& p : concordance)
        EXPECT_EQ(frenchEquinoxNewYear(p.year), gregorianDay(p.gregorianYear, p.month, p.day))
            << "year " << p.year;
    for (std::int32_t year = 1; year <= 14; ++year) {
        const bool sextile = year == 3 || year == 7 || year == 11;
        EXPECT_EQ(*frenchEquinoxNewYear(year + 1) - *frenchEquinoxNewYear(year),
                  sextile ? 366 : 365)
            << "year " << year;
    }
}

// 1 Farvardin as Iran keeps it. No table of the Calendar Centre (Institute of
// Geophysics, University of Tehran) was at hand: these are the days in civil
// use; the moments of 1391 (08:44:27 IRST, 20 March 2012), 1395 (about
// 08:00, 20 March 2016), 1398 (01:28:27, 21 March 2019) and 1404 (about
// 12:31, 20 March 2025, after noon: the next day) as published in the
// press, and the rest derived from first principles (the equinox against
// true noon at 52.5 degrees east).
TEST(EquinoxYears, SolarHijriNowruzOfRecentYears) {
    const Published nowruz[] = {
        {1354, 1975, 3, 21}, {1390, 2011, 3, 21}, {1391, 2012, 3, 20}, {1392, 2013, 3, 21},
        {1393, 2014, 3, 21}, {1394, 2015, 3, 21}, {1395, 2016, 3, 20}, {1396, 2017, 3, 21},
        {1397, 2018, 3, 21}, {1398, 2019, 3, 21}, {1399, 2020, 3, 20}, {1400, 2021, 3, 21},
        {1401, 2022, 3, 21}, {1402, 2023, 3, 21}, {1403, 2024, 3, 20}, {1404, 2025, 3, 21},
        {1405, 2026, 3, 21},
    };
    for (const Published& p : nowruz)
        EXPECT_EQ(solarHijriAstronomicalNewYear(p.year),
                  gregorianDay(p.gregorianYear, p.month, p.day))
            << "year " << p.year;
    // The era's epoch: 19 March 622 of the Julian calendar.
    EXPECT_EQ(solarHijriAstronomicalNewYear(1), Day{1948321});
}

// Naw-Ruz of 172 to 221 BE as the Bahai World Centre published them with the
// Universal House of Justice's message of 10 July 2014.
TEST(EquinoxYears, BahaiNawRuzAsPublishedFor172To221) {
    const int marchDay[50] = {
        21, 20, 20, 21, 21, 20, 20, 21, 21, 20,  // 172-181 (2015-2024)
        20, 21, 21, 20, 20, 20, 21, 20, 20, 20,  // 182-191
        21, 20, 20, 20, 21, 20, 20, 20, 21, 20,  // 192-201
        20, 20, 21, 20, 20, 20, 21, 20, 20, 20,  // 202-211
        21, 20, 20, 20, 20, 20, 20, 20, 20, 20,  // 212-221 (2055-2064)
    };
    for (std::int32_t i = 0; i < 50; ++i)
        EXPECT_EQ(bahaiTehranNewYear(172 + i), gregorianDay(2015 + i, 3, marchDay[i]))
            << (172 + i) << " BE";
}

struct Reckoning {
    const char* name;
    YearSpan (*span)();
    std::optional<Day> (*newYear)(std::int32_t);
    std::int32_t firstGregorianYear;  // of year 1
    int month;                        // of every new year
};

const Reckoning reckonings[] = {
    {"french", frenchEquinoxYears, frenchEquinoxNewYear, 1792, 9},
    {"solar-hijri", solarHijriAstronomicalYears, solarHijriAstronomicalNewYear, 622, 3},
    {"bahai-tehran", bahaiTehranYears, bahaiTehranNewYear, 1844, 3},
};

// Served from year 1 to about 4000 of the Gregorian calendar; one new year
// beyond the last (that year's end), none outside.
TEST(EquinoxYears, SpansAndTheirEdges) {
    for (const Reckoning& r : reckonings) {
        SCOPED_TRACE(r.name);
        const YearSpan span = r.span();
        EXPECT_EQ(span.first_year, 1);
        EXPECT_GE(span.last_year + r.firstGregorianYear - 1, 3998);
        EXPECT_TRUE(r.newYear(span.last_year + 1).has_value());
        for (std::int32_t year : {span.first_year - 1, span.last_year + 2, INT32_MIN, INT32_MAX})
            EXPECT_FALSE(r.newYear(year).has_value()) << year;
    }
}

// Every year of 365 or 366 days, beginning in its month between the 19th and
// the 25th (September) or the 18th and the 23rd (March), with its
// Gregorian year in step: no entry drifted.
TEST(EquinoxYears, EveryYearHasAnEquinoxShape) {
    for (const Reckoning& r : reckonings) {
        SCOPED_TRACE(r.name);
        const YearSpan span = r.span();
        for (std::int32_t year = span.first_year; year <= span.last_year; ++year) {
            const Day start = *r.newYear(year);
            const Day length = *r.newYear(year + 1) - start;
            ASSERT_TRUE(length == 365 || length == 366) << year << ": " << length;
            const DateResult g = to_date(Variant{Calendar::gregorian, 1}, start);
            ASSERT_TRUE(g.ok());
            EXPECT_EQ(g.date.year, r.firstGregorianYear + year - 1) << year;
            EXPECT_EQ(g.date.month, r.month) << year;
            const int low = r.month == 9 ? 19 : 18, high = r.month == 9 ? 25 : 23;
            EXPECT_TRUE(g.date.day >= low && g.date.day <= high) << year << ": " << g.date.day;
        }
    }
}

#if VESK_EXTENDED_REAL

// Every entry against the computation it was generated from.
TEST(EquinoxYears, EveryEntryEqualsItsRule) {
    using Rule = equinox::RuleDay (*)(std::int32_t);
    const Rule rules[] = {equinox::frenchNewYear, equinox::solarHijriNewYear,
                          equinox::bahaiNewYear};
    for (int k = 0; k < 3; ++k) {
        const Reckoning& r = reckonings[k];
        SCOPED_TRACE(r.name);
        const YearSpan span = r.span();
        for (std::int32_t year = span.first_year; year <= span.last_year + 1; ++year)
            ASSERT_EQ(r.newYear(year), rules[k](year).day) << year;
    }
}

// The boundary of each rule where a published day settles a year the solar
// theory cannot: 183 BE (2026), whose equinox lies within seconds of sunset
// at Tehran; the published 21 March holds with the Tehran of the tables.
TEST(EquinoxYears, PublishedDaysWithinTheTheorysError) {
    const equinox::RuleDay r = equinox::bahaiNewYear(183);
    EXPECT_LT(r.margin < 0 ? -r.margin : r.margin, r.uncertainty);
    EXPECT_GT(r.margin, 0.0L);  // after sunset on 20 March
    EXPECT_EQ(r.day, gregorianDay(2026, 3, 21));
}

#endif  // VESK_EXTENDED_REAL

}  // namespace
}  // namespace vesk::astro
