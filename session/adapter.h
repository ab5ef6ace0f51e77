// The screens' way to the calendars: the public conversions over the
// session record. Every operation reads the calendar's variant from
// s.variantOf at the call and reports through s.status; a failed conversion
// leaves its outputs untouched. The record also receives what the wording of
// the date needs (hebrewYearLength, the leap flags, uighurMonthLength).
#pragma once

#include <cstdint>

#include "session/session_state.h"
#include "vesk/vesk.h"

namespace vesk {

// Sets every variant to 1, month numbers on, the other two toggles off.
void initCalendarEngine(SessionState& s);

// The calendar's current variant. A record that skipped initCalendarEngine
// holds 0 there; it reads as variant 1.
Variant currentVariant(const SessionState& s, Calendar kind);

// Date (d, m, y) of kind to a day in 0..9999999. On failure day is unchanged;
// Day Number computes nothing and leaves day as it is.
void dateToDay(SessionState& s, Calendar kind, Day& day, std::int32_t d, std::int32_t m,
               std::int32_t y);

// Day to a date of kind. On failure d, m, y are unchanged; Day Number never
// touches them.
void dayToDate(SessionState& s, Calendar kind, Day day, std::int32_t& d, std::int32_t& m,
               std::int32_t& y);

// First day of year 1 of the current variant's era; 0 for Day Number.
Day eraFirstDay(const SessionState& s, Calendar kind);

bool isLeapYear(const SessionState& s, Calendar kind, std::int32_t year);

// Days of a month position; Uighur gives s.uighurMonthLength, Day Number -1.
int monthLength(const SessionState& s, Calendar kind, int month, bool leap);

// One step (sign +1 or -1) by calendar units. On failure all four values are
// unchanged.
void jumpByUnit(SessionState& s, Calendar kind, Unit unit, int sign, Day& day, std::int32_t& d,
                std::int32_t& m, std::int32_t& y);

}  // namespace vesk
