// Leap rules and month lengths of every calendar and variant.
#include "astro/maliki.h"
#include "engine/calendar.h"
#include "engine/engine_internal.h"

namespace vesk {

namespace {

// Bit i set: a Hebrew year y with y mod 19 = i is a leap year.
constexpr std::uint32_t HebrewLeapPositions =
    (1u << 0) | (1u << 3) | (1u << 6) | (1u << 8) | (1u << 11) | (1u << 14) | (1u << 17);

// Days of month r of the Julian year, r = month mod 12 (0 is December).
std::int16_t julianMonthDays(std::int32_t p, bool leap) {
    switch (p % 12) {
        case 2:
            return leap ? 29 : 28;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return 31;
    }
}

}  // namespace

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
            return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        case Julian:
            return floorMod(v == 2 ? y - 2 : y, 4) == 0;
        case Hebrew:
            return (HebrewLeapPositions >> floorMod(y, 19)) & 1u;
        case Byzantine:
            return floorMod(y + 1, 4) == 0;
        case Coptic:
            return floorMod(v == 3 ? y : v == 4 ? y + 2 : y + 1, 4) == 0;
        case Islamic:
            return (islamicLeapMask(v) >> floorMod(y, 30)) & 1u;
        case Persian:
            return v == 3 && floorMod(y + 3, 4) == 0;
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
            return julianMonthDays(month, leap);
        case Byzantine:
            return julianMonthDays(month + (v == 1 ? 9 : 8), leap);
        case Hebrew:
            switch (month) {
                case 6:
                    return leap ? 30 : 29;
                case 7:
                    return leap ? 29 : 0;
                case 2:
                case 4:
                case 9:
                case 11:
                case 13:
                    return 29;
                default:
                    return 30;
            }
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
