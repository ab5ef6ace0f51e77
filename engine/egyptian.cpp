// The Egyptian wandering year: twelve months of 30 days and five epagomenal
// days, no leap years; four eras.
#include "engine/calendar.h"
#include "engine/calendars.h"
#include "engine/engine_internal.h"

namespace vesk {

// Only check: day beyond month. Any 32-bit year; m in 1..13.
void egyptianDateToDay(SessionState& s, JulianDay& result, std::int32_t d, std::int32_t m,
                       std::int32_t y) {
    if (!dayFitsMonth(s, false, d, monthLength(s, Egyptian, static_cast<std::int16_t>(m), false)))
        return;
    const int v = currentVariant(s, Egyptian);
    result = saturateDay(EpochTable[Egyptian][v - 1] + std::int64_t{m - 1} * 30 +
                         (std::int64_t{y} - 1) * 365 + d);
}

// Date of a day in 0..9999999 (else NotRepresentable, nothing written).
void dayToEgyptianDate(SessionState& s, JulianDay day, std::int32_t& d, std::int32_t& m,
                       std::int32_t& y) {
    if (!inDayRange(day)) {
        s.status = NotRepresentable;
        return;
    }
    s.status = Valid;
    const int v = currentVariant(s, Egyptian);
    // Day of a count whose day 1 is 1 Thoth of year -9999.
    std::int32_t n = day - EpochTable[Egyptian][v - 1] + 3650000;  // [1878703, 12201362]
    y = ceilDiv(n, 365) - 10000;
    n = adjustedMod(n, 365);  // [1, 365]
    m = ceilDiv(n, 30);       // [1, 13]
    d = adjustedMod(n, 30);   // [1, 30]; 1..5 in month 13
}

}  // namespace vesk
