// Inline conversions of the Gregorian, Julian, Byzantine and tabular Islamic
// calendars (and, in vesk/fast_egyptian.h, of the Egyptian-year ones), in
// namespace vesk::fast: one function per calendar, for callers that know the
// calendar at compile time and so need no dispatch on the variant. They are
// the library's own: the generic to_date / to_day of vesk/vesk.h give the same
// results (statuses included) through them.
//
// The day to date algorithms are Euclidean affine functions after Neri and
// Schneider (2022): a year count from a shifted origin that keeps every
// quantity unsigned and 32 bits wide, then the month from the day of a year
// that begins on 1 March. Years are clamped once at the door: outside the
// clamp a valid date lies wholly before first_day or after last_day.
#pragma once

#include <cstdint>

#include "vesk/detail/calendar_table.h"
#include "vesk/fast_detail.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {
namespace fast {

namespace detail {

// Years beyond which every date lies outside first_day..last_day, so that
// the range alone refuses them: day 0 falls in the Julian and Gregorian
// years -4713/-4712 and in AH -5498; day 9999999 in 22666 and AH 22722.
inline constexpr std::int32_t year_below_range = -4750;
inline constexpr std::int32_t islamic_year_below_range = -5600;
inline constexpr std::int32_t year_above_range = 24000;

// Day of the year from 1 March (0..365) to month 1..12 and day 1..31.
constexpr void march_day(std::uint32_t n_y, std::int32_t& month, std::int32_t& day,
                         bool& january_or_february) noexcept {
    const std::uint32_t n3 = 2141 * n_y + 197913;               // n_y in [0, 365]
    const auto m = static_cast<std::int32_t>(n3 >> 16);         // [3, 14]
    day = static_cast<std::int32_t>((n3 & 0xFFFF) / 2141) + 1;  // [1, 31]
    january_or_february = n_y >= 306;
    month = january_or_february ? m - 12 : m;
}

// Days before month m (1..12) of a year that begins on 1 March, as counted
// from 1 March: 0 for March.
constexpr std::uint32_t days_before_march_month(std::uint32_t m_shifted) noexcept {
    return (979 * m_shifted - 2919) / 32;  // m_shifted in [3, 14]
}

// Julian reckoning: the years from 1 March -4800 of a day of the range and
// its day of that March-based year (0..365).
constexpr void julian_march_year(Day day, std::uint32_t& years, std::uint32_t& n_y) noexcept {
    // 1200 four-year cycles before year 0.
    const std::uint32_t n1 = 4 * (static_cast<std::uint32_t>(day) - 1721118u + 1200u * 1461u) + 3;
    years = n1 / 1461;
    n_y = (n1 % 1461) / 4;
}

// Julian reckoning: the day of day d of month m_shifted (3..14 from March)
// of the March-based year `years` from -4800, with the status of the range.
constexpr DayResult julian_march_day(std::uint32_t years, std::uint32_t m_shifted,
                                     std::int32_t d) noexcept {
    // The count's day 32082 is first_day.
    return day_of_count(
        1461 * years / 4 + days_before_march_month(m_shifted) + static_cast<std::uint32_t>(d) - 1,
        32082u);
}

constexpr bool gregorian_leap(std::int32_t y) noexcept {
    // y % 100 != 0 ? y % 4 == 0 : y % 400 == 0, with y % 400 == 0 read as
    // y % 16 == 0 once y is a multiple of 100.
    return (y % 100 != 0) ? (y % 4 == 0) : (y % 16 == 0);
}

// Whether day d fits month m (1..12, from January) of a year with the
// Julian months: valid, or the status of the misfit (a day below 1
// not_representable, 29 February of a common year not_leap_year, else
// day_beyond_month). One unsigned test keeps both ends out; leap() is asked
// only in February, so that the dearer Gregorian rule is paid there alone.
template <class Leap>
constexpr Status julian_month_fit(std::int32_t d, std::int32_t m, Leap leap) noexcept {
    const bool fits = m == 2 ? static_cast<std::uint32_t>(d) - 1u < 28u || (d == 29 && leap())
                             : static_cast<std::uint32_t>(d) - 1u <
                                   (30u | static_cast<std::uint32_t>(m ^ (m >> 3)));
    if (fits) return Status::valid;
    return d < 1                 ? Status::not_representable
           : (m == 2 && d == 29) ? Status::not_leap_year
                                 : Status::day_beyond_month;
}

}  // namespace detail

// Gregorian (proleptic, astronomical years).
// to_date: valid for first_day..last_day, else not_representable.
constexpr DateResult gregorian_to_date(Day day) noexcept {
    if (static_cast<std::uint32_t>(day) > static_cast<std::uint32_t>(last_day)) return DateResult{};
    // Days from 1 March of year -4800 (twelve 400-year eras before year 0).
    const std::uint32_t n_u = static_cast<std::uint32_t>(day) - 1721120u + 12u * 146097u;
    const std::uint32_t n1 = 4 * n_u + 3;        // < 2^27
    const std::uint32_t century = n1 / 146097;   // centuries from -4800
    const std::uint32_t n2 = (n1 % 146097) | 3;  // 4 * day of century + 3
    const std::uint64_t p2 = std::uint64_t{2939745} * n2;
    const auto year_of_century = static_cast<std::uint32_t>(p2 >> 32);       // [0, 99]
    const std::uint32_t n_y = static_cast<std::uint32_t>(p2) / 2939745 / 4;  // [0, 365]
    bool jan_feb = false;
    Date date;
    detail::march_day(n_y, date.month, date.day, jan_feb);
    // The year from -4800 (a multiple of 400, so it keeps the leap rule) is a
    // multiple of 100 exactly when its year of the century is 0 or 100.
    const std::uint32_t of_century = year_of_century + jan_feb;  // [0, 100]
    const std::uint32_t shifted = 100 * century + of_century;
    const bool leap = (shifted & (of_century - 1u >= 99u ? 15u : 3u)) == 0;
    date.year = static_cast<std::int32_t>(shifted) - 4800;
    return DateResult{Status::valid, date, YearFacts{leap, 0}};
}

// to_day: checks in order: month or day outside its shape (not_representable),
// 29 February of a common year (not_leap_year), a day past the month
// (day_beyond_month), then the range. Any 32-bit values.
constexpr DayResult gregorian_to_day(Date date) noexcept {
    const std::int32_t d = date.day, m = date.month, y = date.year;
    if (static_cast<std::uint32_t>(m) - 1u >= 12u) return DayResult{};
    const Status fit = detail::julian_month_fit(d, m, [y] { return detail::gregorian_leap(y); });
    if (fit != Status::valid) return DayResult{fit, 0};
    if (!detail::within(y, detail::year_below_range, detail::year_above_range))
        return DayResult{y < 0 ? Status::too_early : Status::too_late, 0};
    const bool jan_feb = m <= 2;
    const auto y_shifted = static_cast<std::uint32_t>(y + 4800 - jan_feb);  // [49, 28800]
    const auto m_shifted = static_cast<std::uint32_t>(jan_feb ? m + 12 : m);
    const std::uint32_t century = y_shifted / 100;
    const std::uint32_t days = 1461 * y_shifted / 4 - century + century / 4 +
                               detail::days_before_march_month(m_shifted) +
                               static_cast<std::uint32_t>(d) - 1;
    return detail::day_of_count(days, 32044u);  // the count's day 32044 is first_day
}

// Julian (proleptic). variant 1: Anno Domini; variant 2: the Spanish era,
// year n being year n - 38 AD (the same leap days). Other variants:
// not_representable.
constexpr DateResult julian_to_date(int variant, Day day) noexcept {
    if (static_cast<std::uint32_t>(day) > static_cast<std::uint32_t>(last_day) ||
        (variant != 1 && variant != 2))
        return DateResult{};
    std::uint32_t years = 0, n_y = 0;
    detail::julian_march_year(day, years, n_y);
    bool jan_feb = false;
    Date date;
    detail::march_day(n_y, date.month, date.day, jan_feb);
    const std::uint32_t shifted = years + jan_feb;  // -4800 is a leap year
    date.year = static_cast<std::int32_t>(shifted) - (variant == 2 ? 4800 - 38 : 4800);
    return DateResult{Status::valid, date, YearFacts{(shifted & 3u) == 0, 0}};
}

constexpr DayResult julian_to_day(int variant, Date date) noexcept {
    const std::int32_t d = date.day, m = date.month;
    if ((variant != 1 && variant != 2) || static_cast<std::uint32_t>(m) - 1u >= 12u)
        return DayResult{};
    // The Spanish era's year n is n - 38 AD, with the same leap days; the
    // year AD wraps around for the years past the 32-bit limits, which the
    // clamp below refuses by the sign of the year given.
    const auto ad = static_cast<std::int32_t>(static_cast<std::uint32_t>(date.year) -
                                              (variant == 2 ? 38u : 0u));
    const Status fit =
        detail::julian_month_fit(d, m, [ad] { return (static_cast<std::uint32_t>(ad) & 3u) == 0; });
    if (fit != Status::valid) return DayResult{fit, 0};
    if (!detail::within(ad, detail::year_below_range, detail::year_above_range))
        return DayResult{date.year < 0 ? Status::too_early : Status::too_late, 0};
    const bool jan_feb = m <= 2;
    return detail::julian_march_day(static_cast<std::uint32_t>(ad + 4800 - jan_feb),
                                    static_cast<std::uint32_t>(jan_feb ? m + 12 : m), d);
}

// Byzantine: the Julian months from the era of Alexander (year 1 opens in
// 312 BC), the year opening on 1 October (variant 1, Tishrin I) or
// 1 September (variant 2, Aylul). Positions 1..12 from the opening month;
// Shubat (February, position 5 or 6) has the leap day in the years y with
// y + 1 divisible by 4. Other variants: not_representable.
namespace detail {

// The March-based month (3..14) from which the year counts one more.
constexpr std::uint32_t byzantine_opening(int variant) noexcept {
    // A select, not a load from the table's rows: the table fixes which
    // variant opens in September.
    static_assert(::vesk::detail::row_of(Calendar::byzantine, 1).order ==
                      ::vesk::detail::MonthOrder::plain &&
                  ::vesk::detail::row_of(Calendar::byzantine, 2).order ==
                      ::vesk::detail::MonthOrder::september_first);
    return variant == 1 ? 10 : 9;
}

// Byzantine year y opens in Julian year y - 312, so that its months from
// January on lie in Julian year y - byzantine_year_shift.
inline constexpr std::int32_t byzantine_year_shift = 311;

}  // namespace detail

constexpr DateResult byzantine_to_date(int variant, Day day) noexcept {
    if (static_cast<std::uint32_t>(day) > static_cast<std::uint32_t>(last_day) ||
        (variant != 1 && variant != 2))
        return DateResult{};
    std::uint32_t years = 0, n_y = 0;
    detail::julian_march_year(day, years, n_y);
    const std::uint32_t n3 = 2141 * n_y + 197913;
    const std::uint32_t m = n3 >> 16;  // [3, 14] from March
    const std::uint32_t opening = detail::byzantine_opening(variant);
    const bool next_year = m >= opening;
    const auto year =
        static_cast<std::int32_t>(years + next_year) - 4800 + detail::byzantine_year_shift;
    Date date;
    date.day = static_cast<std::int32_t>((n3 & 0xFFFF) / 2141) + 1;
    date.month = static_cast<std::int32_t>(next_year ? m - opening + 1 : m + 13 - opening);
    date.year = year;
    return DateResult{Status::valid, date,
                      YearFacts{((static_cast<std::uint32_t>(year) + 1u) & 3u) == 0, 0}};
}

// Checks in order: the shape (not_representable), 29 Shubat of a common
// year (not_leap_year), a day past the month (day_beyond_month), the range.
constexpr DayResult byzantine_to_day(int variant, Date date) noexcept {
    const std::int32_t d = date.day, p = date.month, y = date.year;
    if ((variant != 1 && variant != 2) || static_cast<std::uint32_t>(p) - 1u >= 12u)
        return DayResult{};
    const std::uint32_t opening = detail::byzantine_opening(variant);
    // March-based month (3..14) of the position; 14 is Shubat.
    const std::uint32_t m = static_cast<std::uint32_t>(p) + opening - 1u;
    const bool previous_year = m <= 14;  // the opening months lie in Julian year y - 313
    const std::uint32_t m_shifted = previous_year ? m : m - 12;
    const auto january_based =
        static_cast<std::int32_t>(m_shifted > 12 ? m_shifted - 12 : m_shifted);
    const Status fit = detail::julian_month_fit(
        d, january_based, [y] { return ((static_cast<std::uint32_t>(y) + 1u) & 3u) == 0; });
    if (fit != Status::valid) return DayResult{fit, 0};
    if (!detail::within(y, detail::year_below_range + detail::byzantine_year_shift,
                        detail::year_above_range + detail::byzantine_year_shift))
        return DayResult{y < 0 ? Status::too_early : Status::too_late, 0};
    const auto years = static_cast<std::uint32_t>(y - detail::byzantine_year_shift + 4800) -
                       (previous_year ? 1u : 0u);
    return detail::julian_march_day(years, m_shifted, d);
}

// Tabular Islamic: 30-year cycles of 10631 days. Variants 1 and 2 count from
// the astronomical epoch (1 Muharram 1 = day 1948439), 3 and 4 from the civil
// one (day 1948440); 1 and 3 put the leap year of the cycle's 16th year, 2
// and 4 of its 15th. Other variants: not_representable.
namespace detail {

constexpr std::int32_t islamic_epoch(int variant) noexcept {
    // The day before 1 Muharram 1, from the table; a select, as variants 1
    // and 2 share one epoch and 3 and 4 the other.
    constexpr std::int32_t astronomical = ::vesk::detail::epoch_of(Calendar::islamic, 1);
    constexpr std::int32_t civil = ::vesk::detail::epoch_of(Calendar::islamic, 3);
    static_assert(::vesk::detail::epoch_of(Calendar::islamic, 2) == astronomical &&
                  ::vesk::detail::epoch_of(Calendar::islamic, 4) == civil);
    return variant <= 2 ? astronomical : civil;
}

// Leap years among cycle years 1..r (r in [0, 29]): floor((11 r + c) / 30)
// with c = 14 (16th-year scheme) or 15 (15th-year scheme).
constexpr std::int32_t islamic_leaps_through(std::int32_t r, bool scheme16) noexcept {
    return (11 * r + (scheme16 ? 14 : 15)) / 30;
}

// Days of the years before year index y (from a cycle's start), y < 2^18:
// 354 y plus the leap years among them.
constexpr std::uint32_t islamic_days_before(std::uint32_t y, bool scheme16) noexcept {
    return (10631 * y + (scheme16 ? 14u : 15u)) / 30;
}

// Bit k: year k + 1 of the cycle is leap.
constexpr std::uint32_t make_islamic_leap_mask(bool scheme16) noexcept {
    std::uint32_t mask = 0;
    for (std::int32_t r = 1; r <= 30; ++r)
        if (islamic_leaps_through(r, scheme16) != islamic_leaps_through(r - 1, scheme16))
            mask |= 1u << (r - 1);
    return mask;
}
inline constexpr std::uint32_t islamic_leap_mask_16 = make_islamic_leap_mask(true);
inline constexpr std::uint32_t islamic_leap_mask_15 = make_islamic_leap_mask(false);

constexpr std::uint32_t islamic_leap_mask(bool scheme16) noexcept {
    return scheme16 ? islamic_leap_mask_16 : islamic_leap_mask_15;
}

}  // namespace detail

constexpr DateResult islamic_to_date(int variant, Day day) noexcept {
    if (static_cast<std::uint32_t>(day) > static_cast<std::uint32_t>(last_day) || variant < 1 ||
        variant > 4)
        return DateResult{};
    const bool scheme16 = variant == 1 || variant == 3;
    // Days from 1 Muharram of year -8999 (300 cycles before year 1), from 0.
    const auto n = static_cast<std::uint32_t>(day - detail::islamic_epoch(variant) - 1 +
                                              300 * 10631);  // < 2^24
    // Years before: the largest count whose days, floor((10631 y + c) / 30),
    // do not pass n.
    const std::uint32_t years = (30 * n + (scheme16 ? 15u : 14u)) / 10631;
    const std::uint32_t before = detail::islamic_days_before(years, scheme16);
    const std::uint32_t n0 = n - before;     // [0, 354]
    const std::uint32_t m0 = (2 * n0) / 59;  // [0, 12]
    const std::uint32_t month = m0 < 12 ? m0 + 1 : 12;
    const Date date{static_cast<std::int32_t>(n0 - 29 * (month - 1) - month / 2) + 1,
                    static_cast<std::int32_t>(month), static_cast<std::int32_t>(years) - 8999};
    const bool leap = detail::islamic_days_before(years + 1, scheme16) - before == 355;
    return DateResult{Status::valid, date, YearFacts{leap, 0}};
}

constexpr DayResult islamic_to_day(int variant, Date date) noexcept {
    const std::int32_t d = date.day, m = date.month, y = date.year;
    if (static_cast<unsigned>(variant - 1) >= 4u || static_cast<std::uint32_t>(m) - 1u >= 12u)
        return DayResult{};
    const bool scheme16 = variant == 1 || variant == 3;
    // Odd months have 30 days, even ones 29; only Dhu'l-hijja needs the leap
    // rule, by the cycle year from 0, taken by floor for every 32-bit year.
    if (static_cast<std::uint32_t>(d) - 1u >= 29u + static_cast<std::uint32_t>(m & 1)) {
        if (d < 1) return DayResult{};
        if (m != 12 || d > 30) return DayResult{Status::day_beyond_month, 0};
        const std::int64_t before = std::int64_t{y} - 1;
        const auto place = static_cast<std::int32_t>(((before % 30) + 30) % 30);  // [0, 29]
        if (((detail::islamic_leap_mask(scheme16) >> place) & 1u) == 0)
            return DayResult{Status::not_leap_year, 0};
    }
    if (!detail::within(y, detail::islamic_year_below_range, detail::year_above_range))
        return DayResult{y < 0 ? Status::too_early : Status::too_late, 0};
    const auto shifted = static_cast<std::uint32_t>(y - 1 + 9000);  // years from -8999
    const std::uint32_t days = detail::islamic_days_before(shifted, scheme16) +
                               static_cast<std::uint32_t>(29 * (m - 1) + m / 2 + d);
    // days from the day before 1 Muharram -8999; that day is epoch - 300 cycles.
    const std::uint32_t offset =
        300u * 10631u - static_cast<std::uint32_t>(detail::islamic_epoch(variant));
    return detail::day_of_count(days, offset);
}

}  // namespace fast
}  // namespace v1
}  // namespace vesk

#include "vesk/fast_calendars.h"
#include "vesk/fast_egyptian.h"
#include "vesk/fast_variant.h"
