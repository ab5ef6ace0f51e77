// The generated tables against the extended-real computations they come
// from, entry by entry, and their span against the years the conversions
// reach.
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstdint>

#include "astro/maliki.h"
#include "astro/maliki_reference.h"
#include "astro/maliki_table.h"
#include "astro/uighur.h"
#include "astro/uighur_reference.h"
#include "astro/uighur_table.h"
#include "tests/astro/sweep.h"
#include "vesk/detail/calendar_table.h"

namespace vesk {
namespace {

using astro_test::sweepBlocks;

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
                long bad = 0;
                for (std::int32_t year = lo; year <= hi; ++year) {
                    UighurYear u;
                    loadUighurYear(variant, u, UighurLoad::ForYear, year);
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
        const Day before = malikiYearBase(variant, MalikiTableFirstYear) -
                           malikiYearBase(variant, MalikiTableFirstYear - 1);
        const Day after = malikiYearBase(variant, MalikiTableLastYear + 2) -
                          malikiYearBase(variant, MalikiTableLastYear + 1);
        EXPECT_TRUE(before == 365 || before == 366) << variant;
        EXPECT_TRUE(after == 365 || after == 366) << variant;
    }
    // The Uighur years beyond the tables are computed and join the tabled
    // ones at both ends; the dates in them are refused alike by both.
    for (int variant = 1; variant <= 2; ++variant) {
        UighurYear before, after;
        loadUighurYear(variant, before, UighurLoad::ForYear, UighurTableFirstYear - 1);
        loadUighurYear(variant, after, UighurLoad::ForYear, UighurTableLastYear + 1);
        const UighurYearShape first = tabledUighurYear(variant, UighurTableFirstYear);
        const UighurYearShape last = tabledUighurYear(variant, UighurTableLastYear);
        EXPECT_EQ(before.monthStart[before.monthsInYear + 1], first.firstDay) << variant;
        EXPECT_EQ(after.monthStart[1], last.start(last.months() + 1)) << variant;
        for (std::int32_t year :
             {-99999, UighurTableFirstYear - 1, UighurTableLastYear + 1, 99999}) {
            for (std::int32_t m : {1, 12, 13}) {
                for (std::int32_t d : {1, 29, 30, 31}) {
                    const DayResult table = uighurToDay(variant, Date{d, m, year});
                    const DayResult reference = referenceUighurToDay(variant, Date{d, m, year});
                    EXPECT_EQ(table.status, year < 0 ? Status::too_early : Status::too_late);
                    EXPECT_EQ(table.status, reference.status) << year << " " << m << " " << d;
                    EXPECT_EQ(table.day, reference.day);
                }
            }
        }
    }
}

#else

// Without the extended real nothing computes the years beyond the tables:
// the dates there are refused, and loading such a year leaves it empty.
TEST(AstroTables, YearsBeyondThemAreRefused) {
    EXPECT_EQ(uighurToDay(1, Date{1, 1, UighurTableLastYear + 1}).status, Status::too_late);
    EXPECT_EQ(uighurToDay(1, Date{1, 1, UighurTableFirstYear - 1}).status, Status::too_early);
    UighurYear u;
    loadUighurYear(1, u, UighurLoad::ForYear, UighurTableLastYear + 1);
    EXPECT_EQ(u.monthsInYear, 0);
    EXPECT_EQ(u.absoluteYear, UighurTableLastYear + 1 + UighurYearOffset);
    for (int variant = 1; variant <= 4; ++variant) {
        const Day last = malikiYearBase(variant, MalikiTableLastYear + 1);
        const Day estimate = malikiYearBase(variant, MalikiTableLastYear + 101);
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
        const Date first = malikiToDate(variant, first_day).date;
        const Date last = malikiToDate(variant, last_day).date;
        EXPECT_LE(MalikiTableFirstYear, first.year - 1 - 100) << variant;
        EXPECT_GE(MalikiTableLastYear, last.year + 1 + 100) << variant;
    }
    for (int variant = 1; variant <= 2; ++variant) {
        const Date first = uighurToDate(variant, first_day).date;
        const Date last = uighurToDate(variant, last_day).date;
        EXPECT_LE(UighurTableFirstYear, first.year - 1 - 100) << variant;
        EXPECT_GE(UighurTableLastYear, last.year + 1 + 100) << variant;
    }
    // The years of the dates, by the calendar table, and the years just
    // beyond them refused.
    for (Calendar kind : {Calendar::maliki, Calendar::uighur}) {
        const detail::CalendarRow& row = detail::calendar_rows[static_cast<int>(kind)];
        const auto toDay = kind == Calendar::maliki ? malikiToDay : uighurToDay;
        EXPECT_LE(UighurTableFirstYear, row.first_year);
        EXPECT_GE(UighurTableLastYear, row.last_year);
        EXPECT_EQ(toDay(1, Date{1, 1, row.first_year - 1}).status, Status::too_early);
        EXPECT_EQ(toDay(1, Date{1, 1, row.last_year + 1}).status, Status::too_late);
    }
    EXPECT_LE(MalikiTableFirstYear, UighurTableFirstYear);
    EXPECT_GE(MalikiTableLastYear, UighurTableLastYear);
}

}  // namespace
}  // namespace vesk
