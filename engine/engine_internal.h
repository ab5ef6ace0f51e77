// Small helpers shared by the engine's own files; not part of its interface.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/types.h"
#include "engine/session_state.h"

namespace vesk {

// Month positions per year, in CalendarKind order (Day Number has none).
constexpr std::int32_t MonthPositions[CalendarCount] = {12, 12, 13, 13, 12, 13, 12, 13, 13, 13, 0};

constexpr std::int32_t HebrewEpoch = 347997;

// Bit i set: a Hebrew year y with y mod 19 = i is a leap year.
constexpr std::uint32_t HebrewLeapPositions =
    (1u << 0) | (1u << 3) | (1u << 6) | (1u << 8) | (1u << 11) | (1u << 14) | (1u << 17);

constexpr std::int32_t MonthsPerHebrewCycle = 235;
constexpr std::int32_t DaysPerIslamicCycle = 10631;

// Quotient rounded toward minus infinity; b >= 1. Exact for every 64-bit a
// whose quotient is not below the 64-bit range.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Remainder in [0, b - 1]; b >= 1.
constexpr std::int64_t floorMod(std::int64_t a, std::int64_t b) {
    const std::int64_t r = a % b;
    return r < 0 ? r + b : r;
}

// A wide day count as a JulianDay. Counts beyond 32 bits lie far outside
// 0..9999999, so saturating keeps every range verdict.
constexpr JulianDay saturateDay(std::int64_t n) {
    if (n < std::numeric_limits<JulianDay>::min()) return std::numeric_limits<JulianDay>::min();
    if (n > std::numeric_limits<JulianDay>::max()) return std::numeric_limits<JulianDay>::max();
    return static_cast<JulianDay>(n);
}

constexpr bool inDayRange(std::int64_t n) {
    return n >= FirstDay && n <= LastDay;
}

// The fixed leap rules that conversions test inline; isLeapYear gives them
// to every other caller. A remainder of 0 means divisible whatever the sign,
// so plain remainders serve for every year.
constexpr bool isGregorianLeapYear(std::int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Anno Domini (variant 1): y divisible by 4; Spanish era: y - 2.
constexpr bool isJulianLeapYear(int variant, std::int64_t y) {
    return (variant == 2 ? y - 2 : y) % 4 == 0;
}

constexpr bool isByzantineLeapYear(std::int64_t y) {
    return (y + 1) % 4 == 0;
}

// Only the Mu`tadid era (variant 3) has leap years.
constexpr bool isPersianLeapYear(int variant, std::int64_t y) {
    return variant == 3 && (y + 3) % 4 == 0;
}

// The calendar's current variant, 1-based. A record that skipped
// initCalendarEngine holds 0 here; it reads as variant 1 so that no table is
// read out of bounds.
inline int currentVariant(const SessionState& s, CalendarKind kind) {
    const int v = s.variantOf[kind];
    return (v >= 1 && v <= VariantCounts[kind]) ? v : 1;
}

// Bit i set: cycle year i (1..29) of the 30-year Islamic cycle is a leap year.
constexpr std::uint32_t IslamicScheme16 = (1u << 2) | (1u << 5) | (1u << 7) | (1u << 10) |
                                          (1u << 13) | (1u << 16) | (1u << 18) | (1u << 21) |
                                          (1u << 24) | (1u << 26) | (1u << 29);
constexpr std::uint32_t IslamicScheme15 = (IslamicScheme16 & ~(1u << 16)) | (1u << 15);

// The scheme of a variant: 16 for variants 1 and 3, 15 for 2 and 4.
constexpr bool islamicScheme16(int variant) {
    return variant == 1 || variant == 3;
}

constexpr std::uint32_t islamicLeapMask(int variant) {
    return islamicScheme16(variant) ? IslamicScheme16 : IslamicScheme15;
}

// The checks most calendars make of a date's day, in their order: the leap
// day of a common year (NotLeapYear), then a day past the month's length
// (DayBeyondMonth).
constexpr ConversionStatus dayFitStatus(bool leapDayOfCommonYear, std::int32_t d,
                                        std::int32_t length) {
    if (leapDayOfCommonYear) return NotLeapYear;
    if (length < d) return DayBeyondMonth;
    return Valid;
}

// The same on a session record: sets the status; true when the day fits.
inline bool dayFitsMonth(SessionState& s, bool leapDayOfCommonYear, std::int32_t d,
                         std::int32_t length) {
    s.status = dayFitStatus(leapDayOfCommonYear, d, length);
    return s.status == Valid;
}

// Days before each month of a January-based Julian or Gregorian common year.
constexpr std::int32_t DaysBeforeMonth[13] = {0,   31,  59,  90,  120, 151, 181,
                                              212, 243, 273, 304, 334, 365};

// Days of month m (1..12, from January) of a Julian or Gregorian year.
constexpr std::int32_t julianYearMonthDays(std::int32_t m, bool leap) {
    return DaysBeforeMonth[m] - DaysBeforeMonth[m - 1] + (m == 2 && leap ? 1 : 0);
}

// Month and day of the d0-th day (from 0) of a year that begins on 1 March;
// d0 in [0, 365]. m in [1, 12] counted from January, d in [1, 31].
inline void marchYearDay(std::int32_t d0, std::int32_t& d, std::int32_t& m) {
    const std::int32_t mp = (5 * d0 + 2) / 153;  // [0, 11], March = 0
    d = d0 - (153 * mp + 2) / 5 + 1;             // [1, 31]
    m = mp < 10 ? mp + 3 : mp - 9;               // [1, 12]
}

// The Coptic leap rule: the year's phase by variant (y + 1, y, y + 2
// divisible by 4 for variants 1 and 2, 3, 4).
constexpr bool isCopticLeapYear(int variant, std::int64_t y) {
    return floorMod(variant == 3 ? y : variant == 4 ? y + 2 : y + 1, 4) == 0;
}

constexpr bool isIslamicLeapYear(int variant, std::int64_t y) {
    return (islamicLeapMask(variant) >> floorMod(y, 30)) & 1u;
}

constexpr bool isHebrewLeapYear(std::int64_t y) {
    return (HebrewLeapPositions >> floorMod(y, 19)) & 1u;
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

}  // namespace vesk
