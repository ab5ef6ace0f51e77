// The generated tables against the extended-real computations they come
// from, entry by entry, and their span against the years the conversions and
// the dispatch reach.
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstdint>

#include "astro/maliki.h"
#include "astro/maliki_table.h"
#include "astro/uighur.h"
#include "astro/uighur_reference.h"
#include "astro/uighur_table.h"
#include "engine/calendar.h"
#include "tests/astro/sweep.h"

namespace vesk {
namespace {

using astro_test::sweepBlocks;

SessionState sessionWith(CalendarKind kind, int variant) {
    SessionState s{};
    for (auto& v : s.variantOf)
        v = 1;
    s.variantOf[kind] = static_cast<std::uint8_t>(variant);
    return s;
}

#if VESK_EXTENDED_REAL

// Keeps the least of the values it is shown.
void keepLeast(std::atomic<std::int32_t>& least, std::int32_t value) {
    std::int32_t seen = least.load();
    while (value < seen && !least.compare_exchange_weak(seen, value)) {
    }
}

// Every entry, not a sample: an entry that drifted from the arithmetic would
// move the dates of a whole year.
TEST(MalikiTable, EveryYearBaseEqualsItsComputation) {
    for (int variant = 1; variant <= 4; ++variant) {
        std::atomic<std::int32_t> firstBad{INT32_MAX};
        const long failures = sweepBlocks(
            MalikiTableFirstYear, MalikiTableLastYear + 1,
            [&](std::int32_t lo, std::int32_t hi, std::int32_t) {
                long bad = 0;
                for (std::int32_t year = lo; year <= hi; ++year) {
                    if (malikiYearBase(variant, year) == computeMalikiYearBase(variant, year))
                        continue;
                    ++bad;
                    keepLeast(firstBad, year);
                }
                return bad;
            });
        EXPECT_EQ(failures, 0) << "variant " << variant << ", first year " << firstBad.load();
    }
}

// The first day, the month lengths and the leap month of every year, and the
// next year's first day, as the year's computed table gives them.
TEST(UighurTable, EveryYearEqualsItsComputation) {
    for (int variant = 1; variant <= 2; ++variant) {
        std::atomic<std::int32_t> firstBad{INT32_MAX};
        const long failures = sweepBlocks(
            UighurTableFirstYear, UighurTableLastYear,
            [&](std::int32_t lo, std::int32_t hi, std::int32_t) {
                SessionState s = sessionWith(Uighur, variant);
                long bad = 0;
                for (std::int32_t year = lo; year <= hi; ++year) {
                    UighurYear u;
                    loadUighurYear(s, u, UighurLoad::ForYear, year);
                    const UighurYearShape t = tabledUighurYear(variant, year);
                    bool same = t.months() == u.monthsInYear && t.leapPosition == u.leapMonthIndex;
                    for (int i = 1; same && i <= u.monthsInYear + 1; ++i)
                        same = t.start(i) == u.monthStart[i];
                    if (same) continue;
                    ++bad;
                    keepLeast(firstBad, year);
                }
                return bad;
            });
        EXPECT_EQ(failures, 0) << "variant " << variant << ", first year " << firstBad.load();
    }
}

// Beyond the tables the computation answers, as it did before them, and the
// years there join up with the tabled ones.
TEST(AstroTables, YearsBeyondThemComeFromTheComputation) {
    for (int variant = 1; variant <= 4; ++variant) {
        for (std::int32_t year : {MalikiTableFirstYear - 1, MalikiTableLastYear + 2}) {
            EXPECT_EQ(malikiYearBase(variant, year), computeMalikiYearBase(variant, year))
                << variant << " " << year;
        }
        const JulianDay before = malikiYearBase(variant, MalikiTableFirstYear) -
                                 malikiYearBase(variant, MalikiTableFirstYear - 1);
        const JulianDay after = malikiYearBase(variant, MalikiTableLastYear + 2) -
                                malikiYearBase(variant, MalikiTableLastYear + 1);
        EXPECT_TRUE(before == 365 || before == 366) << variant;
        EXPECT_TRUE(after == 365 || after == 366) << variant;
    }
    for (int variant = 1; variant <= 2; ++variant) {
        for (std::int32_t year :
             {-99999, UighurTableFirstYear - 1, UighurTableLastYear + 1, 99999}) {
            for (std::int32_t m : {1, 12, 13}) {
                for (std::int32_t d : {1, 29, 30, 31}) {
                    SessionState table = sessionWith(Uighur, variant);
                    SessionState reference = table;
                    JulianDay fromTable = -77, fromReference = -77;
                    uighurDateToDay(table, fromTable, d, m, year);
                    referenceUighurDateToDay(reference, fromReference, d, m, year);
                    EXPECT_EQ(table.status, reference.status) << year << " " << m << " " << d;
                    EXPECT_EQ(fromTable, fromReference);
                    EXPECT_EQ(table.uighurLeapFlag, reference.uighurLeapFlag);
                    EXPECT_EQ(table.uighurMonthLength, reference.uighurMonthLength);
                }
            }
        }
    }
}

#else

// Without the extended real nothing computes the years beyond the tables;
// the dispatch never passes them on, and a direct call is refused.
TEST(AstroTables, YearsBeyondThemAreRefused) {
    SessionState s = sessionWith(Uighur, 1);
    JulianDay day = -77;
    uighurDateToDay(s, day, 1, 1, UighurTableLastYear + 1);
    EXPECT_EQ(s.status, TooLate);
    uighurDateToDay(s, day, 1, 1, UighurTableFirstYear - 1);
    EXPECT_EQ(s.status, NotRepresentable);
    EXPECT_EQ(day, -77);
    for (int variant = 1; variant <= 4; ++variant) {
        const JulianDay last = malikiYearBase(variant, MalikiTableLastYear + 1);
        const JulianDay estimate = malikiYearBase(variant, MalikiTableLastYear + 101);
        EXPECT_GT(estimate - last, 100 * 365) << variant;
        EXPECT_LT(estimate - last, 100 * 366) << variant;
    }
}

#endif  // VESK_EXTENDED_REAL

// The years of day 0 and day 9999999, with the year before and after each
// and a century (a Uighur yuan) beyond, lie in the tables; so does every
// year that the dispatch passes on to the calendars.
TEST(AstroTables, SpanTheYearsTheConversionsReach) {
    for (int variant = 1; variant <= 4; ++variant) {
        SessionState s = sessionWith(Maliki, variant);
        CalendarDate first, last;
        dayToMalikiDate(s, FirstDay, first.day, first.month, first.year);
        dayToMalikiDate(s, LastDay, last.day, last.month, last.year);
        EXPECT_LE(MalikiTableFirstYear, first.year - 1 - 100) << variant;
        EXPECT_GE(MalikiTableLastYear, last.year + 1 + 100) << variant;
    }
    for (int variant = 1; variant <= 2; ++variant) {
        SessionState s = sessionWith(Uighur, variant);
        CalendarDate first, last;
        dayToUighurDate(s, FirstDay, first.day, first.month, first.year);
        dayToUighurDate(s, LastDay, last.day, last.month, last.year);
        EXPECT_LE(UighurTableFirstYear, first.year - 1 - 100) << variant;
        EXPECT_GE(UighurTableLastYear, last.year + 1 + 100) << variant;
    }
    // The dispatch refuses the years just beyond both tables' common span.
    for (CalendarKind kind : {Maliki, Uighur}) {
        SessionState s{};
        initCalendarEngine(s);
        JulianDay day = -77;
        dateToDay(s, kind, day, 1, 1, UighurTableFirstYear - 1);
        EXPECT_EQ(s.status, TooEarly) << kind;
        dateToDay(s, kind, day, 1, 1, UighurTableLastYear + 1);
        EXPECT_EQ(s.status, TooLate) << kind;
        EXPECT_EQ(day, -77);
    }
    EXPECT_LE(MalikiTableFirstYear, UighurTableFirstYear);
    EXPECT_GE(MalikiTableLastYear, UighurTableLastYear);
}

}  // namespace
}  // namespace vesk
