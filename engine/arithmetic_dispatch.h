// The stateless dispatch of the arithmetic calendars (Gregorian to Persian),
// inline so that the public interface and the session calls each reach a
// calendar in one call.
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

// The public conversions (vesk/fast.h and the Hebrew pair), whose checks
// come in the engine's order: the date's shape, the calendar's own checks,
// the range 0..9999999.
inline ConversionStatus arithmeticDateToDay(CalendarKind kind, int v, std::int32_t d,
                                            std::int32_t m, std::int32_t y, JulianDay& day) {
    using dispatch_detail::fromPublic;
    const Date date{d, m, y};
    switch (kind) {
        case Gregorian:
            return fromPublic(fast::gregorian_to_day(date), day);
        case Julian:
            return fromPublic(fast::julian_to_day(v, date), day);
        case Hebrew:
            return fromPublic(hebrew_to_day(date), day);
        case Egyptian:
            return fromPublic(fast::egyptian_to_day(v, date), day);
        case Byzantine:
            return fromPublic(fast::byzantine_to_day(v, date), day);
        case Coptic:
            return fromPublic(fast::coptic_to_day(v, date), day);
        case Islamic:
            return fromPublic(fast::islamic_to_day(v, date), day);
        case Persian:
            return fromPublic(fast::persian_to_day(v, date), day);
        default:
            return NotRepresentable;
    }
}

inline ConversionStatus arithmeticDayToDate(CalendarKind kind, int v, JulianDay day,
                                            CalendarDate& date, std::int16_t& hebrewYearLength) {
    using dispatch_detail::fromPublic;
    switch (kind) {
        case Gregorian:
            return fromPublic(fast::gregorian_to_date(day), date);
        case Julian:
            return fromPublic(fast::julian_to_date(v, day), date);
        case Hebrew: {
            const DateResult r = hebrew_to_date(day);
            if (r.ok()) hebrewYearLength = r.facts.hebrew_year_length;
            return fromPublic(r, date);
        }
        case Egyptian:
            return fromPublic(fast::egyptian_to_date(v, day), date);
        case Byzantine:
            return fromPublic(fast::byzantine_to_date(v, day), date);
        case Coptic:
            return fromPublic(fast::coptic_to_date(v, day), date);
        case Islamic:
            return fromPublic(fast::islamic_to_date(v, day), date);
        case Persian:
            return fromPublic(fast::persian_to_date(v, day), date);
        default:
            return NotRepresentable;
    }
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
