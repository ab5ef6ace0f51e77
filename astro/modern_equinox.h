// The true vernal equinox of a Modern Maliki year and the year base it gives.
// Kept apart from the rest of the calendar so that the generator of the
// tables is built from exactly these sources.
#pragma once

#include "astro/extended_real.h"

#if VESK_EXTENDED_REAL

#include <cstdint>

namespace vesk {
inline namespace v1 {

// The converged equinox search of a year (Julian Date).
long double modernEquinox(std::int32_t year);

// The year base (the day before day 1) that the equinox search gives.
std::int32_t computeModernYearBase(std::int32_t year);

// The bases of year and year + 1, searched side by side.
void computeModernYearBasePair(std::int32_t year, std::int32_t& first, std::int32_t& second);

}  // namespace v1
}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
