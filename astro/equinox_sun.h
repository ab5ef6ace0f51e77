// The apparent sun of the equinox tables: VSOP87D for the Earth, the FK5
// frame correction, the IAU 1980 nutation and the annual aberration, after
// Meeus, Astronomical Algorithms (2nd ed.), chapters 12, 22, 25 and 27.
// Extended reals throughout; the generator of astro/tables/ is built from it.
#pragma once

#include "astro/extended_real.h"

#if VESK_EXTENDED_REAL

#include <cstdint>

namespace vesk {
inline namespace v1 {
namespace equinox {

constexpr long double J2000 = 2451545.0L;

// Degrees, of the true equator and equinox of date.
struct SunPlace {
    long double longitude;  // apparent ecliptic longitude, [0, 360)
    long double rightAscension;
    long double declination;
    long double nutationInRightAscension;  // the equation of the equinoxes
};

// The apparent place at a Julian Ephemeris Date (Terrestrial Time).
SunPlace apparentSun(long double jde);

// Greenwich apparent sidereal time in degrees, [0, 360), at a Julian Date
// of Universal Time, with the equation of the equinoxes of that moment.
long double apparentSiderealTime(long double jdUt, long double equationOfEquinoxes);

// The Julian Ephemeris Date at which the apparent longitude reaches `target`
// degrees, searched from a guess within a few days of it.
long double instantOfLongitude(long double target, long double guess);

// The March (vernal) or September (autumnal) equinox of a Gregorian year,
// Julian Ephemeris Date.
long double marchEquinox(std::int32_t year);
long double septemberEquinox(std::int32_t year);

}  // namespace equinox
}  // namespace v1
}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
