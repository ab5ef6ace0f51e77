// The proleptic Julian calendar: Anno Domini (variant 1) and the Spanish era
// (variant 2, year n is year n - 38 AD; leap years are those with y - 2
// divisible by 4).
#include "engine/calendar.h"
#include "engine/calendars.h"
#include "engine/engine_internal.h"

namespace vesk {

// Checks in order: leap day of a common year, day beyond month. Writes result
// (saturated) only on success; m in 1..12. Any 32-bit year.
ConversionStatus julianDateToDay(int v, std::int32_t d, std::int32_t m, std::int32_t y,
                                 JulianDay& result) {
    const bool leap = isJulianLeapYear(v, y);
    const ConversionStatus status =
        dayFitStatus(m == 2 && d == 29 && !leap, d, julianYearMonthDays(m, leap));
    if (status != Valid) return status;
    const std::int64_t yy = y;
    // Leap years from year 1 to y - 1 under the variant's phase.
    const std::int64_t leapsBefore = v == 2 ? floorDiv(yy + 1, 4) : floorDiv(yy - 1, 4);
    result = saturateDay(EpochTable[Julian][v - 1] + 365 * (yy - 1) + leapsBefore +
                         DaysBeforeMonth[m - 1] + (leap && m > 2 ? 1 : 0) + d);
    return Valid;
}

// Date of a day in 0..9999999 (else NotRepresentable, nothing written).
// Years begin on 1 March inside 4-year cycles whose last year holds the leap
// day; the cycle starts at year 0 (variant 1) or year -2 (variant 2).
ConversionStatus dayToJulianDate(int v, JulianDay day, CalendarDate& date) {
    if (!inDayRange(day)) return NotRepresentable;
    const std::int32_t origin = v == 2 ? -2 : 0;  // year whose 1 March opens a cycle
    // Days from 1 March of (origin - 4 * 1250) to day; 1 January 1 is E + 1,
    // 306 + 365 * (-origin) days after 1 March of origin.
    const auto z = static_cast<std::uint32_t>(day - (EpochTable[Julian][v - 1] + 1) + 306 +
                                              365 * -origin + 1250 * 1461);  // [105132, 10105131]
    const std::uint32_t cycle = z / 1461;                                    // [71, 6916]
    const std::uint32_t doc = z - cycle * 1461;                              // [0, 1460]
    const std::uint32_t yoc = (doc - doc / 1460) / 365;                      // [0, 3]
    const auto doy = static_cast<std::int32_t>(doc - 365 * yoc);             // [0, 365]
    marchYearDay(doy, date.day, date.month);
    date.year = origin + (static_cast<std::int32_t>(cycle) - 1250) * 4 +
                static_cast<std::int32_t>(yoc) + (date.month <= 2 ? 1 : 0);
    return Valid;
}

}  // namespace vesk
