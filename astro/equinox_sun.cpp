#include "astro/equinox_sun.h"

#if VESK_EXTENDED_REAL

#include <cmath>

#include "astro/equinox_terms.h"
#include "astro/real.h"

namespace vesk {
inline namespace v1 {
namespace equinox {

namespace {

constexpr long double DegreesPerRadian = 180.0L / Pi;
constexpr long double ArcsecondsPerDegree = 3600.0L;

long double radians(long double degrees) {
    return degrees / DegreesPerRadian;
}

long double reduced(long double degrees) {
    const long double r = std::fmod(degrees, 360.0L);
    return r < 0 ? r + 360.0L : r;
}

// Sum of series k times tau^k, by Horner's rule from the highest power.
long double vsopSum(const VsopSeries* series, int powers, long double tau) {
    long double sum = 0.0L;
    for (int k = powers - 1; k >= 0; --k) {
        long double s = 0.0L;
        for (int i = 0; i < series[k].count; ++i) {
            const VsopTerm& t = series[k].terms[i];
            s += t.amplitude * std::cos(t.phase + t.frequency * tau);
        }
        sum = sum * tau + s;
    }
    return sum * 1e-8L;
}

struct Nutation {
    long double longitude;  // arcseconds
    long double obliquity;
};

// Meeus ch. 22: the fundamental arguments in degrees, T in Julian centuries.
Nutation nutation(long double T) {
    const long double args[5] = {
        ((T / 189474.0L - 0.0019142L) * T + 445267.111480L) * T + 297.85036L,
        ((-T / 300000.0L - 0.0001603L) * T + 35999.050340L) * T + 357.52772L,
        ((T / 56250.0L + 0.0086972L) * T + 477198.867398L) * T + 134.96298L,
        ((T / 327270.0L - 0.0036825L) * T + 483202.017538L) * T + 93.27191L,
        ((T / 450000.0L + 0.0020708L) * T - 1934.136261L) * T + 125.04452L,
    };
    Nutation n{0.0L, 0.0L};
    for (const NutationTerm& term : NutationTerms) {
        long double a = 0.0L;
        for (int j = 0; j < 5; ++j)
            a += term.multiple[j] * args[j];
        a = radians(reduced(a));
        n.longitude += (term.longitude + term.longitudeRate * T) * std::sin(a);
        n.obliquity += (term.obliquity + term.obliquityRate * T) * std::cos(a);
    }
    n.longitude /= 10000.0L;
    n.obliquity /= 10000.0L;
    return n;
}

// Laskar's mean obliquity (Meeus 22.3), degrees; good to 0.02" over 1000
// years and a few arcseconds over 10000.
long double meanObliquity(long double T) {
    // Arcseconds for U^10 down to U^1, U in units of 10000 years.
    constexpr long double Coefficients[] = {2.45L,    5.79L,   27.87L,   7.12L,  -39.05L,
                                            -249.67L, -51.38L, 1999.25L, -1.55L, -4680.93L};
    const long double U = T / 100.0L;
    long double seconds = 0.0L;
    for (const long double c : Coefficients)
        seconds = (seconds + c) * U;
    return 23.0L + 26.0L / 60.0L + (seconds + 21.448L) / ArcsecondsPerDegree;
}

}  // namespace

SunPlace apparentSun(long double jde) {
    const long double tau = (jde - J2000) / 365250.0L;
    const long double T = tau * 10.0L;
    const long double L = vsopSum(EarthLongitude, 6, tau);
    const long double R = vsopSum(EarthRadius, 3, tau);
    const Nutation n = nutation(T);
    // Geocentric: the Earth's longitude turned half round. Then the FK5
    // frame (-0.09033"), the nutation and the aberration (-20.4898" / R).
    const long double geometric = L * DegreesPerRadian + 180.0L;
    const long double corrections = -0.09033L + n.longitude - 20.4898L / R;
    const long double lambda = reduced(geometric + corrections / ArcsecondsPerDegree);
    const long double epsilon = meanObliquity(T) + n.obliquity / ArcsecondsPerDegree;
    const long double l = radians(lambda);
    const long double e = radians(epsilon);
    // The sun's latitude (under 1.2") is left out: it moves the right
    // ascension by less than 0.05 second of time.
    SunPlace p;
    p.longitude = lambda;
    p.rightAscension =
        reduced(std::atan2(std::sin(l) * std::cos(e), std::cos(l)) * DegreesPerRadian);
    p.declination = std::asin(std::sin(e) * std::sin(l)) * DegreesPerRadian;
    p.nutationInRightAscension = n.longitude * std::cos(e) / ArcsecondsPerDegree;
    return p;
}

long double apparentSiderealTime(long double jdUt, long double equationOfEquinoxes) {
    // Meeus 12.4, the whole days apart so that the large product stays exact.
    const long double d = jdUt - J2000;
    const long double whole = std::floor(d);
    const long double T = d / 36525.0L;
    const long double turns = reduced(0.98564736629L * whole) + 360.98564736629L * (d - whole);
    const long double mean = 280.46061837L + turns + (0.000387933L - T / 38710000.0L) * T * T;
    return reduced(mean + equationOfEquinoxes);
}

long double instantOfLongitude(long double target, long double guess) {
    // Meeus ch. 27: 58 days per unit of sine. Converges in a few steps to
    // the last bits; the bound only stops a pathological guess.
    long double t = guess;
    for (int i = 0; i < 100; ++i) {
        const long double step = 58.0L * std::sin(radians(target - apparentSun(t).longitude));
        t += step;
        if (std::fabs(step) < 1e-9L) break;
    }
    return t;
}

long double marchEquinox(std::int32_t year) {
    const long double Y = (static_cast<long double>(year) - 2000.0L) / 1000.0L;
    return instantOfLongitude(0.0L, 2451623.80984L + 365242.37404L * Y);
}

long double septemberEquinox(std::int32_t year) {
    const long double Y = (static_cast<long double>(year) - 2000.0L) / 1000.0L;
    return instantOfLongitude(180.0L, 2451810.21715L + 365242.01767L * Y);
}

}  // namespace equinox
}  // namespace v1
}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
