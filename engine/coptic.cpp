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
void copticDateToDay(SessionState& s, JulianDay& result, std::int32_t d, std::int32_t m,
                     std::int32_t y) {
    const bool leap = isLeapYear(s, Coptic, y);
    if (!dayFitsMonth(s, m == 13 && d == 6 && !leap, d,
                      monthLength(s, Coptic, static_cast<std::int16_t>(m), leap)))
        return;
    const int v = currentVariant(s, Coptic);
    result = saturateDay(EpochTable[Coptic][v - 1] + std::int64_t{m - 1} * 30 +
                         (std::int64_t{y} - 1) * 365 + d + copticLeapsBefore(v, y));
}

// Date of a day in 0..9999999 (else NotRepresentable, nothing written).
void dayToCopticDate(SessionState& s, JulianDay day, std::int32_t& d, std::int32_t& m,
                     std::int32_t& y) {
    if (!inDayRange(day)) {
        s.status = NotRepresentable;
        return;
    }
    s.status = Valid;
    const int v = currentVariant(s, Coptic);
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
    y = q - 9999;
    m = ceilDiv(n, 30);      // [1, 13]
    d = adjustedMod(n, 30);  // [1, 30]; 1..6 in month 13
}

}  // namespace vesk
