// Uighur dates over one computed year, as before the tables: find the year,
// place the leap month, number the months.
#include "astro/uighur_reference.h"

#if VESK_EXTENDED_REAL

#include "astro/arithmetic.h"
#include "astro/date_checks.h"
#include "astro/real.h"
#include "astro/uighur.h"
#include "astro/uighur_table.h"

namespace vesk {
inline namespace v1 {

namespace {

// Years this far out cannot reach a day from 0 to 9999999; keeping the dates
// inside them keeps every intermediate day count inside 32 bits.
constexpr std::int32_t FarPastYear = -100000;
constexpr std::int32_t FarFutureYear = 100000;
static_assert(detail::calendar_rows[static_cast<int>(Calendar::uighur)].first_year >= FarPastYear &&
                  detail::calendar_rows[static_cast<int>(Calendar::uighur)].last_year <=
                      FarFutureYear,
              "every year a Uighur date may have is computed inside 32 bits");

}  // namespace

void placeLeapMonth(UighurYear& u) {
    u.leapMonthIndex = 14;
    if (u.monthsInYear == 12) return;
    // Principal terms fall every two half-terms from W; the leap month is the
    // position whose span holds none of them.
    long double z = u.principalTerm;
    if (u.trueNewMoon[1] <= z - HalfTerm) z = z - HalfTerm;
    for (int i = 1; i <= 13; ++i) {
        z = z + HalfTerm;
        if (u.trueNewMoon[i + 1] <= z) {
            u.leapMonthIndex = static_cast<std::int16_t>(i);
        } else {
            z = z + HalfTerm;
        }
    }
    if (u.leapMonthIndex == 14) u.leapMonthIndex = 13;
}

void loadUighurYear(int variant, UighurYear& u, UighurLoad by, std::int32_t value) {
    if (by == UighurLoad::ForDay) {
        u.absoluteYear =
            truncToInt32((static_cast<long double>(value) - PrincipalTermEpoch) / UighurYearLength);
    } else {
        u.absoluteYear = value + UighurYearOffset;
    }
    u.principalTerm = principalTermOf(u.absoluteYear);
    u.meanNewMoon[1] = firstMeanNewMoon(u.principalTerm);
    setUpUighurYear(u, variant);
    if (by == UighurLoad::ForDay && monthStartDay(u.trueNewMoon[u.monthsInYear + 1]) <= value) {
        // The day lies in the first weeks of the next year.
        u.absoluteYear = u.absoluteYear + 1;
        u.principalTerm = u.nextPrincipalTerm;
        u.meanNewMoon[1] = u.meanNewMoon[u.monthsInYear + 1];
        setUpUighurYear(u, variant);
    }
    u.monthStart[1] = monthStartDay(u.trueNewMoon[1]);
    for (int i = 2; i <= u.monthsInYear + 1; ++i) {
        u.meanNewMoon[i] = u.meanNewMoon[i - 1] + SynodicMonth;
        computeNewMoon(u, i);
        u.monthStart[i] = monthStartDay(u.trueNewMoon[i]);
    }
    placeLeapMonth(u);
}

DateResult referenceUighurToDate(int variant, Day jd) {
    DateResult r;
    if (!astro::inDayRange(jd)) return r;
    UighurYear u;
    loadUighurYear(variant, u, UighurLoad::ForDay, jd);
    int i = 1;
    while (i < u.monthsInYear && u.monthStart[i + 1] <= jd)
        ++i;
    r.status = Status::valid;
    r.date = Date{jd + 1 - u.monthStart[i], uighurMonthAt(i, u.leapMonthIndex),
                  u.absoluteYear - UighurYearOffset};
    r.facts.leap = u.monthsInYear == 13;
    r.facts.uighur_month_length = static_cast<std::uint8_t>(u.monthStart[i + 1] - u.monthStart[i]);
    return r;
}

DayResult referenceUighurToDay(int variant, Date date) {
    const Status shape = astro::dateShapeStatus(Calendar::uighur, date);
    if (shape != Status::valid) return astro::refused(shape);
    UighurYear u;
    loadUighurYear(variant, u, UighurLoad::ForYear, date.year);
    if (u.monthsInYear == 12 && date.month == 13) return astro::refused(Status::month_absent);
    const int i = uighurPositionOf(date.month, u.leapMonthIndex);
    const std::int32_t length = u.monthStart[i + 1] - u.monthStart[i];
    if (date.day > length)
        return astro::refused(date.day == 30 ? Status::month_of_29_days : Status::day_beyond_month);
    const std::int64_t r = std::int64_t{u.monthStart[i]} + date.day - 1;
    if (r < 0) return astro::refused(Status::not_representable);
    return astro::dayInRange(r);
}

}  // namespace v1
}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
