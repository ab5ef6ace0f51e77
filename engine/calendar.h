// The calendar engine: the only way the screens and tools reach the calendars.
// Every operation reads the variant from s.variantOf at the call and reports
// through s.status; a failed conversion leaves its outputs untouched.
#pragma once

#include <cstdint>

#include "engine/session_state.h"
#include "engine/types.h"

namespace vesk {

// EpochTable[k][v - 1]: the day before day 1 of month 1 of year 1 of the era.
extern const std::int32_t EpochTable[CalendarCount][4];

// Sets every variant to 1, month numbers on, the other two toggles off.
void initCalendarEngine(SessionState& s);

// Date (d, m, y) of kind to a day in 0..9999999. On failure day is unchanged.
void dateToDay(SessionState& s, CalendarKind kind, JulianDay& day, std::int32_t d, std::int32_t m,
               std::int32_t y);

// Day to a date of kind. On failure d, m, y are unchanged; Day Number never
// touches them.
void dayToDate(SessionState& s, CalendarKind kind, JulianDay day, std::int32_t& d, std::int32_t& m,
               std::int32_t& y);

// The astronomical calendars' date to day on a session record (which holds
// the variant and receives the facts), with the checks of dateToDay.
ConversionStatus astroDateToDay(SessionState& s, CalendarKind kind, std::int32_t d, std::int32_t m,
                                std::int32_t y, JulianDay& day);

// First day of year 1 of the current variant's era; 0 for Day Number.
JulianDay eraFirstDay(const SessionState& s, CalendarKind kind);

// (a - 1) div b + 1, truncating. For a >= 1, b >= 1: the number of the
// b-sized group holding the a-th item, in [1, ceil(a / b)]. b >= 1; the
// subtraction is done in 64 bits so that no a overflows. Inline, so that a
// constant b becomes a multiplication.
constexpr std::int32_t ceilDiv(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>((static_cast<std::int64_t>(a) - 1) / b + 1);
}

// ((a - 1) mod b) + 1, truncating. For a >= 1, b >= 1: in [1, b], a multiple
// of b giving b. b >= 1.
constexpr std::int32_t adjustedMod(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>((static_cast<std::int64_t>(a) - 1) % b + 1);
}

bool isLeapYear(const SessionState& s, CalendarKind kind, std::int32_t year);

// Days of a month position; Uighur gives s.uighurMonthLength, Day Number -1.
std::int16_t monthLength(const SessionState& s, CalendarKind kind, std::int16_t month, bool leap);

// The day before 1 Tishri of year (year >= 1).
JulianDay hebrewNewYear(std::int32_t year);
std::int16_t hebrewMonthLength(std::int16_t month, std::int16_t yearLength, bool leap);

enum class JumpUnit : std::uint8_t { Day, Week, Month, Year, TenYears, Century, None };

// One step (sign +1 or -1) by calendar units. On failure all four values are
// unchanged.
void jumpByUnit(SessionState& s, CalendarKind kind, JumpUnit unit, int sign, JulianDay& day,
                std::int32_t& d, std::int32_t& m, std::int32_t& y);

}  // namespace vesk
