// Delta T = TT - UT, in seconds, by the polynomials of Espenak and Meeus
// (Five Millennium Canon of Solar Eclipses, 2006), and the bound this
// project takes for their error.
#pragma once

#include "astro/extended_real.h"

#if VESK_EXTENDED_REAL

namespace vesk {
inline namespace v1 {
namespace equinox {

// y is a decimal year of the Gregorian calendar (2024.5 is mid 2024).
long double deltaT(long double y);

// The error allowed for deltaT(y): the standard error of Morrison and
// Stephenson (2004), 0.8 t^2 seconds, t in centuries from 1820, at least 20
// s before 1600 and the telescopic era's few seconds after; for the years
// ahead, 20 s and 10 s per squared century from 2020.
long double deltaTError(long double y);

}  // namespace equinox
}  // namespace v1
}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
