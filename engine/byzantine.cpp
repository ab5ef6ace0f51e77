// The Byzantine (Syrian) calendar: Julian months from the era of Alexander,
// the year opening with Tishrin I (variant 1) or Aylul (variant 2).
#include "engine/calendar.h"
#include "engine/calendars.h"
#include "engine/engine_internal.h"

namespace vesk {

// Days through each position (index 0 = 0), by variant and leap year.
struct ByzantineYearShape {
    std::int16_t through[13];
};

constexpr ByzantineYearShape makeShape(int firstJulianMonth, bool leap) {
    ByzantineYearShape shape{};
    for (int p = 1; p <= 12; ++p) {
        const int julianMonth = (firstJulianMonth + p - 2) % 12 + 1;
        shape.through[p] = static_cast<std::int16_t>(shape.through[p - 1] +
                                                     julianYearMonthDays(julianMonth, leap));
    }
    return shape;
}

// Variant 1 opens with October, variant 2 with September.
constexpr ByzantineYearShape Shapes[2][2] = {{makeShape(10, false), makeShape(10, true)},
                                             {makeShape(9, false), makeShape(9, true)}};

// Position of Shubat, the month with the leap day.
static std::int32_t shubatPosition(int variant) {
    return variant == 1 ? 5 : 6;
}

// Checks in order: 29 Shubat of a common year, day beyond month. Any 32-bit
// year; m in 1..12.
void byzantineDateToDay(SessionState& s, JulianDay& result, std::int32_t d, std::int32_t m,
                        std::int32_t y) {
    const int v = currentVariant(s, Byzantine);
    const bool leap = isLeapYear(s, Byzantine, y);
    if (!dayFitsMonth(s, m == shubatPosition(v) && d == 29 && !leap, d,
                      monthLength(s, Byzantine, static_cast<std::int16_t>(m), leap)))
        return;
    const std::int64_t yy = y;
    // floorDiv(y, 4) is (y + 10000) div 4 - 2500 wherever that is defined:
    // the leap years (y + 1 divisible by 4) before year y.
    result = saturateDay(EpochTable[Byzantine][v - 1] + floorDiv(yy, 4) + (yy - 1) * 365 +
                         Shapes[v - 1][leap].through[m - 1] + d);
}

// Date of a day in 0..9999999 (else NotRepresentable, nothing written).
void dayToByzantineDate(SessionState& s, JulianDay day, std::int32_t& d, std::int32_t& m,
                        std::int32_t& y) {
    if (!inDayRange(day)) {
        s.status = NotRepresentable;
        return;
    }
    s.status = Valid;
    const int v = currentVariant(s, Byzantine);
    std::int32_t n = day - EpochTable[Byzantine][v - 1] + 3652500;  // [2044762, 12044791]
    const std::int32_t q = (4 * n - 2) / 1461 + 1;                  // year + 10000
    n = n - q / 4 - (q - 1) * 365;                                  // [1, 366]
    y = q - 10000;
    const bool leap = isByzantineLeapYear(y);
    const std::int16_t* through = Shapes[v - 1][leap].through;
    m = positionOfDay(through, 12, 31, n);
    d = n - through[m - 1];
}

}  // namespace vesk
