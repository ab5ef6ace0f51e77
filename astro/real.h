// Extended-real helpers shared by the astronomical computations. Every
// operation rounds in the order written; nothing here is allowed to be
// reassociated.
#pragma once

#include "astro/extended_real.h"

#if VESK_EXTENDED_REAL

#include <cstdint>
#include <cstring>

namespace vesk {
inline namespace v1 {

constexpr long double Pi = 3.1415926535897932385L;

// Whether the processor has fisttp (SSE3), which cuts an x87 value toward
// zero whatever the rounding mode. Every x86-64 processor since 2005 has it.
inline bool hasFisttp() {
#if defined(__SSE3__)
    return true;
#else
    return __builtin_cpu_supports("sse3");
#endif
}

// trunc of a magnitude below 2^63 by the instruction: through a 64-bit
// integer, so the value comes back exactly.
inline long double fisttpMagnitude(long double a) {
    std::int64_t n;
    asm("fisttpll %0" : "=m"(n) : "t"(a) : "st");
    return static_cast<long double>(n);
}

// trunc of a magnitude below 2^63 by arithmetic: adding 2^63 rounds it to a
// whole number; step back when that rounded up. No rounding-mode switch.
inline long double roundedMagnitude(long double a) {
    constexpr long double Two63 = 9223372036854775808.0L;
    long double t = (a + Two63) - Two63;
    if (t > a) t = t - 1.0L;
    return t;
}

// trunc and floor of an extended real, exact (no rounding happens in either).
// Both ways of cutting the magnitude give the same bits, signed zeros too.
inline long double truncReal(long double x) {
    constexpr long double Two63 = 9223372036854775808.0L;
    const long double a = x < 0 ? -x : x;
    if (!(a < Two63)) return x;  // already whole, or NaN
    const long double t = hasFisttp() ? fisttpMagnitude(a) : roundedMagnitude(a);
    return x < 0 ? -t : t;
}

inline long double floorReal(long double x) {
    const long double t = truncReal(x);
    return t > x ? t - 1.0L : t;
}

// A whole number w with |w| <= 2^31 as an integer. Adding 1.5 * 2^63 is exact
// and leaves w, in two's complement, in the low bits of the 64-bit mantissa:
// no conversion that switches the x87 rounding mode, no library call.
inline std::int32_t wholeToInt32(long double w) {
    constexpr long double Shift = 13835058055282163712.0L;  // 1.5 * 2^63
    const long double u = w + Shift;
    std::uint64_t mantissa = 0;
    std::memcpy(&mantissa, &u, sizeof mantissa);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(mantissa));
}

// x strictly inside (-2^31 - 1, 2^31) cut toward zero by the instruction.
inline std::int32_t fisttpToInt32(long double x) {
    std::int32_t n;
    asm("fisttpl %0" : "=m"(n) : "t"(x) : "st");
    return n;
}

// x cut toward zero; values beyond the signed 32-bit range saturate, NaN gives 0.
inline std::int32_t truncToInt32(long double x) {
    if (!(x == x)) return 0;
    if (x >= 2147483648.0L) return INT32_MAX;
    if (x <= -2147483649.0L) return INT32_MIN;
    return hasFisttp() ? fisttpToInt32(x) : wholeToInt32(truncReal(x));
}

// The greatest integer not above x, formed as -trunc(1 - x) for a negative
// non-integer x (that grouping fixes the rounding of the subtraction).
std::int32_t floorToLong(long double x);

// x - trunc(x): negative for a negative non-integer x.
inline long double fracPart(long double x) {
    return x - truncReal(x);
}

// x reduced into [0, 360]; a negative whole multiple of 360 gives 360.
long double normalizeDegrees(long double x);

// sin of an extended real, accurate to about one unit in the last place.
long double sinReal(long double x);

// sin((pi * x) / 180), the product first.
long double sinDegrees(long double x);

// The sun's true longitude in degrees at Julian Date t.
long double trueSolarLongitude(long double t);

}  // namespace v1
}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
