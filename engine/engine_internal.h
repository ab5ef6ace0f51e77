// Small helpers shared by the engine's own files; not part of its interface.
#pragma once

#include <cstdint>
#include <limits>

#include "astro/arithmetic.h"
#include "engine/types.h"
#include "vesk/detail/calendar_table.h"

namespace vesk {
inline namespace v1 {

// The integer helpers of every calendar, written once beside the
// astronomical ones.
using astro::dayFitStatus;
using astro::floorDiv;
using astro::inDayRange;
using astro::saturateDay;

// Month positions per year, in Calendar order (Day Number has none).
constexpr std::int32_t monthPositions(Calendar c) {
    return detail::calendar_rows[static_cast<int>(c)].month_positions;
}

constexpr Day HebrewEpoch = detail::epoch_of(Calendar::hebrew, 1);

// Bit i set: a Hebrew year y with y mod 19 = i is a leap year.
constexpr std::uint32_t HebrewLeapPositions =
    (1u << 0) | (1u << 3) | (1u << 6) | (1u << 8) | (1u << 11) | (1u << 14) | (1u << 17);

constexpr std::int32_t MonthsPerHebrewCycle = 235;

// Remainder in [0, b - 1]; b >= 1.
constexpr std::int64_t floorMod(std::int64_t a, std::int64_t b) {
    const std::int64_t r = a % b;
    return r < 0 ? r + b : r;
}

// (a - 1) div b + 1, truncating. For a >= 1, b >= 1: the number of the
// b-sized group holding the a-th item, in [1, ceil(a / b)]. b >= 1.
constexpr std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
    return (a - 1) / b + 1;
}

// ((a - 1) mod b) + 1 by floor: in [1, b] for every a, a multiple of b
// giving b. b >= 1.
constexpr std::int32_t adjustedMod(std::int64_t a, std::int32_t b) {
    return static_cast<std::int32_t>(floorMod(a - 1, b)) + 1;
}

// Days before each month of a January-based Julian or Gregorian common year.
constexpr std::int32_t DaysBeforeMonth[13] = {0,   31,  59,  90,  120, 151, 181,
                                              212, 243, 273, 304, 334, 365};

// Days of month m (1..12, from January) of a Julian or Gregorian year.
constexpr std::int32_t julianYearMonthDays(std::int32_t m, bool leap) {
    return DaysBeforeMonth[m] - DaysBeforeMonth[m - 1] + (m == 2 && leap ? 1 : 0);
}

// Bit i set: cycle year i (1..29) of the 30-year Islamic cycle is a leap year.
constexpr std::uint32_t IslamicScheme16 = (1u << 2) | (1u << 5) | (1u << 7) | (1u << 10) |
                                          (1u << 13) | (1u << 16) | (1u << 18) | (1u << 21) |
                                          (1u << 24) | (1u << 26) | (1u << 29);
constexpr std::uint32_t IslamicScheme15 = (IslamicScheme16 & ~(1u << 16)) | (1u << 15);

// The leap rule of a variant's row for every 32-bit year; the astronomical
// rules are the astronomical calendars' own (false here). The residues are
// taken by floor, so each rule holds for every year, also far before the
// offsets of the classical formulas keep a truncating remainder positive.
constexpr bool ruleLeapYear(const detail::VariantRow& row, std::int64_t y) {
    switch (row.leap) {
        case detail::LeapRule::gregorian:
            return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        case detail::LeapRule::fourth:
            return floorMod(y + row.leap_phase, 4) == 0;
        case detail::LeapRule::metonic:
            return (HebrewLeapPositions >> floorMod(y, 19)) & 1u;
        case detail::LeapRule::thirty_16:
            return (IslamicScheme16 >> floorMod(y, 30)) & 1u;
        case detail::LeapRule::thirty_15:
            return (IslamicScheme15 >> floorMod(y, 30)) & 1u;
        default:
            return false;
    }
}

// The position holding the n-th day of a year (n >= 1), given through[p],
// the days of positions 1..p (through[0] = 0), for months of at most
// longest days. The first guess never passes the answer: the days before
// position (n - 1) div longest + 1 are at most n - 1.
inline std::int32_t positionOfDay(const std::int16_t* through, std::int32_t count,
                                  std::int32_t longest, std::int32_t n) {
    std::int32_t p = (n - 1) / longest + 1;  // [1, count]
    while (p < count && through[p] < n)
        ++p;
    return p;
}

}  // namespace v1
}  // namespace vesk
