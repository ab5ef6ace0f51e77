// The two conversions every caller uses, chosen by calendar kind.
#include "astro/maliki.h"
#include "astro/uighur.h"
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
// calendar's own checks, then the range 0..9999999. Day Number computes
// nothing and leaves day as it is, Valid.
void dateToDay(SessionState& s, CalendarKind kind, JulianDay& day, std::int32_t d, std::int32_t m,
               std::int32_t y) {
    if (kind >= CalendarCount) {
        s.status = NotRepresentable;
        return;
    }
    if (kind == DayNumber) {
        s.status = Valid;
        return;
    }
    if (d < 1 || m < 1 || m > MonthPositions[kind]) {
        s.status = NotRepresentable;
        return;
    }
    JulianDay result = 0;
    switch (kind) {
        case Gregorian:
            gregorianDateToDay(s, result, d, m, y);
            break;
        case Julian:
            julianDateToDay(s, result, d, m, y);
            break;
        case Hebrew:
            hebrewDateToDay(s, result, d, m, y);
            break;
        case Egyptian:
            egyptianDateToDay(s, result, d, m, y);
            break;
        case Byzantine:
            byzantineDateToDay(s, result, d, m, y);
            break;
        case Coptic:
            copticDateToDay(s, result, d, m, y);
            break;
        case Islamic:
            islamicDateToDay(s, result, d, m, y);
            break;
        case Persian:
            persianDateToDay(s, result, d, m, y);
            break;
        case Maliki:
        case Uighur: {
            if (y < AstroYearBelowRange) {
                s.status = TooEarly;
                return;
            }
            if (y > AstroYearAboveRange) {
                s.status = TooLate;
                return;
            }
            if (kind == Maliki)
                malikiDateToDay(s, result, d, m, y);
            else
                uighurDateToDay(s, result, d, m, y);
            break;
        }
        default:
            break;
    }
    if (s.status != Valid) return;
    if (result < FirstDay) {
        s.status = TooEarly;
        return;
    }
    if (result > LastDay) {
        s.status = TooLate;
        return;
    }
    day = result;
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
    switch (kind) {
        case Gregorian:
            dayToGregorianDate(s, day, d, m, y);
            break;
        case Julian:
            dayToJulianDate(s, day, d, m, y);
            break;
        case Hebrew:
            dayToHebrewDate(s, day, d, m, y);
            break;
        case Egyptian:
            dayToEgyptianDate(s, day, d, m, y);
            break;
        case Byzantine:
            dayToByzantineDate(s, day, d, m, y);
            break;
        case Coptic:
            dayToCopticDate(s, day, d, m, y);
            break;
        case Islamic:
            dayToIslamicDate(s, day, d, m, y);
            break;
        case Persian:
            dayToPersianDate(s, day, d, m, y);
            break;
        case Maliki:
            dayToMalikiDate(s, day, d, m, y);
            break;
        case Uighur:
            dayToUighurDate(s, day, d, m, y);
            break;
        default:  // Day Number
            break;
    }
}

JulianDay eraFirstDay(const SessionState& s, CalendarKind kind) {
    if (kind >= CalendarCount || kind == DayNumber) return 0;
    return EpochTable[kind][currentVariant(s, kind) - 1] + 1;
}

}  // namespace vesk
