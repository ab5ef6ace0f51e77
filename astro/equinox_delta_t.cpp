#include "astro/equinox_delta_t.h"

#if VESK_EXTENDED_REAL

namespace vesk {
inline namespace v1 {
namespace equinox {

namespace {

long double parabola(long double y) {
    const long double u = (y - 1820.0L) / 100.0L;
    return -20.0L + 32.0L * u * u;
}

}  // namespace

long double deltaT(long double y) {
    if (y < 500.0L) {
        // Below the tables' first year (the French, Solar Hijri and Bahai
        // ones begin after 600); the Canon's polynomial for -500 to 500.
        if (y < -500.0L) return parabola(y);
        const long double u = y / 100.0L;
        return (((((0.0090316521L * u + 0.022174192L) * u - 0.1798452L) * u - 5.952053L) * u +
                 33.78311L) *
                    u -
                1014.41L) *
                   u +
               10583.6L;
    }
    if (y < 1600.0L) {
        const long double u = (y - 1000.0L) / 100.0L;
        return (((((0.0083572073L * u - 0.005050998L) * u - 0.8503463L) * u + 0.319781L) * u +
                 71.23472L) *
                    u -
                556.01L) *
                   u +
               1574.2L;
    }
    if (y < 1700.0L) {
        const long double t = y - 1600.0L;
        return ((t / 7129.0L - 0.01532L) * t - 0.9808L) * t + 120.0L;
    }
    if (y < 1800.0L) {
        const long double t = y - 1700.0L;
        return (((-t / 1174000.0L + 0.00013336L) * t - 0.0059285L) * t + 0.1603L) * t + 8.83L;
    }
    if (y < 1860.0L) {
        const long double t = y - 1800.0L;
        return ((((((0.000000000875L * t - 0.0000001699L) * t + 0.0000121272L) * t - 0.00037436L) *
                      t +
                  0.0041116L) *
                     t +
                 0.0068612L) *
                    t -
                0.332447L) *
                   t +
               13.72L;
    }
    if (y < 1900.0L) {
        const long double t = y - 1860.0L;
        return ((((t / 233174.0L - 0.0004473624L) * t + 0.01680668L) * t - 0.251754L) * t +
                0.5737L) *
                   t +
               7.62L;
    }
    if (y < 1920.0L) {
        const long double t = y - 1900.0L;
        return (((-0.000197L * t + 0.0061966L) * t - 0.0598939L) * t + 1.494119L) * t - 2.79L;
    }
    if (y < 1941.0L) {
        const long double t = y - 1920.0L;
        return ((0.0020936L * t - 0.076100L) * t + 0.84493L) * t + 21.20L;
    }
    if (y < 1961.0L) {
        const long double t = y - 1950.0L;
        return ((t / 2547.0L - 1.0L / 233.0L) * t + 0.407L) * t + 29.07L;
    }
    if (y < 1986.0L) {
        const long double t = y - 1975.0L;
        return ((-t / 718.0L - 1.0L / 260.0L) * t + 1.067L) * t + 45.45L;
    }
    if (y < 2005.0L) {
        const long double t = y - 2000.0L;
        return ((((0.00002373599L * t + 0.000651814L) * t + 0.0017275L) * t - 0.060374L) * t +
                0.3345L) *
                   t +
               63.86L;
    }
    if (y < 2050.0L) {
        const long double t = y - 2000.0L;
        return (0.005589L * t + 0.32217L) * t + 62.92L;
    }
    if (y < 2150.0L) return parabola(y) - 0.5628L * (2150.0L - y);
    return parabola(y);
}

long double deltaTError(long double y) {
    if (y > 2020.0L) {
        const long double c = (y - 2020.0L) / 100.0L;
        return 20.0L + 10.0L * c * c;
    }
    if (y >= 1900.0L) return 1.0L;
    if (y >= 1800.0L) return 2.0L;
    if (y >= 1700.0L) return 5.0L;
    const long double t = (y - 1820.0L) / 100.0L;
    const long double sigma = 0.8L * t * t;
    return sigma > 20.0L ? sigma : 20.0L;
}

}  // namespace equinox
}  // namespace v1
}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
