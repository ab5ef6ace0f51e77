#include "astro/modern_equinox.h"

#if VESK_EXTENDED_REAL

#include <cmath>

#include "astro/real.h"

namespace vesk {
inline namespace v1 {

namespace {

constexpr long double ModernEpoch = 2115235.0L;

long double firstGuessOfEquinox(std::int32_t year) {
    return (ModernEpoch + 0.6216L) + static_cast<long double>(year - 1) * 365.2423L;
}

// About 58 days per unit of sine: a damped Newton step towards longitude 0.
// Returns whether the step was small enough to stop.
bool equinoxStep(long double& b) {
    const long double d = sinDegrees(trueSolarLongitude(b)) * 58.0L;
    b = b - d;
    return std::fabs(d) < 0.000001L;
}

// Day 1 is the first day whose noon at 51.66 degrees east follows the
// equinox. Floored, not cut toward zero: cut, the one year whose base is
// negative (-5791) would begin a day late and have 364 days.
std::int32_t baseOfEquinox(long double b) {
    return floorToLong(b + 0.1435L);
}

}  // namespace

long double modernEquinox(std::int32_t year) {
    long double b = firstGuessOfEquinox(year);
    while (!equinoxStep(b)) {
    }
    return b;
}

std::int32_t computeModernYearBase(std::int32_t year) {
    return baseOfEquinox(modernEquinox(year));
}

// The two searches are independent; run side by side they overlap in the
// processor, nearly halving the time of a pair.
void computeModernYearBasePair(std::int32_t year, std::int32_t& first, std::int32_t& second) {
    long double b1 = firstGuessOfEquinox(year);
    long double b2 = firstGuessOfEquinox(year + 1);
    bool done1 = false, done2 = false;
    while (!done1 || !done2) {
        if (!done1) done1 = equinoxStep(b1);
        if (!done2) done2 = equinoxStep(b2);
    }
    first = baseOfEquinox(b1);
    second = baseOfEquinox(b2);
}

}  // namespace v1
}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
