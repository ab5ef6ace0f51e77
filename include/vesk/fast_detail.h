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

// A day of twelve months of 30 days and a thirteenth of 5, 6 where leap()
// (asked only of a sixth day): valid, or the status of a day past its month.
template <class Leap>
constexpr Status thirteenth_month_day(std::int32_t d, std::int32_t m, Leap leap) noexcept {
    if (m == 13) {
        if (d > 5 && (d > 6 || !leap()))
            return d == 6 ? Status::not_leap_year : Status::day_beyond_month;
    } else if (d > 30) {
        return Status::day_beyond_month;
    }
    return Status::valid;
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
