// Inline conversions of the arithmetic calendars of the library only whose
// leap years follow a long cycle: the 2820-year Solar Hijri cycle, Romme's
// French Republican rule and the Bahai western rule.
// Included by vesk/fast_calendars.h; the same contract as the conversions
// there: the library's results, statuses included, unsigned 32-bit counts
// from a year far before the range, years clamped once at the door.
#pragma once

#include <cstdint>

#include "vesk/detail/calendar_table.h"
#include "vesk/fast_detail.h"
#include "vesk/fast_egyptian.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {
namespace fast {

namespace detail {

// Solar Hijri, 2820-year cycle (Birashk's, from year 475): within a cycle,
// year i (474..3293) opens S(i) = 365 (i - 1) + floor((31 i - 5) / 128) =
// floor((46751 i - 46725) / 128) days after the cycle's origin, and the
// cycle holds 1029983 days. The count starts at year 474 - 3 * 2820, the
// first of a cycle.
inline constexpr std::uint32_t hijri2820_cycle_days = 1029983;
inline constexpr std::uint32_t hijri2820_cycles = 3;
inline constexpr std::int32_t hijri2820_year_below_range = -6000;
inline constexpr std::int32_t hijri2820_year_above_range = 24000;

constexpr std::uint32_t hijri2820_start(std::uint32_t i) noexcept {
    return (46751u * i - 46725u) / 128u;
}

inline constexpr std::uint32_t hijri2820_offset =
    hijri2820_cycles * hijri2820_cycle_days - hijri2820_start(474) -
    static_cast<std::uint32_t>(::vesk::detail::epoch_of(Calendar::solar_hijri, 3)) - 1u;

// Year i of a cycle (474..3293) is long when floor((31 i - 5) / 128) steps.
constexpr bool hijri2820_leap_in_cycle(std::uint32_t i) noexcept {
    return (31u * i + 26u) / 128u != (31u * i - 5u) / 128u;
}

// Any 32-bit year.
constexpr bool hijri2820_leap(std::int32_t y) noexcept {
    const std::int64_t j = (std::int64_t{y} - 474) % 2820;
    return hijri2820_leap_in_cycle(static_cast<std::uint32_t>((j < 0 ? j + 2820 : j) + 474));
}

// French Republican, Romme's rule: year y is long when divisible by 4,
// except by 100, 200 and 300 of each 400 and by 4000. Years a = y - 1 are
// counted from 8000 before year 1, two 4000-year cycles of 1460969 days;
// within a cycle the years are the Gregorian computational calendar's, but
// for the leap day it leaves out, the cycle's last day there.
inline constexpr std::uint32_t romme_base = 8000;
inline constexpr std::uint32_t romme_cycle_days = 1460969;
inline constexpr std::int32_t romme_year_below_range = -7000;
inline constexpr std::int32_t romme_year_above_range = 24000;

constexpr std::uint32_t romme_years_days(std::uint32_t a) noexcept {
    return 1461u * a / 4u - a / 100u + a / 400u - a / 4000u;
}

inline constexpr std::uint32_t romme_offset =
    romme_years_days(romme_base) -
    static_cast<std::uint32_t>(::vesk::detail::epoch_of(Calendar::french, 2)) - 1u;

constexpr bool romme_leap(std::int32_t y) noexcept {
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0) && y % 4000 != 0;
}

// Bahai, western rule: year y opens on 21 March of Gregorian year y + 1843,
// 20 days after the March-based year of fast.h; its leap day is that of
// Gregorian year y + 1844.
inline constexpr std::uint32_t bahai_shift = 20;
inline constexpr std::int32_t bahai_gregorian_shift = 1843;
// Bahai years before -6600 end before first_day (24 November -4713).
inline constexpr std::int32_t bahai_year_below_range = -6600;
inline constexpr std::int32_t bahai_year_above_range = 24000;

// Any 32-bit year.
constexpr bool bahai_leap(std::int32_t y) noexcept {
    const std::int64_t g = std::int64_t{y} + bahai_gregorian_shift + 1;
    return (g % 4 == 0 && g % 100 != 0) || g % 400 == 0;
}

// Neri and Schneider's years of the Gregorian computational calendar: the
// centuries, the year of the century and the day of the year of day n of a
// count whose year 0 opens on day 0 (n < 2^30).
struct CenturyYear {
    std::uint32_t century, year_of_century, n_y;  // n_y in [0, 365]
};

constexpr CenturyYear computational_year(std::uint32_t n) noexcept {
    const std::uint32_t n1 = 4 * n + 3;
    const std::uint32_t n2 = (n1 % 146097) | 3;  // 4 * day of century + 3
    const std::uint64_t p2 = std::uint64_t{2939745} * n2;
    return CenturyYear{n1 / 146097, static_cast<std::uint32_t>(p2 >> 32),
                       static_cast<std::uint32_t>(p2) / 2939745 / 4};
}

// Whether year 100 century + of_century (of_century in [1, 100]) of a count
// that starts at a multiple of 400 is a Gregorian leap year.
constexpr bool leap_of_century(std::uint32_t century, std::uint32_t of_century) noexcept {
    return ((100 * century + of_century) & (of_century == 100 ? 15u : 3u)) == 0;
}

}  // namespace detail

