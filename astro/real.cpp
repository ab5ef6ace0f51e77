#include "astro/real.h"

#include <cmath>

namespace vesk {

std::int32_t truncToInt32(long double x) {
    // The cast is only defined inside (INT32_MIN - 1, INT32_MAX + 1).
    if (!(x == x)) return 0;
    if (x >= 2147483648.0L) return INT32_MAX;
    if (x <= -2147483649.0L) return INT32_MIN;
    return static_cast<std::int32_t>(x);
}

std::int32_t floorToLong(long double x) {
    if (x > 0) return truncToInt32(x);
    if (x - std::trunc(x) != 0) return -truncToInt32(1.0L - x);
    return truncToInt32(x);
}

long double fracPart(long double x) { return x - std::trunc(x); }

long double normalizeDegrees(long double x) {
    const bool negative = x < 0;
    const long double a = std::fabs(x);
    const long double f = fracPart(a);
    long double t = fracPart((a - f) / 360.0L) * 360.0L;  // whole degrees, [0, 360)
    // The division leaves t a hair off a whole number; snap it back.
    if (fracPart(t) >= 0.5L) t = t + 0.5L;
    t = t - fracPart(t);
    const long double r = t + f;
    return negative ? 360.0L - r : r;
}

long double sinDegrees(long double x) { return std::sin((Pi * x) / 180.0L); }

long double trueSolarLongitude(long double t) {
    const long double T = (t - 2415020.0L) / 36525.0L;  // Julian centuries from 1900
    const long double L = normalizeDegrees((0.0003025L * T + 36000.76892L) * T + 279.69668L);
    const long double M =
        normalizeDegrees((35999.04975L - (0.0000033L * T + 0.00015L) * T) * T + 358.47583L);
    const long double C = (1.91946L - (0.000014L * T + 0.004789L) * T) * sinDegrees(M) +
                          (0.020094L - 0.0001L * T) * sinDegrees(M * 2.0L) +
                          sinDegrees(M * 3.0L) * 0.000293L;
    return normalizeDegrees(L + C);
}

}  // namespace vesk
