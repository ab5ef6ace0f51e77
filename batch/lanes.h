// What the lane forms of the conversions share: selects in bit operations
// and the statuses of the range, so that a loop over them has no branch.
#pragma once

#include <cstdint>

#include "vesk/types.h"

namespace vesk {
inline namespace v1 {
namespace batch {
namespace {

// a where cond (0 or 1), else b, in bit operations: the compiler keeps them
// apart, where selects chained on one value become one branching merge.
inline __attribute__((always_inline)) std::uint32_t pick(std::uint32_t cond, std::uint32_t a,
                                                         std::uint32_t b) noexcept {
    return b ^ ((a ^ b) & (0u - cond));
}

// fast::detail::within as 0 or 1.
inline __attribute__((always_inline)) std::uint32_t within_lane(std::uint32_t y, std::int32_t low,
                                                                std::int32_t high) noexcept {
    return y - static_cast<std::uint32_t>(low) <= static_cast<std::uint32_t>(high - low) ? 1u : 0u;
}

// The status of a day whose checks before the range gave s (0 when they
// held), from a count whose first_day is offset (fast::detail::day_of_count),
// and of the year's clamp before it: s if it is not 0, else the clamp's
// (too_early below the year 0, too_late above), else the range's.
inline __attribute__((always_inline)) DayResult day_lane(std::uint32_t s, std::uint32_t clamp,
                                                         std::int32_t y, std::uint32_t days,
                                                         std::uint32_t offset) noexcept {
    const std::uint32_t from_first = days - offset;
    const std::uint32_t in_range = from_first <= static_cast<std::uint32_t>(last_day) ? 1u : 0u;
    std::uint32_t r = (1u - in_range) * (4u << (days >= offset ? 1u : 0u));
    r = pick(clamp, r, 4u << (y >= 0 ? 1u : 0u));
    r = pick(s == 0 ? 1u : 0u, r, s);
    return DayResult{static_cast<Status>(static_cast<std::int16_t>(r)),
                     static_cast<Day>(pick(r == 0 ? 1u : 0u, from_first, 0))};
}

}  // namespace
}  // namespace batch
}  // namespace v1
}  // namespace vesk
