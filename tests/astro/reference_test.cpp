// The conversions through the tables against the extended-real conversions
// they replace: every day of the range and the dates of every tabled year,
// with every status and every fact of the results.
#include "astro/extended_real.h"

#if VESK_EXTENDED_REAL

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

namespace vesk {
namespace {

using astro_test::sweepBlocks;

// The whole result, facts included: a valid date's and a refusal's.
bool same(const DateResult& a, const DateResult& b) {
    return a.status == b.status && a.date == b.date && a.facts.leap == b.facts.leap &&
           a.facts.uighur_month_length == b.facts.uighur_month_length &&
           a.facts.hebrew_year_length == b.facts.hebrew_year_length;
}

bool same(const DayResult& a, const DayResult& b) {
    return a.status == b.status && a.day == b.day;
}

using ToDate = DateResult (*)(int, Day);
using ToDay = DayResult (*)(int, Date);

struct Pair {
    Calendar kind;
    int variant;
    ToDate tableToDate, referenceToDate;
    ToDay tableToDay, referenceToDay;
};

const Pair Calendars[] = {
    {Calendar::maliki, 1, malikiToDate, referenceMalikiToDate, malikiToDay, referenceMalikiToDay},
    {Calendar::maliki, 2, malikiToDate, referenceMalikiToDate, malikiToDay, referenceMalikiToDay},
    {Calendar::maliki, 3, malikiToDate, referenceMalikiToDate, malikiToDay, referenceMalikiToDay},
    {Calendar::maliki, 4, malikiToDate, referenceMalikiToDate, malikiToDay, referenceMalikiToDay},
    {Calendar::uighur, 1, uighurToDate, referenceUighurToDate, uighurToDay, referenceUighurToDay},
    {Calendar::uighur, 2, uighurToDate, referenceUighurToDate, uighurToDay, referenceUighurToDay},
};

void keepLeast(std::atomic<std::int32_t>& least, std::int32_t value) {
    std::int32_t seen = least.load();
    while (value < seen && !least.compare_exchange_weak(seen, value)) {
    }
}

// Every day, and the days just outside the range. The Modern variant's
// reference searches the equinox two or three times a day; it is compared on
// the days around each new year, where the choice of the year is made (from
// day 11 of month 12 to the end of month 1), and on every 61st day besides.
TEST(TablesAgainstReference, EveryDayOfTheRange) {
    for (const Pair& c : Calendars) {
        std::atomic<std::int32_t> firstBad{INT32_MAX};
        const bool modern = c.kind == Calendar::maliki && c.variant == 4;
        const long failures = sweepBlocks(
            first_day - 2, last_day + 2, [&](std::int32_t lo, std::int32_t hi, std::int32_t step) {
                long bad = 0;
                for (Day jd = lo; jd <= hi; jd += step) {
                    const DateResult table = c.tableToDate(c.variant, jd);
                    const Date& date = table.date;
                    const bool nearNewYear =
                        date.month == 1 || date.month == 13 || (date.month == 12 && date.day > 10);
                    if (modern && table.status == Status::valid && !nearNewYear && jd % 61 != 0)
                        continue;
                    if (same(table, c.referenceToDate(c.variant, jd))) continue;
                    ++bad;
                    keepLeast(firstBad, jd);
                }
                return bad;
            });
        EXPECT_EQ(failures, 0) << static_cast<int>(c.kind) << " " << c.variant << ", first day "
                               << firstBad.load();
    }
}

// The dates of every tabled year: the first and last days of the months, the
// leap day and the days beyond, with months just outside 1 to 13.
TEST(TablesAgainstReference, DatesOfEveryTabledYear) {
    for (const Pair& c : Calendars) {
        const bool maliki = c.kind == Calendar::maliki;
        const std::int32_t first = maliki ? MalikiTableFirstYear - 1 : UighurTableFirstYear;
        const std::int32_t last = maliki ? MalikiTableLastYear + 1 : UighurTableLastYear;
        std::atomic<std::int32_t> firstBad{INT32_MAX};
        const long failures =
            sweepBlocks(first, last, [&](std::int32_t lo, std::int32_t hi, std::int32_t step) {
                long bad = 0;
                for (std::int32_t year = lo; year <= hi; year += step) {
                    // The Modern reference searches two equinoxes a date.
                    const bool few = maliki && c.variant == 4;
                    for (std::int32_t m = 0; m <= 14; ++m) {
                        if (few ? m != 1 && m != 13 : m > 1 && m < 12) continue;
                        for (std::int32_t d : {0, 1, 5, 6, 29, 30, 31}) {
                            if (few && (d == 0 || d == 29)) continue;
                            const Date date{d, m, year};
                            if (same(c.tableToDay(c.variant, date),
                                     c.referenceToDay(c.variant, date)))
                                continue;
                            ++bad;
                            keepLeast(firstBad, year);
                        }
                    }
                    if (maliki) {
                        if (malikiLeapYear(c.variant, year) !=
                            referenceMalikiLeapYear(c.variant, year)) {
                            ++bad;
                            keepLeast(firstBad, year);
                        }
                    }
                }
                return bad;
            });
        EXPECT_EQ(failures, 0) << static_cast<int>(c.kind) << " " << c.variant << ", first year "
                               << firstBad.load();
    }
}

// Uighur months 2 to 11 (skipped above for time): every month of the years
// the day range reaches.
TEST(TablesAgainstReference, EveryUighurMonthOfTheRange) {
    for (int variant = 1; variant <= 2; ++variant) {
        const Pair& c = Calendars[3 + variant];
        std::atomic<std::int32_t> firstBad{INT32_MAX};
        const long failures =
            sweepBlocks(-5977, 21404, [&](std::int32_t lo, std::int32_t hi, std::int32_t step) {
                long bad = 0;
                for (std::int32_t year = lo; year <= hi; year += step) {
                    for (std::int32_t m = 2; m <= 11; ++m) {
                        for (std::int32_t d : {1, 30, 31}) {
                            const Date date{d, m, year};
                            if (same(c.tableToDay(variant, date), c.referenceToDay(variant, date)))
                                continue;
                            ++bad;
                            keepLeast(firstBad, year);
                        }
                    }
                }
                return bad;
            });
        EXPECT_EQ(failures, 0) << variant << ", first year " << firstBad.load();
    }
}

}  // namespace
}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
