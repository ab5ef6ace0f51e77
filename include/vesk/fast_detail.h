// Pieces shared by the inline conversions of vesk/fast.h and
// vesk/fast_egyptian.h; not part of the interface.
#pragma once

#include <cstdint>

#include "vesk/types.h"

namespace vesk {
inline namespace v1 {
namespace fast::detail {

// low <= y <= high in one unsigned comparison.
constexpr bool within(std::int32_t y, std::int32_t low, std::int32_t high) noexcept {
    return static_cast<std::uint32_t>(y) - static_cast<std::uint32_t>(low) <=
           static_cast<std::uint32_t>(high - low);
}

// The day of a day count whose first_day is `offset`, with the status of
// the range: a count below offset lies before first_day.
constexpr DayResult day_of_count(std::uint32_t days, std::uint32_t offset) noexcept {
    const std::uint32_t from_first = days - offset;
    if (from_first > static_cast<std::uint32_t>(last_day))
        return DayResult{days < offset ? Status::too_early : Status::too_late, 0};
    return DayResult{Status::valid, static_cast<Day>(from_first)};
}

}  // namespace fast::detail
}  // namespace v1
}  // namespace vesk