// Solar Hijri by the 2820-year cycle: variant 3 of solar_hijri only.
constexpr DateResult solar_hijri_2820_to_date(Day day) noexcept {
    if (static_cast<std::uint32_t>(day) > static_cast<std::uint32_t>(last_day)) return DateResult{};
    const std::uint32_t n = static_cast<std::uint32_t>(day) + detail::hijri2820_offset;
    const std::uint32_t cycle = n / detail::hijri2820_cycle_days;
    // Days from the cycle's origin: [172759, 1202741].
    const std::uint32_t x = n - cycle * detail::hijri2820_cycle_days + detail::hijri2820_start(474);
    const std::uint32_t i = (128u * x + 46852u) / 46751u;      // [474, 3293]
    const std::uint32_t n_y = x - detail::hijri2820_start(i);  // [0, 365]
    DateResult r{Status::valid, {}, {}};
    if (n_y < 186) {
        r.date.month = static_cast<std::int32_t>(n_y / 31) + 1;
        r.date.day = static_cast<std::int32_t>(n_y % 31) + 1;
    } else {
        r.date.month = static_cast<std::int32_t>((n_y - 6) / 30) + 1;
        r.date.day = static_cast<std::int32_t>((n_y - 6) % 30) + 1;
    }
    r.date.year = static_cast<std::int32_t>(2820 * cycle + i) -
                  static_cast<std::int32_t>(2820 * detail::hijri2820_cycles);
    r.facts.leap = detail::hijri2820_leap_in_cycle(i);
    return r;
}

// Checks in order: the shape (not_representable), 30 Esfand of a common
// year (not_leap_year), a day past the month (day_beyond_month), the range.
constexpr DayResult solar_hijri_2820_to_day(Date date) noexcept {
    const std::int32_t d = date.day, m = date.month, y = date.year;
    if (d < 1 || static_cast<std::uint32_t>(m) - 1u >= 12u) return DayResult{};
    const auto before = static_cast<std::uint32_t>(m - 1);  // months before m, [0, 11]
    // A day past the 29th, the only ones that may not fit, is rare enough to
    // be asked about apart.
    if (d > 29) [[unlikely]] {
        if (d > (m <= 6 ? 31 : 30)) return DayResult{Status::day_beyond_month, 0};
        if (m == 12 && !detail::hijri2820_leap(y)) return DayResult{Status::not_leap_year, 0};
    }
    if (!detail::within(y, detail::hijri2820_year_below_range, detail::hijri2820_year_above_range))
        [[unlikely]]
        return DayResult{y < 0 ? Status::too_early : Status::too_late, 0};
    // Years from year 474 of the count's first cycle, j in [1986, 31986].
    // A cycle's 1029983 days are (2820 * 46751 + 4) / 128, so that the cycles
    // fold into S: the days before year j are
    // floor((46751 j + 4 cycle + 46751 * 474 - 46725) / 128) - S(474).
    const std::uint32_t j = static_cast<std::uint32_t>(y - 474) + 2820 * detail::hijri2820_cycles;
    const std::uint32_t cycle = (j * 11899u) >> 25;  // j / 2820, exact below 40000
    const std::uint32_t in_year =
        30u * before + (before < 6u ? before : 6u) + static_cast<std::uint32_t>(d) - 1u;
    const std::uint32_t days = (46751u * j + 4u * cycle + (46751u * 474u - 46725u)) / 128u -
                               detail::hijri2820_start(474) + in_year;
    return detail::day_of_count(days, detail::hijri2820_offset);
}

// French Republican by Romme's rule: variant 2 of french only.
constexpr DateResult french_romme_to_date(Day day) noexcept {
    if (static_cast<std::uint32_t>(day) > static_cast<std::uint32_t>(last_day)) return DateResult{};
    const std::uint32_t n = static_cast<std::uint32_t>(day) + detail::romme_offset;
    // The Gregorian computational calendar's day: one more for each 4000th
    // year, whose leap day Romme's rule leaves out.
    const std::uint32_t cycle = n / detail::romme_cycle_days;
    const detail::CenturyYear c = detail::computational_year(n + cycle);
    DateResult r{Status::valid, {}, {}};
    detail::thirty_day_months(c.n_y, r.date);
    // Year y = a + 1 on the count; the cycle's last, a multiple of 4000, is
    // common.
    const std::uint32_t of_century = c.year_of_century + 1;
    const std::uint32_t counted = 100 * c.century + of_century;
    r.date.year =
        static_cast<std::int32_t>(counted) - static_cast<std::int32_t>(detail::romme_base);
    r.facts.leap =
        detail::leap_of_century(c.century, of_century) & (counted != 4000 * cycle + 4000);
    return r;
}

