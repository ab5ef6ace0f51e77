// The two conversions every caller uses, chosen by calendar kind: the
// stateless ones of the arithmetic calendars, and the session's, which add
// the astronomical calendars and their facts.
#include "astro/maliki.h"
#include "astro/uighur.h"
#include "engine/arithmetic_dispatch.h"
#include "engine/calendar.h"
#include "engine/calendars.h"
#include "engine/engine_internal.h"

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

}  // namespace

void initCalendarEngine(SessionState& s) {
    for (auto& v : s.variantOf)
        v = 1;
    s.showMonthNumbers = true;
    s.astronomicalCount = false;
    s.negativeYears = false;
}

ConversionStatus astroDateToDay(SessionState& s, CalendarKind kind, std::int32_t d, std::int32_t m,
                                std::int32_t y, JulianDay& day) {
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
