// The two conversions every caller uses, chosen by calendar kind: the
// stateless ones of the arithmetic calendars, and the session's, which add
// the astronomical calendars and their facts.
#include "astro/maliki.h"
#include "astro/uighur.h"
#include "engine/calendar.h"
#include "engine/calendars.h"
#include "engine/engine_internal.h"
#include "vesk/fast.h"

namespace vesk {

namespace {

// Years of the astronomical calendars that lie wholly before day 0 or after
// day 9999999 (year 1 begins near day 2.1 million in both). Dates in them are
// refused here, so the solar and lunar theories never see years where their
// series, counts and searches were not made to run.
constexpr std::int32_t AstroYearBelowRange = -10000;
constexpr std::int32_t AstroYearAboveRange = 30000;

constexpr ConversionStatus rangeStatus(JulianDay day) {
    return day < FirstDay ? TooEarly : day > LastDay ? TooLate : Valid;
}

ConversionStatus fromPublic(const DayResult& r, JulianDay& day) {
    if (r.ok()) day = r.day;
    return static_cast<ConversionStatus>(r.status);
}

ConversionStatus fromPublic(const DateResult& r, CalendarDate& date) {
    if (r.ok()) date = CalendarDate{r.date.day, r.date.month, r.date.year};
    return static_cast<ConversionStatus>(r.status);
}

}  // namespace

void initCalendarEngine(SessionState& s) {
    for (auto& v : s.variantOf)
        v = 1;
    s.showMonthNumbers = true;
    s.astronomicalCount = false;
    s.negativeYears = false;
}

// Order: the date's shape (a month position outside the calendar's count or a
// day below 1 is NotRepresentable: no month to measure or to name), then the
// calendar's own checks, then the range 0..9999999.
ConversionStatus arithmeticDateToDay(CalendarKind kind, int v, std::int32_t d, std::int32_t m,
                                     std::int32_t y, JulianDay& day) {
    if (kind > Persian || d < 1 || m < 1 || m > MonthPositions[kind]) return NotRepresentable;
    JulianDay result = 0;
    ConversionStatus status = NotRepresentable;
    switch (kind) {
        case Gregorian:
            return fromPublic(fast::gregorian_to_day(Date{d, m, y}), day);
        case Julian:
            return fromPublic(fast::julian_to_day(v, Date{d, m, y}), day);
        case Islamic:
            return fromPublic(fast::islamic_to_day(v, Date{d, m, y}), day);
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
    status = rangeStatus(result);
    if (status == Valid) day = result;
    return status;
}

ConversionStatus arithmeticDayToDate(CalendarKind kind, int v, JulianDay day, CalendarDate& date,
                                     std::int16_t& hebrewYearLength) {
    switch (kind) {
        case Gregorian:
            return fromPublic(fast::gregorian_to_date(day), date);
        case Julian:
            return fromPublic(fast::julian_to_date(v, day), date);
        case Hebrew:
            return dayToHebrewDate(v, day, date, hebrewYearLength);
        case Egyptian:
            return dayToEgyptianDate(v, day, date);
        case Byzantine:
            return dayToByzantineDate(v, day, date);
        case Coptic:
            return dayToCopticDate(v, day, date);
        case Islamic:
            return fromPublic(fast::islamic_to_date(v, day), date);
        case Persian:
            return dayToPersianDate(v, day, date);
        default:
            return NotRepresentable;
    }
}

ConversionStatus astroDateToDay(SessionState& s, CalendarKind kind, std::int32_t d,
                                std::int32_t m, std::int32_t y, JulianDay& day) {
    if (d < 1 || m < 1 || m > MonthPositions[kind]) return NotRepresentable;
    if (y < AstroYearBelowRange) return TooEarly;
    if (y > AstroYearAboveRange) return TooLate;
    JulianDay result = 0;
    if (kind == Maliki)
        malikiDateToDay(s, result, d, m, y);
    else
        uighurDateToDay(s, result, d, m, y);
    if (s.status != Valid) return static_cast<ConversionStatus>(s.status);
    const ConversionStatus status = rangeStatus(result);
    if (status == Valid) day = result;
    return status;
}

// Day Number computes nothing and leaves day as it is, Valid.
void dateToDay(SessionState& s, CalendarKind kind, JulianDay& day, std::int32_t d, std::int32_t m,
               std::int32_t y) {
    if (kind >= CalendarCount) {
        s.status = NotRepresentable;
    } else if (kind == DayNumber) {
        s.status = Valid;
    } else if (kind == Maliki || kind == Uighur) {
        s.status = astroDateToDay(s, kind, d, m, y, day);
    } else {
        s.status = arithmeticDateToDay(kind, currentVariant(s, kind), d, m, y, day);
    }
}

// Days outside 0..9999999 are NotRepresentable before any calendar is asked.
// Day Number has no date and writes nothing.
void dayToDate(SessionState& s, CalendarKind kind, JulianDay day, std::int32_t& d, std::int32_t& m,
               std::int32_t& y) {
    s.status = Valid;
    if (kind >= CalendarCount || !inDayRange(day)) {
        s.status = NotRepresentable;
        return;
    }
    if (kind == DayNumber) return;
    if (kind == Maliki) {
        dayToMalikiDate(s, day, d, m, y);
        return;
    }
    if (kind == Uighur) {
        dayToUighurDate(s, day, d, m, y);
        return;
    }
    CalendarDate date;
    std::int16_t yearLength = 0;
    s.status = arithmeticDayToDate(kind, currentVariant(s, kind), day, date, yearLength);
    if (s.status != Valid) return;
    d = date.day;
    m = date.month;
    y = date.year;
    if (kind == Hebrew) s.hebrewYearLength = yearLength;
}

JulianDay eraFirstDay(const SessionState& s, CalendarKind kind) {
    if (kind >= CalendarCount || kind == DayNumber) return 0;
    return EpochTable[kind][currentVariant(s, kind) - 1] + 1;
}

}  // namespace vesk
