// Uighur dates over one computed year, as before the tables: find the year,
// place the leap month, number the months.
#include "astro/uighur_reference.h"

#if VESK_EXTENDED_REAL

#include "astro/real.h"
#include "astro/uighur.h"
#include "astro/uighur_table.h"
#include "engine/engine_internal.h"

namespace vesk {

namespace {

// Years this far out cannot reach a day from 0 to 9999999; refusing them keeps
// every intermediate day count inside 32 bits.
constexpr std::int32_t FarPastYear = -100000;
constexpr std::int32_t FarFutureYear = 100000;

}  // namespace

void placeLeapMonth(SessionState& s, UighurYear& u) {
    u.leapMonthIndex = 14;
    if (u.monthsInYear == 12) {
        s.uighurLeapFlag = false;
        return;
    }
    s.uighurLeapFlag = true;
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

void loadUighurYear(SessionState& s, UighurYear& u, UighurLoad by, std::int32_t value) {
    const int variant = currentVariant(s, Uighur);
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
    placeLeapMonth(s, u);
}

void referenceDayToUighurDate(SessionState& s, JulianDay jd, std::int32_t& d, std::int32_t& m,
                              std::int32_t& y) {
    if (!inDayRange(jd)) {
        s.status = NotRepresentable;
        return;
    }
    UighurYear u;
    loadUighurYear(s, u, UighurLoad::ForDay, jd);
    int i = 1;
    while (i < u.monthsInYear && u.monthStart[i + 1] <= jd)
        ++i;
    d = jd + 1 - u.monthStart[i];
    m = uighurMonthAt(i, u.leapMonthIndex);
    y = u.absoluteYear - UighurYearOffset;
    s.status = Valid;
}

void referenceUighurDateToDay(SessionState& s, JulianDay& result, std::int32_t d, std::int32_t m,
                              std::int32_t y) {
    if (m < 1 || m > 13 || y < FarPastYear) {
        s.status = NotRepresentable;
        return;
    }
    if (y > FarFutureYear) {
        s.status = TooLate;
        return;
    }
    UighurYear u;
    loadUighurYear(s, u, UighurLoad::ForYear, y);
    if (u.monthsInYear == 12 && m == 13) {
        s.status = MonthAbsent;
        return;
    }
    const int i = uighurPositionOf(m, u.leapMonthIndex);
    const std::int32_t length = u.monthStart[i + 1] - u.monthStart[i];
    if (d > length) {
        if (d == 30) {
            s.status = MonthOf29Days;
        } else {
            s.status = DayBeyondMonth;
            s.uighurMonthLength = length;
        }
        return;
    }
    const JulianDay r = u.monthStart[i] + d - 1;
    if (r < 0) {
        s.status = NotRepresentable;
        return;
    }
    s.status = Valid;
    result = r;
}

}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
