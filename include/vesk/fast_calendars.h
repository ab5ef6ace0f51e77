// Inline conversions of the arithmetic calendars of the library only:
// Ethiopian, Armenian, Indian national, the 33-year Solar Hijri cycle, the
// Mayan long count and the ISO week date; in vesk/fast_calendars_cycles.h,
// the 2820-year Solar Hijri cycle, Romme's French rule and the Bahai western
// rule. Included by vesk/fast.h; the same results, statuses included, as the
// library's pairs, which the generic calls would otherwise reach out of line.
//
// As in vesk/fast_egyptian.h, every quantity stays unsigned and 32 bits wide:
// days are counted from a year far before the range, and years are clamped
// once at the door, outside which a valid date lies wholly before first_day
// or after last_day.
#pragma once

#include <cstdint>
#include <type_traits>

#include "vesk/detail/calendar_table.h"
#include "vesk/detail/library_calls.h"
#include "vesk/fast_calendars_cycles.h"
#include "vesk/fast_detail.h"
#include "vesk/fast_egyptian.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {
namespace fast {

namespace detail {

// Ethiopian: the Coptic leap rule (year + 1 divisible by 4) in both eras,
// whose epochs are 5500 years, a whole number of cycles, apart. The count
// starts 10001 years before year 1, so that each cycle's long year is its
// fourth.
inline constexpr std::uint32_t ethiopian_base = 10001;
inline constexpr std::int32_t ethiopian_year_below_range = -10000;
inline constexpr std::int32_t ethiopian_year_above_range = 100000;

constexpr std::uint32_t ethiopian_count_offset(int variant) noexcept {
    return ethiopian_base * 1461u / 4u -
           static_cast<std::uint32_t>(::vesk::detail::epoch_of(Calendar::ethiopian, variant)) - 1u;
}
inline constexpr std::uint32_t ethiopian_offsets[2] = {ethiopian_count_offset(1),
                                                       ethiopian_count_offset(2)};

constexpr bool ethiopian_leap(std::int32_t y) noexcept {
    return ((static_cast<std::uint32_t>(y) + 1u) & 3u) == 0;
}

// Armenian: 365-day years, on the Egyptian count.
inline constexpr std::uint32_t armenian_offset =
    egyptian_count_offset(::vesk::detail::epoch_of(Calendar::armenian, 1));

// Indian national: a Saka year opens with Chaitra on 22 March (21 in a
// Gregorian leap year); from Vaisakha on, every month falls on fixed
// Gregorian days. Its days are counted in years that open with Vaisakha
// (21 April) and end with the next Chaitra, which holds the leap day: a
// Gregorian March-based year moved 51 days on.
inline constexpr std::uint32_t indian_shift = 51;
// Saka years before -4791 end before first_day (24 November -4713).
inline constexpr std::int32_t indian_year_below_range = -4791;
inline constexpr std::int32_t indian_year_above_range = 24000;

constexpr bool gregorian_leap_wide(std::int64_t g) noexcept {
    return (g % 4 == 0 && g % 100 != 0) || g % 400 == 0;
}

// Solar Hijri, 33-year cycle: year Y (counted 33 K years on, so that Y >= 1)
// opens (12053 Y - 12024) / 33 days after year 1 of the count.
inline constexpr std::uint32_t hijri33_cycles = 200;  // K
inline constexpr std::int32_t hijri33_year_below_range = 1 - 33 * 200;
inline constexpr std::int32_t hijri33_year_above_range = 30000;
inline constexpr std::uint32_t hijri33_offset =
    12053u * hijri33_cycles -
    static_cast<std::uint32_t>(::vesk::detail::epoch_of(Calendar::solar_hijri, 2)) - 1u;

constexpr std::uint32_t hijri33_start(std::uint32_t Y) noexcept {
    return (12053u * Y - 12024u) / 33u;
}

constexpr bool hijri33_leap(std::uint32_t Y) noexcept {
    return (8u * Y + 29u) / 33u != (8u * Y + 21u) / 33u;
}

// Mayan long count: tuns of 360 days counted from 2000 tuns before the
// correlation's day 13.0.0.0.0.
inline constexpr std::uint32_t mayan_tuns = 2000;
inline constexpr std::int32_t mayan_year_below_range = -2000;
inline constexpr std::int32_t mayan_year_above_range = 30000;

constexpr std::uint32_t mayan_offset(int variant) noexcept {
    return mayan_tuns * 360u -
           static_cast<std::uint32_t>(::vesk::detail::epoch_of(Calendar::mayan, variant)) - 1u;
}
inline constexpr std::uint32_t mayan_offsets[2] = {mayan_offset(1), mayan_offset(2)};

// ISO weeks: the Monday of week 1 of Gregorian year y, for any 64-bit year,
// as a day (day 0 is a Monday).
constexpr std::int64_t iso_week_one(std::int64_t y) noexcept {
    const auto floor_div = [](std::int64_t a, std::int64_t b) {
        return a >= 0 ? a / b : -((b - 1 - a) / b);
    };
    // 4 January of y, from 1 March of y - 1.
    const std::int64_t a = y - 1;
    const std::int64_t fourth =
        365 * a + floor_div(a, 4) - floor_div(a, 100) + floor_div(a, 400) + 306 + 4 + 1721119;
    return fourth - (fourth - 7 * floor_div(fourth, 7));
}

// ceil(2^32 / 7): (n * this) >> 32 is n / 7 for every n below 2^32 / 3.
inline constexpr std::uint64_t inverse_7_ceiling = 613566757;

constexpr bool iso_long_year(std::int64_t y) noexcept {
    return iso_week_one(y + 1) - iso_week_one(y) == 371;
}

}  // namespace detail

// Ethiopian: variants 1 (Amete Mihret) and 2 (Amete Alem), else
// not_representable; Pagume (13) has 5 days, 6 in a leap year.
constexpr DateResult ethiopian_to_date(int variant, Day day) noexcept {
    if (static_cast<std::uint32_t>(day) > static_cast<std::uint32_t>(last_day) ||
        static_cast<unsigned>(variant - 1) >= 2u)
        return DateResult{};
    const std::uint32_t n =
        static_cast<std::uint32_t>(day) + detail::ethiopian_offsets[variant - 1];
    const std::uint32_t n1 = 4 * n + 3;
    DateResult r{Status::valid, {}, {}};
    detail::thirty_day_months((n1 % 1461) / 4, r.date);
    r.date.year = static_cast<std::int32_t>(n1 / 1461) + 1 -
                  static_cast<std::int32_t>(detail::ethiopian_base);
    r.facts.leap = detail::ethiopian_leap(r.date.year);
    return r;
}

// Checks in order: the shape (not_representable), 6 Pagume of a common year
// (not_leap_year), a day past the month (day_beyond_month), the range.
constexpr DayResult ethiopian_to_day(int variant, Date date) noexcept {
    const std::int32_t d = date.day, m = date.month, y = date.year;
    if (static_cast<unsigned>(variant - 1) >= 2u || d < 1 ||
        static_cast<std::uint32_t>(m) - 1u >= 13u)
        return DayResult{};
    if (const Status s =
            detail::thirteenth_month_day(d, m, [y] { return detail::ethiopian_leap(y); });
        s != Status::valid)
        return DayResult{s, 0};
    if (!detail::within(y, detail::ethiopian_year_below_range, detail::ethiopian_year_above_range))
        return DayResult{y < 0 ? Status::too_early : Status::too_late, 0};
    const std::uint32_t years = static_cast<std::uint32_t>(y) + detail::ethiopian_base - 1u;
    const std::uint32_t days =
        1461u * years / 4u + static_cast<std::uint32_t>(30 * (m - 1) + d - 1);
    return detail::day_of_count(days, detail::ethiopian_offsets[variant - 1]);
}

// Armenian: one variant, no leap years; month 13 has 5 days.
constexpr DateResult armenian_to_date(int variant, Day day) noexcept {
    if (static_cast<std::uint32_t>(day) > static_cast<std::uint32_t>(last_day) || variant != 1)
        return DateResult{};
    return DateResult{
        Status::valid,
        detail::egyptian_count_date(static_cast<std::uint32_t>(day) + detail::armenian_offset),
        {}};
}

// Checks in order: the shape (not_representable), a day past the month
// (day_beyond_month), the range.
constexpr DayResult armenian_to_day(int variant, Date date) noexcept {
    const std::int32_t d = date.day, m = date.month, y = date.year;
    if (variant != 1 || d < 1 || static_cast<std::uint32_t>(m) - 1u >= 13u) return DayResult{};
    if (d > (m == 13 ? 5 : 30)) return DayResult{Status::day_beyond_month, 0};
    if (!detail::within_egyptian_clamp(y))
        return DayResult{y < 0 ? Status::too_early : Status::too_late, 0};
    const std::uint32_t days =
        (static_cast<std::uint32_t>(y) + detail::egyptian_year_base - 1u) * 365u +
        static_cast<std::uint32_t>(30 * (m - 1) + d - 1);
    return detail::day_of_count(days, detail::armenian_offset);
}

// Indian national (Saka era): one variant.
constexpr DateResult indian_to_date(int variant, Day day) noexcept {
    if (static_cast<std::uint32_t>(day) > static_cast<std::uint32_t>(last_day) || variant != 1)
        return DateResult{};
    // Days from 21 April of year -4800: the Gregorian count of fast.h.
    const std::uint32_t n_u =
        static_cast<std::uint32_t>(day) - 1721120u - detail::indian_shift + 12u * 146097u;
    const std::uint32_t n1 = 4 * n_u + 3;
    const std::uint32_t century = n1 / 146097;
    const std::uint32_t n2 = (n1 % 146097) | 3;
    const std::uint64_t p2 = std::uint64_t{2939745} * n2;
    const auto year_of_century = static_cast<std::uint32_t>(p2 >> 32);
    const std::uint32_t n_y = static_cast<std::uint32_t>(p2) / 2939745 / 4;  // [0, 365]
    DateResult r{Status::valid, {}, {}};
    const bool chaitra = n_y >= 335;  // the next Saka year's Chaitra
    if (n_y < 155) {
        r.date.month = static_cast<std::int32_t>(n_y / 31) + 2;
        r.date.day = static_cast<std::int32_t>(n_y % 31) + 1;
    } else if (!chaitra) {
        r.date.month = static_cast<std::int32_t>((n_y - 155) / 30) + 7;
        r.date.day = static_cast<std::int32_t>((n_y - 155) % 30) + 1;
    } else {
        r.date.month = 1;
        r.date.day = static_cast<std::int32_t>(n_y) - 334;
    }
    // The Gregorian year the Saka year opens in, from -4800.
    const std::uint32_t of_century = year_of_century + chaitra;  // [0, 100]
    const std::uint32_t shifted = 100 * century + of_century;
    r.facts.leap = (shifted & (of_century - 1u >= 99u ? 15u : 3u)) == 0;
    r.date.year = static_cast<std::int32_t>(shifted) - 4800 - 78;
    return r;
}

// Checks in order: the shape (not_representable), 31 Chaitra of a common
// year (not_leap_year), a day past the month (day_beyond_month), the range.
constexpr DayResult indian_to_day(int variant, Date date) noexcept {
    const std::int32_t d = date.day, m = date.month, y = date.year;
    if (variant != 1 || d < 1 || static_cast<std::uint32_t>(m) - 1u >= 12u) return DayResult{};
    if (d > (m <= 6 && m != 1 ? 31 : 30)) {
        if (m != 1 || d > 31) return DayResult{Status::day_beyond_month, 0};
        if (!detail::gregorian_leap_wide(std::int64_t{y} + 78))
            return DayResult{Status::not_leap_year, 0};
    }
    if (!detail::within(y, detail::indian_year_below_range, detail::indian_year_above_range))
        return DayResult{y < 0 ? Status::too_early : Status::too_late, 0};
    // The counted year opening on 21 April of Gregorian year y + 78, or of
    // the year before for Chaitra; years from -4800.
    const bool chaitra = m == 1;
    const auto years = static_cast<std::uint32_t>(y + 78 + 4800 - chaitra);
    const std::uint32_t century = years / 100;
    const auto in_year = static_cast<std::uint32_t>(chaitra  ? 335 + d - 1
                                                    : m <= 6 ? 31 * (m - 2) + d - 1
                                                             : 155 + 30 * (m - 7) + d - 1);
    const std::uint32_t days =
        1461 * years / 4 - century + century / 4 + detail::indian_shift + in_year;
    return detail::day_of_count(days, 32044u);
}

// Solar Hijri by the 33-year cycle: variant 2 of solar_hijri only.
constexpr DateResult solar_hijri_33_to_date(Day day) noexcept {
    if (static_cast<std::uint32_t>(day) > static_cast<std::uint32_t>(last_day)) return DateResult{};
    const std::uint32_t n = static_cast<std::uint32_t>(day) + detail::hijri33_offset;
    const std::uint32_t Y = (33u * n + 12056u) / 12053u;
    const std::uint32_t n_y = n - detail::hijri33_start(Y);  // [0, 365]
    DateResult r{Status::valid, {}, {}};
    if (n_y < 186) {
        r.date.month = static_cast<std::int32_t>(n_y / 31) + 1;
        r.date.day = static_cast<std::int32_t>(n_y % 31) + 1;
    } else {
        r.date.month = static_cast<std::int32_t>((n_y - 6) / 30) + 1;
        r.date.day = static_cast<std::int32_t>((n_y - 6) % 30) + 1;
    }
    r.date.year =
        static_cast<std::int32_t>(Y) - static_cast<std::int32_t>(33 * detail::hijri33_cycles);
    r.facts.leap = detail::hijri33_leap(Y);
    return r;
}

// Checks in order: the shape (not_representable), 30 Esfand of a common
// year (not_leap_year), a day past the month (day_beyond_month), the range.
constexpr DayResult solar_hijri_33_to_day(Date date) noexcept {
    const std::int32_t d = date.day, m = date.month, y = date.year;
    if (d < 1 || static_cast<std::uint32_t>(m) - 1u >= 12u) return DayResult{};
    if (d > (m <= 6 ? 31 : m <= 11 ? 30 : 29)) {
        if (m != 12 || d > 30) return DayResult{Status::day_beyond_month, 0};
        // Leap when floor((8 y + 29) / 33) passes floor((8 y + 21) / 33).
        const std::int64_t a = 8 * std::int64_t{y} + 29, b = a - 8;
        const auto floor33 = [](std::int64_t x) { return x >= 0 ? x / 33 : -((32 - x) / 33); };
        if (floor33(a) == floor33(b)) return DayResult{Status::not_leap_year, 0};
    }
    if (!detail::within(y, detail::hijri33_year_below_range, detail::hijri33_year_above_range))
        return DayResult{y < 0 ? Status::too_early : Status::too_late, 0};
    const auto Y =
        static_cast<std::uint32_t>(y + static_cast<std::int32_t>(33 * detail::hijri33_cycles));
    const auto in_year =
        static_cast<std::uint32_t>(m <= 7 ? 31 * (m - 1) + d - 1 : 30 * (m - 1) + 6 + d - 1);
    return detail::day_of_count(detail::hijri33_start(Y) + in_year, detail::hijri33_offset);
}

// Mayan long count: variants 1 and 2 (correlations 584283 and 584285), else
// not_representable; the year is the tun, the month the uinal, the day the
// kin.
constexpr DateResult mayan_to_date(int variant, Day day) noexcept {
    if (static_cast<std::uint32_t>(day) > static_cast<std::uint32_t>(last_day) ||
        static_cast<unsigned>(variant - 1) >= 2u)
        return DateResult{};
    const std::uint32_t n = static_cast<std::uint32_t>(day) + detail::mayan_offsets[variant - 1];
    const std::uint32_t in_tun = n % 360;
    return DateResult{
        Status::valid,
        Date{static_cast<std::int32_t>(in_tun % 20) + 1, static_cast<std::int32_t>(in_tun / 20) + 1,
             static_cast<std::int32_t>(n / 360) - static_cast<std::int32_t>(detail::mayan_tuns)},
        {}};
}

// Checks in order: the shape (not_representable), a kin past 20
// (day_beyond_month), the range.
constexpr DayResult mayan_to_day(int variant, Date date) noexcept {
    const std::int32_t d = date.day, m = date.month, y = date.year;
    if (static_cast<unsigned>(variant - 1) >= 2u || d < 1 ||
        static_cast<std::uint32_t>(m) - 1u >= 18u)
        return DayResult{};
    if (d > 20) return DayResult{Status::day_beyond_month, 0};
    if (!detail::within(y, detail::mayan_year_below_range, detail::mayan_year_above_range))
        return DayResult{y < 0 ? Status::too_early : Status::too_late, 0};
    const std::uint32_t days = (static_cast<std::uint32_t>(y) + detail::mayan_tuns) * 360u +
                               static_cast<std::uint32_t>(20 * (m - 1) + d - 1);
    return detail::day_of_count(days, detail::mayan_offsets[variant - 1]);
}

// ISO week date: one variant; the month is the week, the day the day of the
// week from Monday; the leap fact marks a year of 53 weeks.
constexpr DateResult iso_week_to_date(int variant, Day day) noexcept {
    if (static_cast<std::uint32_t>(day) > static_cast<std::uint32_t>(last_day) || variant != 1)
        return DateResult{};
    // Weeks from day 0, a Monday: exact below 2^32 / 3.
    const auto weeks = static_cast<std::uint32_t>(
        (std::uint64_t{static_cast<std::uint32_t>(day)} * detail::inverse_7_ceiling) >> 32);
    const std::uint32_t weekday = static_cast<std::uint32_t>(day) - 7 * weeks;  // 0: Monday
    // The week's Thursday names its year: the Gregorian count of fast.h.
    const std::uint32_t n_u = 7 * weeks + 3u - 1721120u + 12u * 146097u;
    const std::uint32_t n1 = 4 * n_u + 3;
    const std::uint32_t century = n1 / 146097;
    const std::uint32_t n2 = (n1 % 146097) | 3;
    const std::uint64_t p2 = std::uint64_t{2939745} * n2;
    const auto year_of_century = static_cast<std::uint32_t>(p2 >> 32);
    const std::uint32_t n_y = static_cast<std::uint32_t>(p2) / 2939745 / 4;  // [0, 365]
    const bool jan_feb = n_y >= 306;
    const std::uint32_t of_century = year_of_century + jan_feb;  // [0, 100]
    const std::uint32_t shifted = 100 * century + of_century;
    const bool leap = (shifted & (of_century - 1u >= 99u ? 15u : 3u)) == 0;
    // The Thursday's day of its year from 1 January, [0, 365], and its week.
    const std::uint32_t ordinal = jan_feb ? n_y - 306 : n_y + 59 + leap;
    const std::uint32_t week = (ordinal * 9363u) >> 16;  // ordinal / 7
    DateResult r{Status::valid,
                 Date{static_cast<std::int32_t>(weekday) + 1, static_cast<std::int32_t>(week) + 1,
                      static_cast<std::int32_t>(shifted) - 4800},
                 {}};
    // 53 weeks when 1 January is a Thursday (the Thursday's ordinal a
    // multiple of 7), or a Wednesday of a leap year (one more).
    r.facts.leap = ordinal - 7 * week <= static_cast<std::uint32_t>(leap);
    return r;
}

// Checks in order: the shape (not_representable), week 53 of a year of 52
// (month_absent), a day past Sunday (day_beyond_month), the range.
constexpr DayResult iso_week_to_day(int variant, Date date) noexcept {
    const std::int32_t d = date.day, m = date.month, y = date.year;
    if (variant != 1 || d < 1 || static_cast<std::uint32_t>(m) - 1u >= 53u) return DayResult{};
    if (m == 53 || d > 7) [[unlikely]] {
        if (m == 53 && !detail::iso_long_year(y)) return DayResult{Status::month_absent, 0};
        if (d > 7) return DayResult{Status::day_beyond_month, 0};
    }
    if (!detail::within(y, detail::year_below_range, detail::year_above_range)) [[unlikely]]
        return DayResult{y < 0 ? Status::too_early : Status::too_late, 0};
    // 4 January of y on the Gregorian count of fast.h (day 0 at 32044), and
    // the Monday of its week.
    const auto years = static_cast<std::uint32_t>(y + 4800 - 1);
    const std::uint32_t century = years / 100;
    const std::uint32_t fourth =
        1461 * years / 4 - century + century / 4 + detail::days_before_march_month(13) + 3;
    // Day 0, a Monday, is the count's day 32044: the Monday on or before.
    const std::uint32_t from_monday = fourth + (35000u - 32044u);
    const auto weeks =
        static_cast<std::uint32_t>((std::uint64_t{from_monday} * detail::inverse_7_ceiling) >> 32);
    const std::uint32_t monday = 7 * weeks - (35000u - 32044u);
    return detail::day_of_count(monday + static_cast<std::uint32_t>(7 * (m - 1) + d - 1), 32044u);
}

// The generic calls' way to the calendars above, and to the library for
// the rest: a function of its own, not inlined, so that the generic calls'
// code for the program's calendars stays as it was.
#if defined(__GNUC__)
#define VESK_SEPARATE_CALL __attribute__((noinline))
#else
#define VESK_SEPARATE_CALL
#endif

namespace detail {

VESK_SEPARATE_CALL inline DateResult added_to_date(Variant v, Day day) noexcept {
    switch (v.calendar) {
        case Calendar::ethiopian:
            return ethiopian_to_date(v.number, day);
        case Calendar::armenian:
            return armenian_to_date(v.number, day);
        case Calendar::indian_national:
            return indian_to_date(v.number, day);
        case Calendar::mayan:
            return mayan_to_date(v.number, day);
        case Calendar::iso_week:
            return iso_week_to_date(v.number, day);
        case Calendar::solar_hijri:
            if (v.number == 2) return solar_hijri_33_to_date(day);
            if (v.number == 3) return solar_hijri_2820_to_date(day);
            break;
        case Calendar::french:
            if (v.number == 2) return french_romme_to_date(day);
            break;
        case Calendar::bahai:
            if (v.number == 2) return bahai_western_to_date(day);
            break;
        default:
            break;
    }
    return ::vesk::detail::library_to_date(v, day);
}

// One calendar's conversion in a leaf of its own, reached by a jump from
// the switch below: the registers its rarer paths need are saved there
// alone, not on the way to every calendar.
template <auto F>
VESK_SEPARATE_CALL inline DayResult day_of_apart(int number, std::int32_t day, std::int32_t month,
                                                 std::int32_t year) noexcept {
    if constexpr (std::is_invocable_v<decltype(F), int, Date>)
        return F(number, Date{day, month, year});
    else
        return F(Date{day, month, year});
}

VESK_SEPARATE_CALL inline DayResult added_day_of(Variant v, std::int32_t day, std::int32_t month,
                                                 std::int32_t year) noexcept {
    switch (v.calendar) {
        case Calendar::ethiopian:
            return day_of_apart<ethiopian_to_day>(v.number, day, month, year);
        case Calendar::armenian:
            return day_of_apart<armenian_to_day>(v.number, day, month, year);
        case Calendar::indian_national:
            return day_of_apart<indian_to_day>(v.number, day, month, year);
        case Calendar::mayan:
            return day_of_apart<mayan_to_day>(v.number, day, month, year);
        case Calendar::iso_week:
            return day_of_apart<iso_week_to_day>(v.number, day, month, year);
        case Calendar::solar_hijri:
            if (v.number == 2) return day_of_apart<solar_hijri_33_to_day>(2, day, month, year);
            if (v.number == 3) return day_of_apart<solar_hijri_2820_to_day>(3, day, month, year);
            break;
        case Calendar::french:
            if (v.number == 2) return day_of_apart<french_romme_to_day>(2, day, month, year);
            break;
        case Calendar::bahai:
            if (v.number == 2) return day_of_apart<bahai_western_to_day>(2, day, month, year);
            break;
        default:
            break;
    }
    return ::vesk::detail::library_day_of(v, day, month, year);
}

}  // namespace detail

#undef VESK_SEPARATE_CALL

}  // namespace fast
}  // namespace v1
}  // namespace vesk
