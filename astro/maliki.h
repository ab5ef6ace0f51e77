// The Maliki calendar: years begin at a mean or true vernal equinox. The
// conversions read the generated tables of year bases (astro/maliki_table.h).
#pragma once

#include <cstdint>

#include "astro/maliki_reference.h"
#include "astro/modern_equinox.h"
#include "engine/session_state.h"
#include "engine/types.h"

namespace vesk {

// Sets status 0, 1 or 2; writes result only with 0.
void malikiDateToDay(SessionState& s, JulianDay& result, std::int32_t d, std::int32_t m,
                     std::int32_t y);
// Sets status 0 or -1; in variant 4 also malikiLeapFlag.
void dayToMalikiDate(SessionState& s, JulianDay day, std::int32_t& d, std::int32_t& m,
                     std::int32_t& y);
bool isMalikiLeapYear(const SessionState& s, std::int32_t year);
// For years from -50000 to 50001, from the tables. Beyond them a build with
// the extended real computes the base; one without estimates it from the
// variant's mean year.
JulianDay malikiYearBase(int variant, std::int32_t year);
JulianDay modernYearBase(std::int32_t year);

}  // namespace vesk
