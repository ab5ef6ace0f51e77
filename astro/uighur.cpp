// Uighur dates from the tabled years: find the year, number the months.
#include "astro/uighur.h"

#include "astro/uighur_reference.h"
#include "astro/uighur_table.h"
#include "engine/engine_internal.h"

namespace vesk {

namespace {

// Years this far out cannot reach a day from 0 to 9999999.
constexpr std::int32_t FarPastYear = -100000;
constexpr std::int32_t FarFutureYear = 100000;

// The tabled year that holds day jd and its shape; false when no tabled year
// does. Consecutive tabled years join (the generator checks it), so the year
// is the last whose first day is not after jd.
bool tabledYearOfDay(int variant, std::int64_t jd, std::int32_t& year, UighurYearShape& u) {
    // The year whose principal term falls last at or before jd: its first day
    // lies at most a day after jd, the next year's at most 31 days before it.
    const std::int64_t guess = floorDiv(jd * 10000 + 2830128, 3652436) - UighurYearOffset;
    if (guess < UighurTableFirstYear - 1 || guess > UighurTableLastYear + 1) return false;
    year = static_cast<std::int32_t>(guess);
    if (year > UighurTableLastYear) year = UighurTableLastYear;
    if (year < UighurTableFirstYear) year = UighurTableFirstYear;
    u = tabledUighurYear(variant, year);
    while (jd < u.firstDay) {
        if (year == UighurTableFirstYear) return false;
        u = tabledUighurYear(variant, --year);
    }
    while (jd >= u.start(u.months() + 1)) {
        if (year == UighurTableLastYear) return false;
        u = tabledUighurYear(variant, ++year);
    }
    return true;
}

// The month position of a day of the year (offset days after its first)
// and the offset of that position's first day.
std::int32_t positionOfDay(const UighurYearShape& u, std::int32_t offset, std::int32_t& begins) {
    // No month has more than 30 days, so this position has begun; the next
    // one may have too (offset < 385 days, and 385 / 29 - 385 / 30 < 1).
    const std::int32_t p = offset / 30 + 1;
    const std::int32_t here = u.start(p) - u.firstDay;
    const std::int32_t next = here + u.length(p);
    const bool later = p < u.months() && next <= offset;
    begins = later ? next : here;
    return later ? p + 1 : p;
}

}  // namespace

void dayToUighurDate(SessionState& s, JulianDay jd, std::int32_t& d, std::int32_t& m,
                     std::int32_t& y) {
    if (!inDayRange(jd)) {
        s.status = NotRepresentable;
        return;
    }
    std::int32_t year = 0;
    UighurYearShape u;
    tabledYearOfDay(currentVariant(s, Uighur), jd, year, u);  // every day of the range is tabled
    s.uighurLeapFlag = u.months() == 13;
    const std::int32_t offset = jd - u.firstDay;
    std::int32_t begins = 0;
    const std::int32_t p = positionOfDay(u, offset, begins);
    d = offset - begins + 1;
    m = uighurMonthAt(p, u.leapPosition);
    y = year;
    s.status = Valid;
}

void uighurDateToDay(SessionState& s, JulianDay& result, std::int32_t d, std::int32_t m,
                     std::int32_t y) {
    if (m < 1 || m > 13 || y < FarPastYear) {
        s.status = NotRepresentable;
        return;
    }
    if (y > FarFutureYear) {
        s.status = TooLate;
        return;
    }
    if (!inUighurTable(y)) {
#if VESK_EXTENDED_REAL
        referenceUighurDateToDay(s, result, d, m, y);
#else
        // Beyond every year the date entry and the jumps reach.
        s.status = y < 0 ? NotRepresentable : TooLate;
#endif
        return;
    }
    const UighurYearShape u = tabledUighurYear(currentVariant(s, Uighur), y);
    s.uighurLeapFlag = u.months() == 13;
    if (u.months() == 12 && m == 13) {
        s.status = MonthAbsent;
        return;
    }
    const std::int32_t i = uighurPositionOf(m, u.leapPosition);
    const std::int32_t length = u.length(i);
    if (d > length) {
        if (d == 30) {
            s.status = MonthOf29Days;
        } else {
            s.status = DayBeyondMonth;
            s.uighurMonthLength = length;
        }
        return;
    }
    const std::int64_t r = std::int64_t{u.start(i)} + d - 1;
    if (r < 0) {
        s.status = NotRepresentable;
        return;
    }
    s.status = Valid;
    result = static_cast<JulianDay>(r);
}

#if !VESK_EXTENDED_REAL
void loadUighurYear(SessionState& s, UighurYear& u, UighurLoad by, std::int32_t value) {
    const int variant = currentVariant(s, Uighur);
    std::int32_t year = value;
    UighurYearShape shape;
    u = UighurYear{};
    if (by == UighurLoad::ForDay) {
        if (!tabledYearOfDay(variant, value, year, shape)) return;
    } else {
        u.absoluteYear = year + UighurYearOffset;
        if (!inUighurTable(year)) return;
        shape = tabledUighurYear(variant, year);
    }
    u.absoluteYear = year + UighurYearOffset;
    u.monthsInYear = static_cast<std::int16_t>(shape.months());
    u.leapMonthIndex = shape.leapPosition;
    for (int i = 1; i <= shape.months() + 1; ++i)
        u.monthStart[i] = shape.start(i);
    s.uighurLeapFlag = shape.months() == 13;
}
#endif

}  // namespace vesk
