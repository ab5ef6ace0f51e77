// The tables of the Hebrew arithmetic (engine/hebrew.cpp) that the batch
// kernels read besides the single calls. Internal to the library: hidden,
// never exported.
#pragma once

#include <cstdint>

#include "engine/engine_internal.h"
#include "vesk/types.h"

#if defined(__GNUC__)
#define VESK_HEBREW_HIDDEN __attribute__((visibility("hidden")))
#else
#define VESK_HEBREW_HIDDEN
#endif

namespace vesk {
inline namespace v1 {
namespace hebrew {

// The years whose new years are tabled: day last_day lies in year 26427.
constexpr std::int32_t TabledLastYear = 26430;

// [y]: the day before 1 Tishri of year y, 1 <= y <= TabledLastYear + 1;
// [0]: 0.
struct NewYearTable {
    std::int32_t day[TabledLastYear + 2];
};
extern const NewYearTable NewYears VESK_HEBREW_HIDDEN;

// The same new years in one byte each, beside a mean year of 365.25 days:
// NewYears.day[y] = newYearBase(y) + NewYearBytes.of[y] for 1 <= y <=
// TabledLastYear + 1, so that one 4-byte read at y holds the new years of
// y, y + 1 and y + 2. [0] and the spare bytes: 0.
struct NewYearByteTable {
    std::uint8_t of[TabledLastYear + 5];
};
extern const NewYearByteTable NewYearBytes VESK_HEBREW_HIDDEN;

constexpr std::int32_t NewYearByteBase = 347887;

// 0 <= year <= TabledLastYear + 4.
constexpr std::int32_t newYearBase(std::int32_t year) {
    return ((year - 1) * 1461 >> 2) + NewYearByteBase;
}

// Days through each month position (index 0 = 0) for the six year lengths,
// in the order 353, 354, 355, 383, 384, 385.
struct YearShape {
    std::int16_t through[14];
};
extern const YearShape Shapes[6] VESK_HEBREW_HIDDEN;

// The shape of a year of 353..355 or 383..385 days.
constexpr int shapeIndex(std::int32_t yearLength) {
    return yearLength > 355 ? yearLength - 380 : yearLength - 353;
}

// The month position and day of the month of each day of the year
// (1..385) in each shape, day * 16 + position. The spare entry keeps a
// 4-byte read at the last one inside the table.
struct MonthDayTable {
    std::uint16_t of[6][386];
    std::uint16_t spare;
};
extern const MonthDayTable MonthDays VESK_HEBREW_HIDDEN;

constexpr Day Epoch = HebrewEpoch;
// Days after Epoch that the range holds: [1, LastFromEpoch].
constexpr std::int32_t LastFromEpoch = last_day - Epoch;

// A year y or y - 1 for any day of year y, from its days after Epoch
// (1..LastFromEpoch): one multiplication, exact in binary32 (the operand
// stays below 2^24), so that vector lanes compute the same. hebrew.cpp
// checks it on every year of the range.
constexpr float YearsPerDay = 1.0f / 365.2468f;
constexpr std::int32_t yearGuess(std::int32_t fromEpoch) {
    return static_cast<std::int32_t>(static_cast<float>(fromEpoch + 200) * YearsPerDay);
}

}  // namespace hebrew
}  // namespace v1
}  // namespace vesk

#undef VESK_HEBREW_HIDDEN
