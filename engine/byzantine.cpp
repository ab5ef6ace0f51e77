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
ConversionStatus byzantineDateToDay(int v, std::int32_t d, std::int32_t m, std::int32_t y,
                                    JulianDay& result) {
    const bool leap = isByzantineLeapYear(y);
    const ConversionStatus status =
        dayFitStatus(m == shubatPosition(v) && d == 29 && !leap, d,
                     Shapes[v - 1][leap].through[m] - Shapes[v - 1][leap].through[m - 1]);
    if (status != Valid) return status;
    const std::int64_t yy = y;
    // floorDiv(y, 4) is (y + 10000) div 4 - 2500 wherever that is defined:
    // the leap years (y + 1 divisible by 4) before year y.
    result = saturateDay(EpochTable[Byzantine][v - 1] + floorDiv(yy, 4) + (yy - 1) * 365 +
                         Shapes[v - 1][leap].through[m - 1] + d);
    return Valid;
}

// Date of a day in 0..9999999 (else NotRepresentable, nothing written).
ConversionStatus dayToByzantineDate(int v, JulianDay day, CalendarDate& date) {
    if (!inDayRange(day)) return NotRepresentable;
    std::int32_t n = day - EpochTable[Byzantine][v - 1] + 3652500;  // [2044762, 12044791]
    const std::int32_t q = (4 * n - 2) / 1461 + 1;                  // year + 10000
    n = n - q / 4 - (q - 1) * 365;                                  // [1, 366]
    const std::int32_t y = q - 10000;
    const bool leap = isByzantineLeapYear(y);
    const std::int16_t* through = Shapes[v - 1][leap].through;
    const std::int32_t m = positionOfDay(through, 12, 31, n);
    date.day = n - through[m - 1];
    date.month = m;
    date.year = y;
    return Valid;
}

}  // namespace vesk