// Checks in order: the shape (not_representable), the sixth complementary
// day of a common year (not_leap_year), a day past the month
// (day_beyond_month), the range.
constexpr DayResult french_romme_to_day(Date date) noexcept {
    const std::int32_t d = date.day, m = date.month, y = date.year;
    if (d < 1 || static_cast<std::uint32_t>(m) - 1u >= 13u) return DayResult{};
    if (const Status s = detail::thirteenth_month_day(d, m, [y] { return detail::romme_leap(y); });
        s != Status::valid)
        return DayResult{s, 0};
    if (!detail::within(y, detail::romme_year_below_range, detail::romme_year_above_range))
        return DayResult{y < 0 ? Status::too_early : Status::too_late, 0};
    const auto a =
        static_cast<std::uint32_t>(y - 1 + static_cast<std::int32_t>(detail::romme_base));
    return detail::day_of_count(
        detail::romme_years_days(a) + static_cast<std::uint32_t>(30 * (m - 1) + d - 1),
        detail::romme_offset);
}

// Bahai by the western rule: variant 2 of bahai only. Months 1..18 and 20
// have 19 days, Ayyam-i-Ha (19) the 4 or 5 the year leaves.
constexpr DateResult bahai_western_to_date(Day day) noexcept {
    if (static_cast<std::uint32_t>(day) > static_cast<std::uint32_t>(last_day)) return DateResult{};
    // Days from 21 March of year -4800: the Gregorian count of fast.h.
    const detail::CenturyYear c = detail::computational_year(
        static_cast<std::uint32_t>(day) - 1721120u - detail::bahai_shift + 12u * 146097u);
    const std::uint32_t of_century = c.year_of_century + 1;  // the next Gregorian year's
    const bool leap = detail::leap_of_century(c.century, of_century);
    const std::uint32_t n_y = c.n_y;
    DateResult r{Status::valid, {}, {}};
    if (n_y < 342) {
        r.date.month = static_cast<std::int32_t>(n_y / 19) + 1;
        r.date.day = static_cast<std::int32_t>(n_y % 19) + 1;
    } else {
        const std::uint32_t tail = n_y - 342, ayyam = 4u + leap;  // tail in [0, 23]
        const bool ha = tail < ayyam;
        r.date.month = ha ? 19 : 20;
        r.date.day = static_cast<std::int32_t>(ha ? tail : tail - ayyam) + 1;
    }
    r.date.year = static_cast<std::int32_t>(100 * c.century + c.year_of_century) - 4800 -
                  detail::bahai_gregorian_shift;
    r.facts.leap = leap;
    return r;
}

// Checks in order: the shape (not_representable), the fifth day of
// Ayyam-i-Ha in a common year (not_leap_year), a day past the month
// (day_beyond_month), the range.
constexpr DayResult bahai_western_to_day(Date date) noexcept {
    const std::int32_t d = date.day, m = date.month, y = date.year;
    if (d < 1 || static_cast<std::uint32_t>(m) - 1u >= 20u) return DayResult{};
    if (d > (m == 19 ? 4 : 19)) [[unlikely]] {
        if (m != 19 || d > 5) return DayResult{Status::day_beyond_month, 0};
        if (!detail::bahai_leap(y)) return DayResult{Status::not_leap_year, 0};
    }
    if (!detail::within(y, detail::bahai_year_below_range, detail::bahai_year_above_range))
        [[unlikely]]
        return DayResult{y < 0 ? Status::too_early : Status::too_late, 0};
    // Years from -4800 opening on 1 March, whose day 20 is 21 March: day d of
    // month m is their day 19 m + d. `Ala' is counted back from the next
    // year's 21 March, so that its days do not depend on the leap day: day d
    // of the next year.
    const bool ala = m == 20;
    const auto years = static_cast<std::uint32_t>(y + detail::bahai_gregorian_shift + 4800 + ala);
    const std::uint32_t century = years / 100;
    const std::uint32_t in_year =
        19u * static_cast<std::uint32_t>(m) + static_cast<std::uint32_t>(d) - 380u * ala;
    return detail::day_of_count(1461 * years / 4 - century + century / 4 + in_year, 32044u);
}

}  // namespace fast
}  // namespace v1
}  // namespace vesk
