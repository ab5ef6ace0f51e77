// The Maliki calendar computed in extended reals: the reference the tables
// are generated from and checked against, and the source of year bases
// beyond them.
#pragma once

#include "astro/extended_real.h"

#if VESK_EXTENDED_REAL

#include <cstdint>

#include "vesk/types.h"

namespace vesk {
inline namespace v1 {

// The instant behind the year base of variants 1 to 3: the mean equinox
// (Julian Date). Variant 4's is modernEquinox.
long double malikiMeanEquinox(int variant, std::int32_t year);

// The base of a year of variant 1 to 4, for years from -50000 to 50001 (the
// equinox search converges there).
Day computeMalikiYearBase(int variant, std::int32_t year);

// The conversions as they were before the tables, with the same checks,
// statuses and facts as malikiToDay, malikiToDate and malikiLeapYear.
DayResult referenceMalikiToDay(int variant, Date date);
DateResult referenceMalikiToDate(int variant, Day day);
// For years from -50000 to 50000, else false.
bool referenceMalikiLeapYear(int variant, std::int32_t year);

}  // namespace v1
}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
