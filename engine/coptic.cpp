// The Coptic calendar: twelve months of 30 days and Nisa of five or six;
// four eras, three leap-year phases.
#include "engine/calendar.h"
#include "engine/calendars.h"
#include "engine/engine_internal.h"

namespace vesk {

// Leap years from year 1 to year y - 1: the variant's L - 2500 with floor
// division, exact for every 64-bit y.
static std::int64_t copticLeapsBefore(int variant, std::int64_t y) {
    switch (variant) {
        case 3:
            return floorDiv(y - 1, 4);  // y divisible by 4
        case 4:
            return floorDiv(y + 1, 4);  // y + 2 divisible by 4
        default:
            return floorDiv(y, 4);  // y + 1 divisible by 4
    }
}

// Checks in order: 6 Nisa of a common year, day beyond month. Any 32-bit
// year; m in 1..13.
ConversionStatus copticDateToDay(int v, std::int32_t d, std::int32_t m, std::int32_t y,
                                 JulianDay& result) {
    const bool leap = isCopticLeapYear(v, y);
    const ConversionStatus status =
        dayFitStatus(m == 13 && d == 6 && !leap, d, m == 13 ? (leap ? 6 : 5) : 30);
    if (status != Valid) return status;
    result = saturateDay(EpochTable[Coptic][v - 1] + std::int64_t{m - 1} * 30 +
                         (std::int64_t{y} - 1) * 365 + d + copticLeapsBefore(v, y));
    return Valid;
}

// Date of a day in 0..9999999 (else NotRepresentable, nothing written).
ConversionStatus dayToCopticDate(int v, JulianDay day, CalendarDate& date) {
    if (!inDayRange(day)) return NotRepresentable;
    std::int32_t n = day - EpochTable[Coptic][v - 1] + 3652500;  // [1827471, 12049177]
    std::int32_t q;                                              // years before, + 9999
    switch (v) {
        case 3:
            q = (4 * n - 1) / 1461;
            n -= q / 4 + 365 * q;
            break;
        case 4:
            q = (4 * n - 3) / 1461;
            n -= (q + 2) / 4 + 365 * q;
            break;
        default:
            q = (4 * n - 2) / 1461;
            n -= (q + 1) / 4 + 365 * q;
            break;
    }
    // n in [1, 366]
    date.year = q - 9999;
    date.month = ceilDiv(n, 30);    // [1, 13]
    date.day = adjustedMod(n, 30);  // [1, 30]; 1..6 in month 13
    return Valid;
}

}  // namespace vesk
