#include "astro/real.h"

#if VESK_EXTENDED_REAL

#include <cmath>

namespace vesk {
inline namespace v1 {

namespace {

// pi/2 in three parts: the first two have few enough bits that k * part is
// exact for the small k of a reduction.
constexpr long double HalfPi1 = 0xc90fdaa22168c2p-55L;
constexpr long double HalfPi2 = 0xd313198a2e0370p-113L;
constexpr long double HalfPi3 = 0xe68948127044533ep-178L;
constexpr long double TwoOverPi = 0xa2f9836e4e44152ap-64L;

// Taylor series on |r| <= pi/4, through r^19 and r^20: the first term left
// out is below 2^-70 of the result, and the sums stay within a unit in the
// last place of the library's extended sine and cosine.
long double reducedSin(long double r) {
    const long double z = r * r;
    const long double p =
        ((((((((-8.220635246624329716955981e-18L * z + 2.811457254345520763198946e-15L) * z -
               7.647163731819816475901132e-13L) *
                  z +
              1.605904383682161459939238e-10L) *
                 z -
             2.505210838544171877505211e-8L) *
                z +
            2.755731922398589065255732e-6L) *
               z -
           1.984126984126984126984127e-4L) *
              z +
          8.333333333333333333333333e-3L) *
             z -
         1.666666666666666666666667e-1L);
    return r + (r * z) * p;
}

long double reducedCos(long double r) {
    const long double z = r * r;
    const long double p =
        (((((((((4.110317623312164858477991e-19L * z - 1.561920696858622646221636e-16L) * z +
                4.779477332387385297438207e-14L) *
                   z -
               1.147074559772972471385170e-11L) *
                  z +
              2.087675698786809897921009e-9L) *
                 z -
             2.755731922398589065255732e-7L) *
                z +
            2.480158730158730158730159e-5L) *
               z -
           1.388888888888888888888889e-3L) *
              z +
          4.166666666666666666666667e-2L) *
             z -
         0.5L);
    return 1.0L + z * p;
}

inline long double sine(long double x) {
    // The library's extended sine is several times slower; the equinox search
    // calls this four times a pass.
    if (!(std::fabs(x) < 64.0L)) return std::sin(x);
    const long double k = floorReal(x * TwoOverPi + 0.5L);  // [-41, 41]: k * part exact
    const long double r = ((x - k * HalfPi1) - k * HalfPi2) - k * HalfPi3;
    switch (static_cast<int>(k) & 3) {
        case 0:
            return reducedSin(r);
        case 1:
            return reducedCos(r);
        case 2:
            return -reducedSin(r);
        default:
            return -reducedCos(r);
    }
}

inline long double reduceDegrees(long double x) {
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

inline long double sineOfDegrees(long double x) {
    return sine((Pi * x) / 180.0L);
}

}  // namespace

long double sinReal(long double x) {
    return sine(x);
}

std::int32_t floorToLong(long double x) {
    if (x > 0) return truncToInt32(x);
    if (x - truncReal(x) != 0) return -truncToInt32(1.0L - x);
    return truncToInt32(x);
}

long double normalizeDegrees(long double x) {
    return reduceDegrees(x);
}

long double sinDegrees(long double x) {
    return sineOfDegrees(x);
}

long double trueSolarLongitude(long double t) {
    const long double T = (t - 2415020.0L) / 36525.0L;  // Julian centuries from 1900
    const long double L = reduceDegrees((0.0003025L * T + 36000.76892L) * T + 279.69668L);
    const long double M =
        reduceDegrees((35999.04975L - (0.0000033L * T + 0.00015L) * T) * T + 358.47583L);
    const long double C = (1.91946L - (0.000014L * T + 0.004789L) * T) * sineOfDegrees(M) +
                          (0.020094L - 0.0001L * T) * sineOfDegrees(M * 2.0L) +
                          sineOfDegrees(M * 3.0L) * 0.000293L;
    return reduceDegrees(L + C);
}

}  // namespace v1
}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
