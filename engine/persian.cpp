// The Persian calendar of Yazdegird: twelve months of 30 days and Andarjah,
// at the end of the year (variant 1) or after Aban (variants 2 and 3); only
// the Mu`tadid era (variant 3) has leap years.
#include "engine/calendar.h"
#include "engine/calendars.h"
#include "engine/engine_internal.h"

namespace vesk {

// Days through each position (index 0 = 0): Andarjah at position 13
// (variant 1) or 9 (variants 2, 3), common or leap.
struct PersianYearShape {
    std::int16_t through[14];
};

constexpr PersianYearShape makeShape(int andarjah, bool leap) {
    PersianYearShape shape{};
    for (int p = 1; p <= 13; ++p)
        shape.through[p] =
            static_cast<std::int16_t>(shape.through[p - 1] + (p == andarjah ? (leap ? 6 : 5) : 30));
    return shape;
}

constexpr PersianYearShape Shapes[2][2] = {{makeShape(13, false), makeShape(13, true)},
                                           {makeShape(9, false), makeShape(9, true)}};

// Only check: day beyond month (a sixth Andarjah day of a common year fails
// here). Any 32-bit year; m in 1..13.
ConversionStatus persianDateToDay(int v, std::int32_t d, std::int32_t m, std::int32_t y,
                                  JulianDay& result) {
    const bool leap = isPersianLeapYear(v, y);
    const std::int16_t* through = Shapes[v == 1 ? 0 : 1][leap].through;
    const ConversionStatus status = dayFitStatus(false, d, through[m] - through[m - 1]);
    if (status != Valid) return status;
    const std::int64_t yy = y;
    std::int64_t day = EpochTable[Persian][v - 1] + (yy - 1) * 365 + d;
    // Leap years (y + 3 divisible by 4) before year y: (y + 10002) div 4 - 2500.
    if (v == 3) day += floorDiv(yy + 2, 4);
    result = saturateDay(day + through[m - 1]);
    return Valid;
}

// Date of a day in 0..9999999 (else NotRepresentable, nothing written).
ConversionStatus dayToPersianDate(int v, JulianDay day, CalendarDate& date) {
    if (!inDayRange(day)) return NotRepresentable;
    std::int32_t n = day - EpochTable[Persian][v - 1] + 3650000;  // [1601883, 11697937]
    std::int32_t year;
    if (v == 3) {
        n += 2500;
        const std::int32_t q = (4 * n - 4) / 1461;  // years before, + 9999
        n -= (q + 3) / 4 + 365 * q;
        year = q - 9999;
    } else {
        year = ceilDiv(n, 365) - 10000;
        n = adjustedMod(n, 365);
    }
    // n in [1, 366]
    const bool leap = isPersianLeapYear(v, year);
    const std::int16_t* through = Shapes[v == 1 ? 0 : 1][leap].through;
    const std::int32_t m = positionOfDay(through, 13, 30, n);
    date.day = n - through[m - 1];
    date.month = m;
    date.year = year;
    return Valid;
}

}  // namespace vesk
