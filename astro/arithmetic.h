// The integer helpers of the calendars: the astronomical conversions' own,
// and the engine's through engine/engine_internal.h, so that astro/ depends
// on the public types alone.
#pragma once

#include <cstdint>
#include <limits>

#include "vesk/types.h"

namespace vesk {
inline namespace v1 {
namespace astro {

// Quotient rounded toward minus infinity; b >= 1.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// A wide day count as a Day. Counts beyond 32 bits lie far outside
// first_day..last_day, so saturating keeps every range verdict.
constexpr Day saturateDay(std::int64_t n) {
    if (n < std::numeric_limits<Day>::min()) return std::numeric_limits<Day>::min();
    if (n > std::numeric_limits<Day>::max()) return std::numeric_limits<Day>::max();
    return static_cast<Day>(n);
}

constexpr bool inDayRange(std::int64_t n) {
    return n >= first_day && n <= last_day;
}

// The leap day of a common year first (not_leap_year), then a day past the
// month's length (day_beyond_month).
constexpr Status dayFitStatus(bool leapDayOfCommonYear, std::int32_t d, std::int32_t length) {
    if (leapDayOfCommonYear) return Status::not_leap_year;
    if (length < d) return Status::day_beyond_month;
    return Status::valid;
}

}  // namespace astro
}  // namespace v1
}  // namespace vesk
