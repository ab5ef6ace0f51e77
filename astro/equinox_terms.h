// The published series the solar theory of the equinox tables sums: the
// Earth in VSOP87D and the IAU 1980 nutation (astro/equinox_terms.cpp).
#pragma once

#include "astro/extended_real.h"

#if VESK_EXTENDED_REAL

#include <cstdint>

namespace vesk {
inline namespace v1 {
namespace equinox {

// amplitude * cos(phase + frequency * tau), tau in Julian millennia of TT
// from J2000; amplitudes in 1e-8 radian or 1e-8 AU.
struct VsopTerm {
    long double amplitude;
    long double phase;
    long double frequency;
};

struct VsopSeries {
    const VsopTerm* terms;
    int count;
};

// Series k multiplies tau^k.
extern const VsopSeries EarthLongitude[6];
extern const VsopSeries EarthRadius[3];

// Multiples of D, M, M', F and Omega (Meeus, Astronomical Algorithms, ch. 22);
// coefficients in 0.0001 arcsecond, the second of each pair per Julian
// century.
struct NutationTerm {
    std::int8_t multiple[5];
    long double longitude;
    long double longitudeRate;
    long double obliquity;
    long double obliquityRate;
};

extern const NutationTerm NutationTerms[63];

}  // namespace equinox
}  // namespace v1
}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
