#include "astro/equinox_rules.h"

#if VESK_EXTENDED_REAL

#include <cmath>

#include "astro/equinox_delta_t.h"
#include "astro/equinox_sun.h"
#include "astro/real.h"

namespace vesk {
inline namespace v1 {
namespace equinox {

namespace {

constexpr long double SecondsPerDay = 86400.0L;
// VSOP87D within 1" of longitude over the range served, the series as cut
// and the nutation within 0.1": about 27 s of time; taken as 30 s.
constexpr long double TheorySeconds = 30.0L;

long double decimalYear(long double jde) {
    return 2000.0L + (jde - J2000) / 365.2425L;
}

struct Instant {
    long double jde;
    long double jdUt;
    long double uncertainty;
};

Instant atEquinox(long double jde) {
    const long double y = decimalYear(jde);
    return {jde, jde - deltaT(y) / SecondsPerDay, TheorySeconds + deltaTError(y)};
}

// Local apparent solar time at `longitude` east, as a Julian Date: the
// integer values are the moments of true noon there.
long double localApparent(const Instant& at, long double longitude) {
    const SunPlace sun = apparentSun(at.jde);
    const long double gast = apparentSiderealTime(at.jdUt, sun.nutationInRightAscension);
    // The true sun's hour angle at Greenwich, in days after true noon there.
    long double hourAngle = std::fmod(gast - sun.rightAscension + 720.0L, 360.0L) / 360.0L;
    // Greenwich's true noon nearest the moment in Universal Time.
    long double noon = std::floor(at.jdUt + 0.5L);
    long double apparent = noon + hourAngle;
    if (apparent - at.jdUt > 0.5L) apparent -= 1.0L;
    if (at.jdUt - apparent > 0.5L) apparent += 1.0L;
    return apparent + longitude / 360.0L;
}

long double equationOfTime(const Instant& at, long double apparent, long double longitude) {
    return (apparent - (at.jdUt + longitude / 360.0L)) * SecondsPerDay;
}

// Sunset at Tehran on Julian Day Number `day`, in Universal Time.
long double tehranSunset(Day day) {
    constexpr long double DegreesPerRadian = 180.0L / Pi;
    const long double phi = TehranLatitude / DegreesPerRadian;
    // Local mean 18:00 to start from; each pass moves to where the sun's
    // hour angle is that of the altitude of sunset at its declination then.
    long double t = static_cast<long double>(day) + 0.25L - TehranLongitude / 360.0L;
    for (int i = 0; i < 8; ++i) {
        const long double jde = t + deltaT(decimalYear(t)) / SecondsPerDay;
        const SunPlace sun = apparentSun(jde);
        const long double gast = apparentSiderealTime(t, sun.nutationInRightAscension);
        long double h = std::fmod(gast + TehranLongitude - sun.rightAscension + 720.0L, 360.0L);
        if (h > 180.0L) h -= 360.0L;
        const long double delta = sun.declination / DegreesPerRadian;
        const long double cosH0 =
            (std::sin(SunsetAltitude / DegreesPerRadian) - std::sin(phi) * std::sin(delta)) /
            (std::cos(phi) * std::cos(delta));
        const long double h0 = std::acos(cosH0) * DegreesPerRadian;
        const long double step = (h0 - h) / 360.98564736629L;
        t += step;
        if (std::fabs(step) < 1e-9L) break;
    }
    return t;
}

Day floorDay(long double jd) {
    return static_cast<Day>(std::floor(jd));
}

}  // namespace

RuleDay frenchNewYear(std::int32_t year) {
    const Instant at = atEquinox(septemberEquinox(year + 1791));
    // Civil days run from midnight: half a day after true noon.
    const long double fromMidnight = localApparent(at, ParisLongitude) + 0.5L;
    const long double day = std::floor(fromMidnight);
    const long double after = fromMidnight - day;
    const long double margin = after < 0.5L ? after : after - 1.0L;
    // Positive: the equinox came after the midnight that opened its day.
    return {floorDay(fromMidnight), margin * SecondsPerDay, at.uncertainty,
            equationOfTime(at, fromMidnight - 0.5L, ParisLongitude)};
}

RuleDay solarHijriNewYear(std::int32_t year) {
    const Instant at = atEquinox(marchEquinox(year + 621));
    const long double apparent = localApparent(at, IranMeridian);
    // The Julian Date's whole part is the day whose true noon last passed:
    // before noon that is the day before the equinox's, so add one.
    const long double noon = std::floor(apparent + 0.5L);
    const long double margin = (apparent - noon) * SecondsPerDay;
    return {floorDay(apparent) + 1, margin, at.uncertainty,
            equationOfTime(at, apparent, IranMeridian)};
}

RuleDay bahaiNewYear(std::int32_t year) {
    const Instant at = atEquinox(marchEquinox(year + 1843));
    // The Tehran civil day of the equinox, by local mean time.
    const Day civil = floorDay(at.jdUt + 0.5L + TehranLongitude / 360.0L);
    const long double sunset = tehranSunset(civil);
    const long double before = tehranSunset(civil - 1);
    const long double toSunset = (at.jdUt - sunset) * SecondsPerDay;
    const long double fromBefore = (at.jdUt - before) * SecondsPerDay;
    const long double margin = std::fabs(toSunset) < std::fabs(fromBefore) ? toSunset : fromBefore;
    Day day = civil;
    if (at.jdUt > sunset) day = civil + 1;
    if (at.jdUt <= before) day = civil - 1;
    return {day, margin, at.uncertainty, 0.0L};
}

}  // namespace equinox
}  // namespace v1
}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
