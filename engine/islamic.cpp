// The tabular Islamic calendar: 30-year cycles of 10631 days, the leap year
// in cycle year 16 or 15, from the astronomical or the civil epoch.
#include "engine/calendar.h"
#include "engine/calendars.h"
#include "engine/engine_internal.h"

namespace vesk {

// Days through each position (index 0 = 0) of a leap year: odd months 30,
// even months 29, the last 30.
constexpr std::int16_t IslamicThrough[13] = {0,   30,  59,  89,  118, 148, 177,
                                             207, 236, 266, 295, 325, 355};

// LeapsThrough[scheme 16][r]: leap years among cycle years 1..r.
struct LeapCounts {
    std::int16_t through[30];
};

constexpr LeapCounts countLeaps(std::uint32_t mask) {
    LeapCounts c{};
    for (int r = 1; r < 30; ++r)
        c.through[r] = std::int16_t(c.through[r - 1] + ((mask >> r) & 1u));
    return c;
}

// Scheme 15 first, then 16.
constexpr LeapCounts LeapsThrough[2] = {countLeaps(IslamicScheme15), countLeaps(IslamicScheme16)};

// Checks in order: 30 Dhu'l-hijja of a common year, day beyond month. Any
// 32-bit year; m in 1..12.
ConversionStatus islamicDateToDay(int v, std::int32_t d, std::int32_t m, std::int32_t y,
                                  JulianDay& result) {
    const bool leap = isIslamicLeapYear(v, y);
    const ConversionStatus status =
        dayFitStatus(m == 12 && d == 30 && !leap, d, (m % 2 == 1 || (m == 12 && leap)) ? 30 : 29);
    if (status != Valid) return status;
    // Completed years, moved up by 300 cycles where that keeps them
    // positive (years above -8999), so that plain division serves.
    const std::int64_t before = std::int64_t{y} - 1;
    std::int64_t cycles;
    std::int32_t inCycle;  // [0, 29]
    if (before >= -9000) {
        const auto shifted = static_cast<std::uint64_t>(before + 9000);
        cycles = static_cast<std::int64_t>(shifted / 30) - 300;
        inCycle = static_cast<std::int32_t>(shifted % 30);
    } else {
        cycles = floorDiv(before, 30);
        inCycle = static_cast<std::int32_t>(floorMod(before, 30));
    }
    result = saturateDay(
        EpochTable[Islamic][v - 1] + cycles * DaysPerIslamicCycle + std::int64_t{inCycle} * 354 +
        LeapsThrough[islamicScheme16(v)].through[inCycle] + m / 2 + (m - 1) * 29 + d);
    return Valid;
}

// Date of a day in 0..9999999 (else NotRepresentable, nothing written).
ConversionStatus dayToIslamicDate(int v, JulianDay day, CalendarDate& date) {
    if (!inDayRange(day)) return NotRepresentable;
    // Day of a count whose day 1 is 1 Muharram of year -8999.
    std::int32_t n = day - EpochTable[Islamic][v - 1] + 300 * DaysPerIslamicCycle;  // > 1240000
    std::int32_t year = ((n - 1) / DaysPerIslamicCycle) * 30;
    n = adjustedMod(n, DaysPerIslamicCycle);  // [1, 10631]
    std::int32_t k;                           // completed years of the cycle, [0, 29]
    if (islamicScheme16(v)) {
        k = (30 * n - 15) / DaysPerIslamicCycle;
        n -= (k * DaysPerIslamicCycle + 14) / 30;
    } else {
        k = (30 * n - 16) / DaysPerIslamicCycle;
        n -= (k * DaysPerIslamicCycle + 15) / 30;
    }
    // n in [1, 355]
    year += k + 1 - 9000;
    const std::int32_t m = positionOfDay(IslamicThrough, 12, 30, n);
    date.day = n - IslamicThrough[m - 1];
    date.month = m;
    date.year = year;
    return Valid;
}

}  // namespace vesk
