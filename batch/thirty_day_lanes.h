// The conversions of vesk/fast_egyptian.h (Egyptian, Coptic, Persian) and
// the tabular Islamic date to day of vesk/fast.h that the compiler does not
// vectorise as they stand, in lane form: 32-bit unsigned arithmetic, the
// checks side by side and chosen by bit selects. The same formulas and
// constants, read from vesk/fast.h's helpers; the tests hold them to the
// single calls.
#pragma once

#include <cstdint>

#include "batch/lanes.h"
#include "vesk/fast.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {
namespace batch {
namespace {

#define VESK_LANE inline __attribute__((always_inline))
using u32 = std::uint32_t;

// The status of the date's shape for the calendars of thirteen months: a
// day below 1 or a month outside 1..13.
VESK_LANE u32 thirteen_shape(std::int32_t d, std::int32_t m) noexcept {
    return (d >= 1 ? 1u : 0u) & (static_cast<u32>(m) - 1u < 13u ? 1u : 0u);
}

// The date of a day from a count of days with four-year cycles (long year
// last): the year from 1 - base, and the day of the year.
VESK_LANE void four_year_count(u32 n, u32& years, u32& n_y) noexcept {
    const u32 n1 = 4 * n + 3;
    years = n1 / 1461;
    n_y = (n1 % 1461) / 4;
}

VESK_LANE DateResult date_lane(u32 valid, u32 day, u32 month, std::int32_t year,
                               u32 leap) noexcept {
    DateResult r;
    r.status = static_cast<Status>(static_cast<std::int16_t>(pick(valid, 0u, 0xFFFFu)));
    r.date.day = static_cast<std::int32_t>(pick(valid, day, 0u));
    r.date.month = static_cast<std::int32_t>(pick(valid, month, 0u));
    r.date.year = static_cast<std::int32_t>(pick(valid, static_cast<u32>(year), 0u));
    r.facts.leap = (valid & leap) != 0;
    return r;
}

// 1 for a day of the range.
VESK_LANE u32 in_day_range(Day day) noexcept {
    return static_cast<u32>(day) <= static_cast<u32>(last_day) ? 1u : 0u;
}

template <int V>
VESK_LANE DateResult coptic_date_lane(Day day) noexcept {
    const u32 valid = in_day_range(day);
    u32 years = 0, n_y = 0;
    four_year_count(static_cast<u32>(day) + fast::detail::coptic_count_offset(V), years, n_y);
    const auto year = static_cast<std::int32_t>(years + 1u - fast::detail::coptic_base(V));
    return date_lane(
        valid, n_y % 30 + 1, n_y / 30 + 1, year,
        ((static_cast<u32>(year) + fast::detail::coptic_leap_shift(V)) & 3u) == 0 ? 1u : 0u);
}

// The Mu`tadid era: four-year cycles counted in years that open with
// position 10 (fast::detail::persian_rotated).
VESK_LANE DateResult mutadid_date_lane(Day day) noexcept {
    const u32 valid = in_day_range(day);
    u32 years = 0, n_y = 0;
    four_year_count(static_cast<u32>(day) + fast::detail::persian_count_offset(3), years, n_y);
    const u32 k = n_y / 30;
    const u32 next = k >= 4 ? 1u : 0u;
    const auto year =
        static_cast<std::int32_t>(years + 1u - fast::detail::egyptian_year_base + next);
    return date_lane(valid, n_y % 30 + 1, pick(next, k - 3, k + 10), year,
                     ((static_cast<u32>(year) + 3u) & 3u) == 0 ? 1u : 0u);
}

// The Yazdegird eras, of 365-day years: the late one's year opens with
// position 1, the early one's counted year with position 10.
template <int V>
VESK_LANE DateResult yazdegird_date_lane(Day day) noexcept {
    const u32 n = static_cast<u32>(day) + fast::detail::persian_count_offset(V);
    const u32 n_y = n % 365;
    const auto counted = static_cast<std::int32_t>(n / 365 + 1u - fast::detail::egyptian_year_base);
    if constexpr (V == 1)
        return date_lane(in_day_range(day), n_y % 30 + 1, n_y / 30 + 1, counted, 0);
    const u32 k = n_y / 30;
    const u32 next = k >= 4 ? 1u : 0u;
    return date_lane(in_day_range(day), n_y % 30 + 1, pick(next, k - 3, k + 10),
                     counted + static_cast<std::int32_t>(next), 0);
}

// The day of month m (1..13) and day d of a year of twelve 30-day months,
// counted from the year's opening: 30 (m - 1) + d - 1.
VESK_LANE u32 thirty_day_of_year(std::int32_t d, std::int32_t m) noexcept {
    return 30u * (static_cast<u32>(m) - 1u) + static_cast<u32>(d) - 1u;
}

VESK_LANE u32 egyptian_clamp(std::int32_t y) noexcept {
    return within_lane(static_cast<u32>(y), fast::detail::egyptian_year_below_range,
                       fast::detail::egyptian_year_above_range);
}

template <int V>
VESK_LANE DayResult egyptian_day_lane(Date date) noexcept {
    const std::int32_t d = date.day, m = date.month, y = date.year;
    const u32 fits = static_cast<u32>(d) <= (m == 13 ? 5u : 30u) ? 1u : 0u;
    const u32 s = pick(thirteen_shape(d, m), pick(fits, 0u, 1u), 0xFFFFu);
    const u32 days = (static_cast<u32>(y) + fast::detail::egyptian_year_base - 1u) * 365u +
                     thirty_day_of_year(d, m);
    return day_lane(s, egyptian_clamp(y), y, days,
                    fast::detail::egyptian_count_offset(fast::detail::egyptian_epochs[V - 1]));
}

template <int V>
VESK_LANE DayResult coptic_day_lane(Date date) noexcept {
    const std::int32_t d = date.day, m = date.month, y = date.year;
    const u32 leap = ((static_cast<u32>(y) + fast::detail::coptic_leap_shift(V)) & 3u) == 0;
    const u32 nisa = m == 13 ? 1u : 0u;
    const u32 sixth = nisa & (d == 6 ? 1u : 0u);
    const u32 length = pick(nisa, 5u + leap, 30u);
    const u32 fits = static_cast<u32>(d) <= length ? 1u : 0u;
    // 6 Nisa of a common year is not_leap_year, any other misfit day_beyond_month.
    const u32 s = pick(thirteen_shape(d, m), pick(fits, 0u, 1u + sixth), 0xFFFFu);
    const u32 years = static_cast<u32>(y) + fast::detail::coptic_base(V) - 1u;
    return day_lane(s, egyptian_clamp(y), y, 1461u * years / 4u + thirty_day_of_year(d, m),
                    fast::detail::coptic_count_offset(V));
}

template <int V>
VESK_LANE DayResult persian_day_lane(Date date) noexcept {
    const std::int32_t d = date.day, m = date.month, y = date.year;
    constexpr std::int32_t andarjah = V == 1 ? 13 : 9;
    const u32 leap = V == 3 && ((static_cast<u32>(y) + 3u) & 3u) == 0 ? 1u : 0u;
    const u32 length = pick(m == andarjah ? 1u : 0u, 5u + leap, 30u);
    const u32 fits = static_cast<u32>(d) <= length ? 1u : 0u;
    const u32 s = pick(thirteen_shape(d, m), pick(fits, 0u, 1u), 0xFFFFu);
    const u32 years = static_cast<u32>(y) + fast::detail::egyptian_year_base - 1u;
    u32 days = 0;
    if constexpr (V == 1) {
        days = years * 365u + thirty_day_of_year(d, m);
    } else {
        // The counted year opens with position 10 of the year before.
        const u32 opening = m >= 10 ? 1u : 0u;
        const u32 counted = years - (1u - opening);
        const u32 in_year = pick(opening, 30u * (static_cast<u32>(m) - 10u),
                                 120u + 30u * (static_cast<u32>(m) - 1u)) +
                            static_cast<u32>(d) - 1u;
        days = (V == 2 ? counted * 365u : 1461u * counted / 4u) + in_year;
    }
    return day_lane(s, egyptian_clamp(y), y, days, fast::detail::persian_count_offset(V));
}

template <int V>
VESK_LANE DayResult islamic_day_lane(Date date) noexcept {
    constexpr bool scheme16 = V == 1 || V == 3;
    const std::int32_t d = date.day, m = date.month, y = date.year;
    const u32 um = static_cast<u32>(m);
    const u32 shape = um - 1u < 12u ? 1u : 0u;
    const u32 over = static_cast<u32>(d) - 1u >= 29u + (um & 1u) ? 1u : 0u;
    // The place of year y in its cycle from 0, floor((y - 1) mod 30), in
    // unsigned arithmetic: y + 2^31 less 2^31 + 1, which is 9 modulo 30.
    const u32 place = ((static_cast<u32>(y) ^ 0x80000000u) % 30u + 21u) % 30u;
    const u32 leap = (fast::detail::islamic_leap_mask(scheme16) >> place) & 1u;
    // Only the 30th of Dhu'l-hijja asks the leap rule.
    const u32 last_of_year = (um == 12 ? 1u : 0u) & (d == 30 ? 1u : 0u);
    const u32 misfit = pick(d < 1 ? 1u : 0u, 0xFFFFu, pick(last_of_year, pick(leap, 0u, 2u), 1u));
    const u32 s = pick(shape, pick(over, misfit, 0u), 0xFFFFu);
    const u32 clamp = within_lane(static_cast<u32>(y), fast::detail::islamic_year_below_range,
                                  fast::detail::year_above_range);
    const u32 shifted = static_cast<u32>(y) - 1u + 9000u;
    const u32 days = fast::detail::islamic_days_before(shifted, scheme16) + 29u * (um - 1u) +
                     um / 2u + static_cast<u32>(d);
    const u32 offset = 300u * 10631u - static_cast<u32>(fast::detail::islamic_epoch(V));
    return day_lane(s, clamp, y, days, offset);
}

#undef VESK_LANE

}  // namespace
}  // namespace batch
}  // namespace v1
}  // namespace vesk
