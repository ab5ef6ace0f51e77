// The Uighur lunisolar calendar. The conversions read the generated tables
// of years (astro/uighur_table.h); astro/uighur_reference.h computes them.
#pragma once

#include <cstdint>

#include "astro/extended_real.h"
#include "astro/uighur_year.h"
#include "engine/session_state.h"
#include "engine/types.h"

namespace vesk {

// Year is the plain count (year 1 begins on day 2182764). Sets status 0, 1,
// 5, 9 or -1, uighurLeapFlag, and on 1 uighurMonthLength.
void uighurDateToDay(SessionState& s, JulianDay& result, std::int32_t d, std::int32_t m,
                     std::int32_t y);
// Sets status 0 or -1 and, for days 0..9999999, uighurLeapFlag.
void dayToUighurDate(SessionState& s, JulianDay day, std::int32_t& d, std::int32_t& m,
                     std::int32_t& y);

// What loadUighurYear is given: a day to find the year of, or a plain year.
enum class UighurLoad : std::uint8_t { ForDay, ForYear };

// Builds the whole year (months, starts, leap month) for a day from 0 or for
// a plain year, in the current variant; sets uighurLeapFlag. A build with the
// extended real computes every field; one without fills the whole-number
// fields from the tables, the reals left 0, and for a year beyond the tables
// only absoluteYear (monthsInYear 0, uighurLeapFlag unchanged).
void loadUighurYear(SessionState& s, UighurYear& u, UighurLoad by, std::int32_t value);

#if VESK_EXTENDED_REAL
// Sets leapMonthIndex of a built year and uighurLeapFlag.
void placeLeapMonth(SessionState& s, UighurYear& u);
#endif

}  // namespace vesk
