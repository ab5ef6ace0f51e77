// The true vernal equinox of a Modern Maliki year and the year base it gives.
// Kept apart from the rest of the calendar so that the generator of the year
// base table is built from exactly these sources.
#pragma once

#include <cstdint>

namespace vesk {

// The converged equinox search of a year (Julian Date).
long double modernEquinox(std::int32_t year);

// The year base (the day before day 1) that the equinox search gives.
std::int32_t computeModernYearBase(std::int32_t year);

// The bases of year and year + 1, searched side by side.
void computeModernYearBasePair(std::int32_t year, std::int32_t& first, std::int32_t& second);

// The table of computeModernYearBase built with the engine: entry i holds the
// base of year ModernYearBaseFirstYear + i.
extern const std::int32_t ModernYearBaseFirstYear;
extern const std::int32_t ModernYearBaseCount;
extern const std::int32_t ModernYearBases[];

}  // namespace vesk
