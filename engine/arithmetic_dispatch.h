// The stateless dispatch of the arithmetic calendars (Gregorian to Persian),
// inline so that the public interface and the session calls each reach a
// calendar in one call.
#pragma once

#include "engine/calendars.h"
#include "engine/engine_internal.h"
#include "vesk/fast.h"

namespace vesk {

namespace dispatch_detail {

inline constexpr ConversionStatus rangeStatus(JulianDay day) {
    return day < FirstDay ? TooEarly : day > LastDay ? TooLate : Valid;
}

inline ConversionStatus fromPublic(const DayResult& r, JulianDay& day) {
    if (r.ok()) day = r.day;
    return static_cast<ConversionStatus>(r.status);
}

inline ConversionStatus fromPublic(const DateResult& r, CalendarDate& date) {
    if (r.ok()) date = CalendarDate{r.date.day, r.date.month, r.date.year};
    return static_cast<ConversionStatus>(r.status);
}

}  // namespace dispatch_detail

// Order: the date's shape (a month position outside the calendar's count or a
// day below 1 is NotRepresentable: no month to measure or to name), then the
// calendar's own checks, then the range 0..9999999.
inline ConversionStatus arithmeticDateToDay(CalendarKind kind, int v, std::int32_t d,
                                            std::int32_t m, std::int32_t y, JulianDay& day) {
    if (kind > Persian || d < 1 || m < 1 || m > MonthPositions[kind]) return NotRepresentable;
    JulianDay result = 0;
    ConversionStatus status = NotRepresentable;
    switch (kind) {
        case Gregorian:
            return dispatch_detail::fromPublic(fast::gregorian_to_day(Date{d, m, y}), day);
        case Julian:
            return dispatch_detail::fromPublic(fast::julian_to_day(v, Date{d, m, y}), day);
        case Islamic:
            return dispatch_detail::fromPublic(fast::islamic_to_day(v, Date{d, m, y}), day);
        case Hebrew:
            status = hebrewDateToDay(v, d, m, y, result);
            break;
        case Egyptian:
            status = egyptianDateToDay(v, d, m, y, result);
            break;
        case Byzantine:
            status = byzantineDateToDay(v, d, m, y, result);
            break;
        case Coptic:
            status = copticDateToDay(v, d, m, y, result);
            break;
        case Persian:
            status = persianDateToDay(v, d, m, y, result);
            break;
        default:
            break;
    }
    if (status != Valid) return status;
    status = dispatch_detail::rangeStatus(result);
    if (status == Valid) day = result;
    return status;
}

inline ConversionStatus arithmeticDayToDate(CalendarKind kind, int v, JulianDay day,
                                            CalendarDate& date, std::int16_t& hebrewYearLength) {
    switch (kind) {
        case Gregorian:
            return dispatch_detail::fromPublic(fast::gregorian_to_date(day), date);
        case Julian:
            return dispatch_detail::fromPublic(fast::julian_to_date(v, day), date);
        case Hebrew:
            return dayToHebrewDate(v, day, date, hebrewYearLength);
        case Egyptian:
            return dayToEgyptianDate(v, day, date);
        case Byzantine:
            return dayToByzantineDate(v, day, date);
        case Coptic:
            return dayToCopticDate(v, day, date);
        case Islamic:
            return dispatch_detail::fromPublic(fast::islamic_to_date(v, day), date);
        case Persian:
            return dayToPersianDate(v, day, date);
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
