// The proleptic Gregorian calendar, astronomical years.
#include "engine/calendar.h"
#include "engine/calendars.h"
#include "engine/engine_internal.h"

namespace vesk {

// Day of (d, m, y), month and day already valid for y. Any 32-bit year; the
// result, E + days from 1 January 1, lies within +-7.9e11 and fits 64 bits.
static std::int64_t gregorianDayOf(std::int64_t epoch, std::int32_t d, std::int32_t m,
                                   std::int32_t y, bool leap) {
    const std::int64_t before = std::int64_t{y} - 1;  // completed years
    return epoch + 365 * before + floorDiv(before, 4) - floorDiv(before, 100) +
           floorDiv(before, 400) + DaysBeforeMonth[m - 1] + (leap && m > 2 ? 1 : 0) + d;
}

// Checks in order: leap day of a common year, day beyond month. Writes result
// (saturated to 32 bits) only on success. m in 1..12 (the dispatch sees to it).
ConversionStatus gregorianDateToDay(int, std::int32_t d, std::int32_t m, std::int32_t y,
                                    JulianDay& result) {
    const bool leap = isGregorianLeapYear(y);
    const ConversionStatus status =
        dayFitStatus(m == 2 && d == 29 && !leap, d, julianYearMonthDays(m, leap));
    if (status != Valid) return status;
    result = saturateDay(gregorianDayOf(EpochTable[Gregorian][0], d, m, y, leap));
    return Valid;
}

// Date of a day in 0..9999999 (else NotRepresentable, nothing written).
// Years begin on 1 March inside 400-year eras, so the leap day ends the year.
ConversionStatus dayToGregorianDate(int, JulianDay day, CalendarDate& date) {
    if (!inDayRange(day)) return NotRepresentable;
    // Days from 1 March -4800, twelve eras before 1 March 0; 1 January 1 is
    // E + 1 and lies 306 days after 1 March 0.
    const auto z = static_cast<std::uint32_t>(day - (EpochTable[Gregorian][0] + 1) + 306 +
                                              12 * 146097);  // [32044, 10032043]
    const std::uint32_t era = z / 146097;                    // [0, 68]
    const std::uint32_t doe = z - era * 146097;              // [0, 146096]
    const std::uint32_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const auto doy =
        static_cast<std::int32_t>(doe - (365 * yoe + yoe / 4 - yoe / 100));  // [0, 365]
    marchYearDay(doy, date.day, date.month);
    date.year = static_cast<std::int32_t>(era * 400 + yoe) - 4800 + (date.month <= 2 ? 1 : 0);
    return Valid;
}

}  // namespace vesk
