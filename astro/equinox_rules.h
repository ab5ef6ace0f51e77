// The three rules that open a year at an equinox, computed from the
// apparent sun (astro/equinox_sun.h) and Delta T: what the generator of the
// equinox tables writes, and how near each year lies to its rule's boundary.
#pragma once

#include "astro/extended_real.h"

#if VESK_EXTENDED_REAL

#include <cstdint>

#include "vesk/types.h"

namespace vesk {
inline namespace v1 {
namespace equinox {

// Paris Observatory, 2 deg 20' 14" east.
constexpr long double ParisLongitude = 2.0L + 20.0L / 60.0L + 14.0L / 3600.0L;
// The meridian of Iran Standard Time.
constexpr long double IranMeridian = 52.5L;
// Tehran, 35 deg 41' 46" north, 51 deg 25' 23" east.
constexpr long double TehranLatitude = 35.0L + 41.0L / 60.0L + 46.0L / 3600.0L;
constexpr long double TehranLongitude = 51.0L + 25.0L / 60.0L + 23.0L / 3600.0L;
// Sunset: the upper limb on the sea-level horizon, 34' of refraction and 16'
// of semidiameter, as the almanacs reckon it.
constexpr long double SunsetAltitude = -50.0L / 60.0L;

struct RuleDay {
    Day day;                  // the first day of the year
    long double margin;       // seconds from the equinox to the nearest boundary,
                              // negative when the equinox comes first
    long double uncertainty;  // seconds: the error allowed for the equinox
    // Seconds of local apparent less local mean time at the equinox (the
    // equation of time): where |margin| is below it the rule read in mean
    // time would give the other day. Zero for the sunset rule.
    long double equationOfTime;
};

// The day (Paris local apparent time, midnight to midnight) of the true
// autumnal equinox; year 1 of the Republic is that of 1792.
RuleDay frenchNewYear(std::int32_t year);

// The day of the vernal equinox if it comes before true noon at 52.5 degrees
// east, else the next; year 1 is that of 622.
RuleDay solarHijriNewYear(std::int32_t year);

// The Gregorian day before whose sunset at Tehran the vernal equinox falls
// (Naw-Ruz begins at the sunset before it); year 1 is that of 1844.
RuleDay bahaiNewYear(std::int32_t year);

}  // namespace equinox
}  // namespace v1
}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
