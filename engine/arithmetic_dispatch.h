// The arithmetic calendars (Gregorian to Persian) for the session calls:
// the public conversions, and the leap rules.
#pragma once

#include "engine/calendars.h"
#include "engine/engine_internal.h"
#include "vesk/vesk.h"

namespace vesk {

namespace dispatch_detail {

inline ConversionStatus fromPublic(const DayResult& r, JulianDay& day) {
    if (r.ok()) day = r.day;
    return static_cast<ConversionStatus>(r.status);
}

inline ConversionStatus fromPublic(const DateResult& r, CalendarDate& date) {
    if (r.ok()) date = CalendarDate{r.date.day, r.date.month, r.date.year};
    return static_cast<ConversionStatus>(r.status);
}

}  // namespace dispatch_detail

// The session calls' way to the public conversions, whose checks come in
// the engine's order: the date's shape, the calendar's own checks, the range
// 0..9999999. kind is Gregorian..Persian, v its variant.
inline ConversionStatus arithmeticDateToDay(CalendarKind kind, int v, std::int32_t d,
                                            std::int32_t m, std::int32_t y, JulianDay& day) {
    if (kind > Persian) return NotRepresentable;
    const Variant variant{static_cast<Calendar>(kind), static_cast<std::uint8_t>(v)};
    return dispatch_detail::fromPublic(to_day(variant, Date{d, m, y}), day);
}

inline ConversionStatus arithmeticDayToDate(CalendarKind kind, int v, JulianDay day,
                                            CalendarDate& date, std::int16_t& hebrewYearLength) {
    if (kind > Persian) return NotRepresentable;
    const DateResult r =
        to_date(Variant{static_cast<Calendar>(kind), static_cast<std::uint8_t>(v)}, day);
    if (r.ok() && kind == Hebrew) hebrewYearLength = r.facts.hebrew_year_length;
    return dispatch_detail::fromPublic(r, date);
}

// The leap rule of an arithmetic calendar in a variant (Gregorian to Persian).
inline bool arithmeticLeapYear(CalendarKind kind, int v, std::int32_t year) {
    const std::int64_t y = year;
    switch (kind) {
        case Gregorian:
            return isGregorianLeapYear(y);
        case Julian:
            return isJulianLeapYear(v, y);
        case Hebrew:
            return isHebrewLeapYear(y);
        case Byzantine:
            return isByzantineLeapYear(y);
        case Coptic:
            return isCopticLeapYear(v, y);
        case Islamic:
            return isIslamicLeapYear(v, y);
        case Persian:
            return isPersianLeapYear(v, y);
        default:
            return false;
    }
}

}  // namespace vesk
