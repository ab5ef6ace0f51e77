// Inline conversions of the calendars of the Egyptian year (twelve months of
// 30 days and a short month of extra days): Egyptian, Coptic and Persian.
// Included by vesk/fast.h; the same contract as the conversions there.
//
// Day to date counts days from a year far before the range, so that every
// quantity stays unsigned and 32 bits wide; a four-year cycle whose long year
// comes last gives the year as (4 n + 3) / 1461 and the day of the year as
// its remainder / 4 (Neri and Schneider, 2022). Years are clamped once at the
// door: outside the clamp a valid date lies wholly before first_day or after
// last_day.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "vesk/detail/calendar_table.h"
#include "vesk/fast_detail.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {
namespace fast {

namespace detail {

// The day before 1/1/1 of each era, from the table of calendars, in arrays
// of their own so that a conversion loads one 4-byte entry.
template <Calendar C, std::size_t N>
constexpr std::array<std::int32_t, N> era_epochs() noexcept {
    std::array<std::int32_t, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = ::vesk::detail::epoch_of(C, static_cast<int>(i) + 1);
    return out;
}
inline constexpr auto egyptian_epochs = era_epochs<Calendar::egyptian, 4>();
inline constexpr auto coptic_epochs = era_epochs<Calendar::coptic, 4>();
inline constexpr auto persian_epochs = era_epochs<Calendar::persian, 3>();

// Every era's year 1 lies between days 1448638 and 2048118, so years before
// -6000 end before first_day and years after 24000 begin after last_day.
inline constexpr std::int32_t egyptian_year_below_range = -6000;
inline constexpr std::int32_t egyptian_year_above_range = 24000;
// Years counted from 10000 years before year 1: positive for every year of
// the clamp.
inline constexpr std::uint32_t egyptian_year_base = 10000;

constexpr bool within_egyptian_clamp(std::int32_t y) noexcept {
    return within(y, egyptian_year_below_range, egyptian_year_above_range);
}

// Month 1..13 and day of a day of the year (from 0) of twelve 30-day months
// and the extra days.
constexpr void thirty_day_months(std::uint32_t n_y, Date& date) noexcept {
    date.month = static_cast<std::int32_t>(n_y / 30) + 1;
    date.day = static_cast<std::int32_t>(n_y % 30) + 1;
}

// The days of a count of 365-day years from year 1 - egyptian_year_base
// before first_day, for an era whose day before 1/1/1 is epoch.
constexpr std::uint32_t egyptian_count_offset(std::int32_t epoch) noexcept {
    return egyptian_year_base * 365u - static_cast<std::uint32_t>(epoch) - 1u;
}

// The date of day n of that count.
constexpr Date egyptian_count_date(std::uint32_t n) noexcept {
    Date date;
    thirty_day_months(n % 365, date);
    date.year =
        static_cast<std::int32_t>(n / 365) + 1 - static_cast<std::int32_t>(egyptian_year_base);
    return date;
}

// Coptic leap years: y + 1 (eras 1, 2), y (era 3) or y + 2 (era 4) divisible
// by 4. The day count of a cycle whose long year is its fourth starts at a
// year c with c + this divisible by 4, minus 1.
constexpr std::uint32_t coptic_leap_shift(int variant) noexcept {
    return variant == 3 ? 0u : variant == 4 ? 2u : 1u;
}

// Years from the start of the count to year 1: the count starts at the
// first year before -9999 (inclusive) where a cycle begins.
constexpr std::uint32_t coptic_base(int variant) noexcept {
    return variant == 3 ? 10000u : variant == 4 ? 10002u : 10001u;
}

constexpr bool coptic_leap(int variant, std::int32_t y) noexcept {
    return ((static_cast<std::uint32_t>(y) + coptic_leap_shift(variant)) & 3u) == 0;
}

// The count's days before first_day: the count starts base years before
// year 1.
constexpr std::uint32_t coptic_count_offset(int variant) noexcept {
    return coptic_base(variant) * 1461u / 4u -
           static_cast<std::uint32_t>(coptic_epochs[static_cast<std::size_t>(variant - 1)]) - 1u;
}

// Mu`tadid leap years: y + 3 divisible by 4.
constexpr bool persian_leap(std::int32_t y) noexcept {
    return ((static_cast<std::uint32_t>(y) + 3u) & 3u) == 0;
}

// The count's days before first_day. Counted years of eras 2 and 3 open with
// position 10 of year c; the count starts with year 1 - egyptian_year_base.
// Position 10 of year 1 follows 245 days, 246 in the Mu`tadid era, whose
// year 1 is leap; its counted year c is long when year c + 1 is leap (c
// divisible by 4): the cycle's fourth.
constexpr std::uint32_t persian_count_offset(int variant) noexcept {
    const std::int32_t epoch = persian_epochs[static_cast<std::size_t>(variant - 1)];
    if (variant == 1) return egyptian_count_offset(epoch);
    if (variant == 2) return egyptian_count_offset(epoch) - 245u;
    return egyptian_year_base / 4u * 1461u - static_cast<std::uint32_t>(epoch) - 1u - 246u;
}

// The Persian eras 2 and 3 put Andarjah after Aban (position 9); their days
// are counted in years that open with position 10, so that Andarjah, with the
// leap day of era 3, ends the counted year. Year y's position 10 follows
// 8 months and Andarjah of year y.
constexpr Date persian_rotated(std::uint32_t n_y, std::int32_t counted_year) noexcept {
    const std::uint32_t k = n_y / 30;  // [0, 12]: 0..3 positions 10..13, 4..11 1..8, 12 Andarjah
    const bool next = k >= 4;
    return Date{static_cast<std::int32_t>(n_y % 30) + 1,
                static_cast<std::int32_t>(next ? k - 3 : k + 10), counted_year + next};
}

}  // namespace detail

// Egyptian: no leap years; month 13 has 5 days. Variants 1..4 (Nabonassar,
// Philippus, Hadrian, Antoninus), else not_representable.
constexpr DateResult egyptian_to_date(int variant, Day day) noexcept {
    if (static_cast<std::uint32_t>(day) > static_cast<std::uint32_t>(last_day) ||
        static_cast<unsigned>(variant - 1) >= 4u)
        return DateResult{};
    return DateResult{Status::valid,
                      detail::egyptian_count_date(
                          static_cast<std::uint32_t>(day) +
                          detail::egyptian_count_offset(
                              detail::egyptian_epochs[static_cast<std::size_t>(variant - 1)])),
                      {}};
}

// Checks in order: the shape (not_representable), a day past the month
// (day_beyond_month), the range.
constexpr DayResult egyptian_to_day(int variant, Date date) noexcept {
    const std::int32_t d = date.day, m = date.month, y = date.year;
    if (static_cast<unsigned>(variant - 1) >= 4u || d < 1 ||
        static_cast<std::uint32_t>(m) - 1u >= 13u)
        return DayResult{};
    if (d > (m == 13 ? 5 : 30)) return DayResult{Status::day_beyond_month, 0};
    if (!detail::within_egyptian_clamp(y))
        return DayResult{y < 0 ? Status::too_early : Status::too_late, 0};
    const std::uint32_t days =
        (static_cast<std::uint32_t>(y) + detail::egyptian_year_base - 1u) * 365u +
        static_cast<std::uint32_t>(30 * (m - 1) + d - 1);
    return detail::day_of_count(
        days, detail::egyptian_count_offset(
                  detail::egyptian_epochs[static_cast<std::size_t>(variant - 1)]));
}

// Coptic: month 13 (Nisa) has 5 days, 6 in a leap year. Variants 1..4
// (Diocletian, Martyrs, Augustus, Philippus), else not_representable.
constexpr DateResult coptic_to_date(int variant, Day day) noexcept {
    if (static_cast<std::uint32_t>(day) > static_cast<std::uint32_t>(last_day) ||
        static_cast<unsigned>(variant - 1) >= 4u)
        return DateResult{};
    // Days from the start of the count, coptic_base years before year 1.
    const std::uint32_t n = static_cast<std::uint32_t>(day) + detail::coptic_count_offset(variant);
    const std::uint32_t n1 = 4 * n + 3;
    const std::uint32_t years = n1 / 1461;
    DateResult r{Status::valid, {}, {}};
    detail::thirty_day_months((n1 % 1461) / 4, r.date);
    r.date.year = static_cast<std::int32_t>(years) + 1 -
                  static_cast<std::int32_t>(detail::coptic_base(variant));
    r.facts.leap = detail::coptic_leap(variant, r.date.year);
    return r;
}

// Checks in order: the shape (not_representable), 6 Nisa of a common year
// (not_leap_year), a day past the month (day_beyond_month), the range.
constexpr DayResult coptic_to_day(int variant, Date date) noexcept {
    const std::int32_t d = date.day, m = date.month, y = date.year;
    if (static_cast<unsigned>(variant - 1) >= 4u || d < 1 ||
        static_cast<std::uint32_t>(m) - 1u >= 13u)
        return DayResult{};
    if (const Status s =
            detail::thirteenth_month_day(d, m, [=] { return detail::coptic_leap(variant, y); });
        s != Status::valid)
        return DayResult{s, 0};
    if (!detail::within_egyptian_clamp(y))
        return DayResult{y < 0 ? Status::too_early : Status::too_late, 0};
    const std::uint32_t years = static_cast<std::uint32_t>(y) + detail::coptic_base(variant) - 1u;
    const std::uint32_t days =
        1461u * years / 4u + static_cast<std::uint32_t>(30 * (m - 1) + d - 1);
    return detail::day_of_count(days, detail::coptic_count_offset(variant));
}

// Persian (Yazdegird): Andarjah, the five extra days, is position 13 (variant
// 1, Yazdegird late) or 9 (variants 2 and 3, Yazdegird early and Mu`tadid);
// only variant 3 has leap years (y + 3 divisible by 4), with a sixth day of
// Andarjah. Else not_representable.
constexpr DateResult persian_to_date(int variant, Day day) noexcept {
    if (static_cast<std::uint32_t>(day) > static_cast<std::uint32_t>(last_day) ||
        static_cast<unsigned>(variant - 1) >= 3u)
        return DateResult{};
    constexpr std::uint32_t base = detail::egyptian_year_base;
    const std::uint32_t n = static_cast<std::uint32_t>(day) + detail::persian_count_offset(variant);
    DateResult r{Status::valid, {}, {}};
    if (variant == 1) {
        r.date = detail::egyptian_count_date(n);
    } else if (variant == 2) {
        r.date = detail::persian_rotated(
            n % 365, static_cast<std::int32_t>(n / 365) + 1 - static_cast<std::int32_t>(base));
    } else {
        const std::uint32_t n1 = 4 * n + 3;
        r.date = detail::persian_rotated((n1 % 1461) / 4, static_cast<std::int32_t>(n1 / 1461) + 1 -
                                                              static_cast<std::int32_t>(base));
        r.facts.leap = detail::persian_leap(r.date.year);
    }
    return r;
}

// Checks in order: the shape (not_representable), a day past the month
// (day_beyond_month, also the sixth day of Andarjah in a common year), the
// range.
constexpr DayResult persian_to_day(int variant, Date date) noexcept {
    const std::int32_t d = date.day, m = date.month, y = date.year;
    if (static_cast<unsigned>(variant - 1) >= 3u || d < 1 ||
        static_cast<std::uint32_t>(m) - 1u >= 13u)
        return DayResult{};
    constexpr int late = ::vesk::detail::row_of(Calendar::persian, 1).extra_days;
    constexpr int early = ::vesk::detail::row_of(Calendar::persian, 2).extra_days;
    static_assert(::vesk::detail::row_of(Calendar::persian, 3).extra_days == early);
    const int andarjah = variant == 1 ? late : early;
    const bool leap = variant == 3 && detail::persian_leap(y);
    if (d > (m == andarjah ? 5 + leap : 30)) return DayResult{Status::day_beyond_month, 0};
    if (!detail::within_egyptian_clamp(y))
        return DayResult{y < 0 ? Status::too_early : Status::too_late, 0};
    // Years from the count's start.
    const std::uint32_t years = static_cast<std::uint32_t>(y) + detail::egyptian_year_base - 1u;
    const std::uint32_t offset = detail::persian_count_offset(variant);
    if (variant == 1)
        return detail::day_of_count(years * 365u + static_cast<std::uint32_t>(30 * (m - 1) + d - 1),
                                    offset);
    // Days of the counted year, which opens with position 10 of the year
    // before for positions 1..9.
    const bool opening = m >= 10;
    const std::uint32_t counted = years - (opening ? 0u : 1u);
    const auto in_year =
        static_cast<std::uint32_t>(opening ? 30 * (m - 10) + d - 1 : 120 + 30 * (m - 1) + d - 1);
    if (variant == 2) return detail::day_of_count(counted * 365u + in_year, offset);
    return detail::day_of_count(1461u * counted / 4u + in_year, offset);
}

}  // namespace fast
}  // namespace v1
}  // namespace vesk
