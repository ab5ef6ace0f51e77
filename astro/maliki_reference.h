// The Maliki calendar computed in extended reals: the reference the tables
// are generated from and checked against, and the source of year bases
// beyond them.
#pragma once

#include "astro/extended_real.h"

#if VESK_EXTENDED_REAL

#include <cstdint>

#include "engine/session_state.h"
#include "engine/types.h"

namespace vesk {

// The instant behind the year base of variants 1 to 3: the mean equinox
// (Julian Date). Variant 4's is modernEquinox.
long double malikiMeanEquinox(int variant, std::int32_t year);

// The base of a year of variant 1 to 4, for years from -50000 to 50001 (the
// equinox search converges there).
JulianDay computeMalikiYearBase(int variant, std::int32_t year);

// The conversions as they were before the tables, with the same statuses and
// side effects as malikiDateToDay, dayToMalikiDate and isMalikiLeapYear.
void referenceMalikiDateToDay(SessionState& s, JulianDay& result, std::int32_t d, std::int32_t m,
                              std::int32_t y);
void referenceDayToMalikiDate(SessionState& s, JulianDay day, std::int32_t& d, std::int32_t& m,
                              std::int32_t& y);
bool referenceIsMalikiLeapYear(const SessionState& s, std::int32_t year);

}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
