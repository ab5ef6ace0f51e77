// The Maliki calendar: years begin at a mean or true vernal equinox.
#pragma once

#include <cstdint>

#include "astro/modern_equinox.h"
#include "engine/types.h"
#include "engine/session_state.h"

namespace vesk {

// Sets status 0, 1 or 2; writes result only with 0.
void malikiDateToDay(SessionState& s, JulianDay& result, std::int32_t d, std::int32_t m,
                     std::int32_t y);
// Sets status 0 or -1; in variant 4 also malikiLeapFlag.
void dayToMalikiDate(SessionState& s, JulianDay day, std::int32_t& d, std::int32_t& m,
                     std::int32_t& y);
bool isMalikiLeapYear(const SessionState& s, std::int32_t year);
// For years from -50000 to 50000 (the equinox search converges there).
JulianDay malikiYearBase(int variant, std::int32_t year);
JulianDay modernYearBase(std::int32_t year);

// The instant behind the year base of variants 1 to 3: the mean equinox
// (Julian Date). Variant 4's is modernEquinox.
long double malikiMeanEquinox(int variant, std::int32_t year);

}  // namespace vesk
