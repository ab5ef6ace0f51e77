// Month lengths of the arithmetic calendars, from their rows of the table.
#include "engine/engine.h"
#include "engine/engine_internal.h"

namespace vesk {
inline namespace v1 {

// Positions outside 1..count (which no caller passes) give 0, so that a
// length never vouches for a month that does not exist.
int tableMonthLength(const detail::VariantRow& row, int month, bool leap) {
    if (month < 1 || month > monthPositions(row.calendar)) return 0;
    if (row.extra_days != 0) {
        // Egyptian years never have the sixth day; the others in their leap years.
        if (month == row.extra_days) return row.calendar == Calendar::egyptian ? 5 : (leap ? 6 : 5);
        return 30;
    }
    switch (row.calendar) {
        case Calendar::gregorian:
        case Calendar::julian:
            return julianYearMonthDays(month, leap);
        case Calendar::byzantine:  // position 1 is October, or September
            return julianYearMonthDays(
                (month + (row.order == detail::MonthOrder::september_first ? 7 : 8)) % 12 + 1,
                leap);
        case Calendar::hebrew:  // a regular year: Marheshwan 29 days, Kislew 30
            return hebrewMonthLength(static_cast<std::int16_t>(month), leap ? 384 : 354, leap);
        case Calendar::islamic:
            return (month % 2 == 1 || (month == 12 && leap)) ? 30 : 29;
        default:
            return 0;
    }
}

}  // namespace v1
}  // namespace vesk
