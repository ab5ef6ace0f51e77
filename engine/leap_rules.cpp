// Leap rules and month lengths of every calendar and variant.
#include "astro/maliki.h"
#include "engine/calendar.h"
#include "engine/engine_internal.h"

namespace vesk {

// Every rule is a test of the year's residue. The residues are taken by
// floor, so each rule holds for every 32-bit year, also far before the
// offsets of the classical formulas (year + 9500, year + 9000) keep a
// truncating remainder positive; where those offsets hold the two agree.
bool isLeapYear(const SessionState& s, CalendarKind kind, std::int32_t year) {
    if (kind >= CalendarCount) return false;
    const std::int64_t y = year;
    const int v = currentVariant(s, kind);
    switch (kind) {
        case Gregorian:
            return isGregorianLeapYear(y);
        case Julian:
            return isJulianLeapYear(v, y);
        case Hebrew:
            return (HebrewLeapPositions >> floorMod(y, 19)) & 1u;
        case Byzantine:
            return isByzantineLeapYear(y);
        case Coptic:
            return floorMod(v == 3 ? y : v == 4 ? y + 2 : y + 1, 4) == 0;
        case Islamic:
            return (islamicLeapMask(v) >> floorMod(y, 30)) & 1u;
        case Persian:
            return isPersianLeapYear(v, y);
        case Maliki:
            return isMalikiLeapYear(s, year);
        default:  // Egyptian, Uighur, Day Number
            return false;
    }
}

// Positions outside 1..count (which no caller passes) give 0, so that a
// length never vouches for a month that does not exist.
std::int16_t monthLength(const SessionState& s, CalendarKind kind, std::int16_t month, bool leap) {
    if (kind >= CalendarCount) return 0;
    if (kind == DayNumber) return -1;
    if (kind == Uighur) return static_cast<std::int16_t>(s.uighurMonthLength);
    if (month < 1 || month > MonthPositions[kind]) return 0;
    const int v = currentVariant(s, kind);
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

}  // namespace vesk
