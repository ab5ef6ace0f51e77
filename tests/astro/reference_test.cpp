// The conversions through the tables against the extended-real conversions
// they replace: every day of the range and the dates of every tabled year,
// with every status and every by-product they leave in the session.
#include "astro/extended_real.h"

#if VESK_EXTENDED_REAL

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cstdint>

#include "astro/maliki.h"
#include "astro/maliki_table.h"
#include "astro/uighur.h"
#include "astro/uighur_reference.h"
#include "astro/uighur_table.h"
#include "tests/astro/sweep.h"

namespace vesk {
namespace {

using astro_test::sweepBlocks;

// What one conversion leaves behind.
struct Outcome {
    std::int16_t status = 0;
    CalendarDate date{-7, -7, -7};
    JulianDay day = -77;
    bool malikiLeapFlag = false;
    bool uighurLeapFlag = false;
    std::int32_t uighurMonthLength = 0;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

using DayToDate = void (*)(SessionState&, JulianDay, std::int32_t&, std::int32_t&, std::int32_t&);
using DateToDay = void (*)(SessionState&, JulianDay&, std::int32_t, std::int32_t, std::int32_t);

// A session whose by-products hold values a conversion that leaves them
// alone keeps, and one that sets them may change.
SessionState startedSession(CalendarKind kind, int variant, bool flags) {
    SessionState s{};
    for (auto& v : s.variantOf)
        v = 1;
    s.variantOf[kind] = static_cast<std::uint8_t>(variant);
    s.malikiLeapFlag = flags;
    s.uighurLeapFlag = flags;
    s.uighurMonthLength = 17;
    return s;
}

Outcome outcomeOf(SessionState s, DayToDate convert, JulianDay jd) {
    Outcome o;
    convert(s, jd, o.date.day, o.date.month, o.date.year);
    o.status = s.status;
    o.malikiLeapFlag = s.malikiLeapFlag;
    o.uighurLeapFlag = s.uighurLeapFlag;
    o.uighurMonthLength = s.uighurMonthLength;
    return o;
}

Outcome outcomeOf(SessionState s, DateToDay convert, CalendarDate date) {
    Outcome o;
    convert(s, o.day, date.day, date.month, date.year);
    o.status = s.status;
    o.malikiLeapFlag = s.malikiLeapFlag;
    o.uighurLeapFlag = s.uighurLeapFlag;
    o.uighurMonthLength = s.uighurMonthLength;
    return o;
}

struct Pair {
    CalendarKind kind;
    int variant;
    DayToDate tableToDate, referenceToDate;
    DateToDay tableToDay, referenceToDay;
};

const Pair Calendars[] = {
    {Maliki, 1, dayToMalikiDate, referenceDayToMalikiDate, malikiDateToDay,
     referenceMalikiDateToDay},
    {Maliki, 2, dayToMalikiDate, referenceDayToMalikiDate, malikiDateToDay,
     referenceMalikiDateToDay},
    {Maliki, 3, dayToMalikiDate, referenceDayToMalikiDate, malikiDateToDay,
     referenceMalikiDateToDay},
    {Maliki, 4, dayToMalikiDate, referenceDayToMalikiDate, malikiDateToDay,
     referenceMalikiDateToDay},
    {Uighur, 1, dayToUighurDate, referenceDayToUighurDate, uighurDateToDay,
     referenceUighurDateToDay},
    {Uighur, 2, dayToUighurDate, referenceDayToUighurDate, uighurDateToDay,
     referenceUighurDateToDay},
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
        const bool modern = c.kind == Maliki && c.variant == 4;
        const long failures = sweepBlocks(
            FirstDay - 2, LastDay + 2, [&](std::int32_t lo, std::int32_t hi, std::int32_t step) {
                long bad = 0;
                bool flags = false;
                for (JulianDay jd = lo; jd <= hi; jd += step) {
                    flags = !flags;
                    const SessionState s = startedSession(c.kind, c.variant, flags);
                    const Outcome table = outcomeOf(s, c.tableToDate, jd);
                    const CalendarDate& date = table.date;
                    const bool nearNewYear =
                        date.month == 1 || date.month == 13 || (date.month == 12 && date.day > 10);
                    if (modern && table.status == Valid && !nearNewYear && jd % 61 != 0) continue;
                    if (table == outcomeOf(s, c.referenceToDate, jd)) continue;
                    ++bad;
                    keepLeast(firstBad, jd);
                }
                return bad;
            });
        EXPECT_EQ(failures, 0) << c.kind << " " << c.variant << ", first day " << firstBad.load();
    }
}

// The dates of every tabled year: the first and last days of the months, the
// leap day and the days beyond, with months just outside 1 to 13.
TEST(TablesAgainstReference, DatesOfEveryTabledYear) {
    for (const Pair& c : Calendars) {
        const bool maliki = c.kind == Maliki;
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
                            const SessionState s = startedSession(c.kind, c.variant, d % 2 == 0);
                            const CalendarDate date{d, m, year};
                            if (outcomeOf(s, c.tableToDay, date) ==
                                outcomeOf(s, c.referenceToDay, date))
                                continue;
                            ++bad;
                            keepLeast(firstBad, year);
                        }
                    }
                    if (maliki) {
                        const SessionState s = startedSession(c.kind, c.variant, false);
                        if (isMalikiLeapYear(s, year) != referenceIsMalikiLeapYear(s, year)) {
                            ++bad;
                            keepLeast(firstBad, year);
                        }
                    }
                }
                return bad;
            });
        EXPECT_EQ(failures, 0) << c.kind << " " << c.variant << ", first year " << firstBad.load();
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
                            const SessionState s = startedSession(Uighur, variant, false);
                            const CalendarDate date{d, m, year};
                            if (outcomeOf(s, c.tableToDay, date) ==
                                outcomeOf(s, c.referenceToDay, date))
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
