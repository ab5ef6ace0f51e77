// Uighur dates from the tabled years: find the year, number the months.
#include "astro/uighur.h"

#include "astro/arithmetic.h"
#include "astro/date_checks.h"
#include "astro/uighur_table.h"

namespace vesk {
inline namespace v1 {

namespace {

constexpr detail::CalendarRow UighurRow = detail::calendar_rows[static_cast<int>(Calendar::uighur)];
static_assert(UighurRow.first_year >= UighurTableFirstYear &&
                  UighurRow.last_year <= UighurTableLastYear,
              "every year a Uighur date may have is tabled");

// Variants other than 2 read as al-Tusi's, as the computations do.
int tableVariant(int variant) {
    return variant == 2 ? 2 : 1;
}

// The tabled year that holds day jd and its shape; false when no tabled year
// does. Consecutive tabled years join (the generator checks it), so the year
// is the last whose first day is not after jd.
bool tabledYearOfDay(int variant, std::int64_t jd, std::int32_t& year, UighurYearShape& u) {
    // The year whose principal term falls last at or before jd: its first day
    // lies at most a day after jd, the next year's at most 31 days before it.
    const std::int64_t guess = astro::floorDiv(jd * 10000 + 2830128, 3652436) - UighurYearOffset;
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

DateResult uighurToDate(int variant, Day day) {
    DateResult r;
    if (!astro::inDayRange(day)) return r;
    std::int32_t year = 0;
    UighurYearShape u;
    tabledYearOfDay(tableVariant(variant), day, year, u);  // every day of the range is tabled
    const std::int32_t offset = day - u.firstDay;
    std::int32_t begins = 0;
    const std::int32_t p = positionOfDay(u, offset, begins);
    r.status = Status::valid;
    r.date = Date{offset - begins + 1, uighurMonthAt(p, u.leapPosition), year};
    r.facts.leap = u.months() == 13;
    r.facts.uighur_month_length = static_cast<std::uint8_t>(u.length(p));
    return r;
}

DayResult uighurToDay(int variant, Date date) {
    const Status shape = astro::dateShapeStatus(Calendar::uighur, date);
    if (shape != Status::valid) return astro::refused(shape);
    const UighurYearShape u = tabledUighurYear(tableVariant(variant), date.year);
    if (u.months() == 12 && date.month == 13) return astro::refused(Status::month_absent);
    const std::int32_t i = uighurPositionOf(date.month, u.leapPosition);
    if (date.day > u.length(i))
        return astro::refused(date.day == 30 ? Status::month_of_29_days : Status::day_beyond_month);
    const std::int64_t r = std::int64_t{u.start(i)} + date.day - 1;
    // A day before first_day has always been refused so here, not as too_early.
    if (r < 0) return astro::refused(Status::not_representable);
    return astro::dayInRange(r);
}

bool uighurLeapYear(int variant, std::int32_t year) {
    if (year < UighurRow.first_year || year > UighurRow.last_year) return false;
    return tabledUighurYear(tableVariant(variant), year).months() == 13;
}

#if !VESK_EXTENDED_REAL
void loadUighurYear(int variant, UighurYear& u, UighurLoad by, std::int32_t value) {
    variant = tableVariant(variant);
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
}
#endif

}  // namespace v1
}  // namespace vesk
