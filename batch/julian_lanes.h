// The Julian and Byzantine day to date of vesk/fast.h in lane form: the
// same arithmetic, the month and year chosen by bit selects, which GCC
// vectorises for arm64 too, where it keeps the single calls' selects as
// branches.
#pragma once

#include <cstdint>

#include "batch/lanes.h"
#include "batch/thirty_day_lanes.h"
#include "vesk/fast.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {
namespace batch {
namespace {

// fast::detail::julian_march_year and march_day: the years from 1 March
// -4800, the day of that year (0..365) and its n3.
inline __attribute__((always_inline)) void julian_lane(Day day, std::uint32_t& years,
                                                       std::uint32_t& n_y,
                                                       std::uint32_t& n3) noexcept {
    const std::uint32_t n1 = 4 * (static_cast<std::uint32_t>(day) - 1721118u + 1200u * 1461u) + 3;
    years = n1 / 1461;
    n_y = (n1 % 1461) / 4;
    n3 = 2141 * n_y + 197913;
}

template <int V>
inline __attribute__((always_inline)) DateResult julian_date_lane(Day day) noexcept {
    std::uint32_t years = 0, n_y = 0, n3 = 0;
    julian_lane(day, years, n_y, n3);
    const std::uint32_t jan_feb = n_y >= 306 ? 1u : 0u;
    const std::uint32_t shifted = years + jan_feb;
    return date_lane(in_day_range(day), (n3 & 0xFFFF) / 2141 + 1, (n3 >> 16) - 12 * jan_feb,
                     static_cast<std::int32_t>(shifted - (V == 2 ? 4800u - 38u : 4800u)),
                     (shifted & 3u) == 0 ? 1u : 0u);
}

template <int V>
inline __attribute__((always_inline)) DateResult byzantine_date_lane(Day day) noexcept {
    std::uint32_t years = 0, n_y = 0, n3 = 0;
    julian_lane(day, years, n_y, n3);
    const std::uint32_t m = n3 >> 16;
    constexpr std::uint32_t opening = fast::detail::byzantine_opening(V);
    const std::uint32_t next = m >= opening ? 1u : 0u;
    const std::uint32_t year =
        years + next - 4800u + static_cast<std::uint32_t>(fast::detail::byzantine_year_shift);
    return date_lane(in_day_range(day), (n3 & 0xFFFF) / 2141 + 1,
                     pick(next, m - opening + 1, m + 13 - opening), static_cast<std::int32_t>(year),
                     ((year + 1u) & 3u) == 0 ? 1u : 0u);
}

}  // namespace
}  // namespace batch
}  // namespace v1
}  // namespace vesk
