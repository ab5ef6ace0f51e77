// The Egyptian wandering year: twelve months of 30 days and five epagomenal
// days, no leap years; four eras.
#include "engine/calendar.h"
#include "engine/calendars.h"
#include "engine/engine_internal.h"

namespace vesk {

// Only check: day beyond month. Any 32-bit year; m in 1..13.
ConversionStatus egyptianDateToDay(int v, std::int32_t d, std::int32_t m, std::int32_t y,
                                   JulianDay& result) {
    const ConversionStatus status = dayFitStatus(false, d, m == 13 ? 5 : 30);
    if (status != Valid) return status;
    result = saturateDay(EpochTable[Egyptian][v - 1] + std::int64_t{m - 1} * 30 +
                         (std::int64_t{y} - 1) * 365 + d);
    return Valid;
}

// Date of a day in 0..9999999 (else NotRepresentable, nothing written).
ConversionStatus dayToEgyptianDate(int v, JulianDay day, CalendarDate& date) {
    if (!inDayRange(day)) return NotRepresentable;
    // Day of a count whose day 1 is 1 Thoth of year -9999.
    std::int32_t n = day - EpochTable[Egyptian][v - 1] + 3650000;  // [1878703, 12201362]
    date.year = ceilDiv(n, 365) - 10000;
    n = adjustedMod(n, 365);        // [1, 365]
    date.month = ceilDiv(n, 30);    // [1, 13]
    date.day = adjustedMod(n, 30);  // [1, 30]; 1..5 in month 13
    return Valid;
}

}  // namespace vesk
