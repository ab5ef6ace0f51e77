// The Gregorian conversions of vesk/fast.h rewritten for vector lanes: every
// quantity a 32-bit unsigned value, the 64-bit product of the day of the
// century replaced by the division it stands for, and the checks computed
// side by side and chosen by selects. The tests hold them to the single
// calls on every day and on a grid of dates.
#pragma once

#include <cstdint>

#include "batch/lanes.h"
#include "vesk/fast.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {
namespace batch {
namespace {

inline __attribute__((always_inline)) DateResult gregorian_date_lane(Day day_in) noexcept {
    using u32 = std::uint32_t;
    const auto day = static_cast<u32>(day_in);
    const bool valid = day <= static_cast<u32>(last_day);
    const u32 n1 = 4 * (day - 1721120u + 12u * 146097u) + 3;
    const u32 century = n1 / 146097;
    const u32 n2 = (n1 % 146097) | 3;
    const u32 year_of_century = n2 / 1461;  // [0, 99]
    const u32 n_y = (n2 % 1461) / 4;        // [0, 365]
    const u32 n3 = 2141 * n_y + 197913;
    const u32 jan_feb = n_y >= 306 ? 1u : 0u;
    const u32 month = (n3 >> 16) - 12 * jan_feb;
    const u32 of_century = year_of_century + jan_feb;
    const u32 shifted = 100 * century + of_century;
    const bool leap = (shifted & (of_century - 1u >= 99u ? 15u : 3u)) == 0;
    DateResult r;
    r.status = valid ? Status::valid : Status::not_representable;
    r.date.day = valid ? static_cast<std::int32_t>((n3 & 0xFFFF) / 2141 + 1) : 0;
    r.date.month = valid ? static_cast<std::int32_t>(month) : 0;
    r.date.year = valid ? static_cast<std::int32_t>(shifted - 4800u) : 0;
    r.facts.leap = valid && leap;
    return r;
}

inline __attribute__((always_inline)) DayResult gregorian_day_lane(Date date) noexcept {
    using u32 = std::uint32_t;
    const std::int32_t d = date.day, m = date.month, y = date.year;
    const auto ud = static_cast<u32>(d), um = static_cast<u32>(m), uy = static_cast<u32>(y);
    const u32 shape = um - 1u < 12u;
    // fast::detail::gregorian_leap without its branch.
    const u32 leap = static_cast<u32>((uy & 3u) == 0) &
                     (static_cast<u32>(y % 100 != 0) | static_cast<u32>((uy & 15u) == 0));
    const u32 february = static_cast<u32>(m == 2);
    const u32 length = february * (28u + leap) + (1u - february) * (30u | ((um ^ (um >> 3)) & 1u));
    const u32 fits = ud - 1u < length;
    // The statuses as plain selects, latest check first, so that the loop
    // has no branch: the engine's order is shape, fit, clamp, range.
    const u32 outside_clamp =
        !(uy - static_cast<u32>(fast::detail::year_below_range) <=
          static_cast<u32>(fast::detail::year_above_range - fast::detail::year_below_range));
    const u32 jan_feb = um <= 2 ? 1u : 0u;
    const u32 y_shifted = uy + 4800u - jan_feb;
    const u32 m_shifted = um + 12u * jan_feb;
    const u32 century = y_shifted / 100;
    const u32 days = 1461 * y_shifted / 4 - century + century / 4 +
                     fast::detail::days_before_march_month(m_shifted) + ud - 1;
    const u32 from_first = days - 32044u;
    const u32 in_range = static_cast<u32>(from_first <= static_cast<u32>(last_day));
    u32 s = (1u - in_range) * (4u << static_cast<u32>(days >= 32044u));
    s = pick(outside_clamp, 4u << static_cast<u32>(y >= 0), s);
    const u32 misfit =
        pick(static_cast<u32>(d < 1), 0xFFFFu, 1u + (february & static_cast<u32>(d == 29)));
    s = pick(fits, s, misfit);
    s = pick(shape, s, 0xFFFFu);
    const auto status = static_cast<Status>(static_cast<std::int16_t>(s));
    return DayResult{status, static_cast<Day>(pick(static_cast<u32>(s == 0), from_first, 0))};
}

}  // namespace
}  // namespace batch
}  // namespace v1
}  // namespace vesk
