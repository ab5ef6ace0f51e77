// Leap rules and month lengths of every calendar and variant.
#include "astro/maliki.h"
#include "engine/arithmetic_dispatch.h"
#include "engine/calendar.h"
#include "engine/calendars.h"
#include "engine/engine_internal.h"

namespace vesk {

// Every rule is a test of the year's residue. The residues are taken by
// floor, so each rule holds for every 32-bit year, also far before the
// offsets of the classical formulas (year + 9500, year + 9000) keep a
// truncating remainder positive; where those offsets hold the two agree.
// Positions outside 1..count (which no caller passes) give 0, so that a
// length never vouches for a month that does not exist.
std::int16_t arithmeticMonthLength(CalendarKind kind, int v, std::int16_t month, bool leap) {
    if (kind >= CalendarCount || month < 1 || month > MonthPositions[kind]) return 0;
    switch (kind) {
        case Gregorian:
        case Julian:
            return static_cast<std::int16_t>(julianYearMonthDays(month, leap));
        case Byzantine:  // position 1 is October (variant 1) or September
            return static_cast<std::int16_t>(
                julianYearMonthDays((month + (v == 1 ? 8 : 7)) % 12 + 1, leap));
        case Hebrew:  // a regular year: Marheshwan 29 days, Kislew 30
            return hebrewMonthLength(month, leap ? 384 : 354, leap);
        case Egyptian:
            return month == 13 ? 5 : 30;
        case Coptic:
        case Maliki:
            return month == 13 ? (leap ? 6 : 5) : 30;
        case Islamic:
            return (month % 2 == 1 || (month == 12 && leap)) ? 30 : 29;
        case Persian:
            return month == (v == 1 ? 13 : 9) ? (leap ? 6 : 5) : 30;
        default:
            return 0;
    }
}

bool isLeapYear(const SessionState& s, CalendarKind kind, std::int32_t year) {
    if (kind >= CalendarCount) return false;
    if (kind == Maliki) return isMalikiLeapYear(s, year);
    return arithmeticLeapYear(kind, currentVariant(s, kind), year);
}

std::int16_t monthLength(const SessionState& s, CalendarKind kind, std::int16_t month, bool leap) {
    if (kind >= CalendarCount) return 0;
    if (kind == DayNumber) return -1;
    if (kind == Uighur) return static_cast<std::int16_t>(s.uighurMonthLength);
    return arithmeticMonthLength(kind, currentVariant(s, kind), month, leap);
}

}  // namespace vesk
