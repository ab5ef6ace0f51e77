// The published algorithms VESK's conversions are measured beside, in our own
// transcription: Neri and Schneider's Euclidean affine functions (2022) and
// Hinnant's chrono-compatible algorithms, both on days from 1970-01-01.
#pragma once

#include <cstdint>

#include "vesk/types.h"

namespace vesk::peers {

struct Ymd {
    std::int32_t year;
    std::uint32_t month, day;
};

constexpr std::int32_t UnixEpochJd = 2440588;

// Neri and Schneider, 32-bit, with their shift s = 82 (years -32800 on).
namespace neri {
constexpr std::uint32_t s = 82;
constexpr std::uint32_t K = 719468 + 146097 * s;
constexpr std::uint32_t L = 400 * s;

constexpr Ymd to_date(std::int32_t n) {
    const std::uint32_t n_u = static_cast<std::uint32_t>(n) + K;
    const std::uint32_t n1 = 4 * n_u + 3;
    const std::uint32_t c = n1 / 146097;
    const std::uint32_t n_c = n1 % 146097 / 4;
    const std::uint32_t n2 = 4 * n_c + 3;
    const std::uint64_t p2 = std::uint64_t{2939745} * n2;
    const auto z = static_cast<std::uint32_t>(p2 / 4294967296);
    const std::uint32_t n_y = static_cast<std::uint32_t>(p2 % 4294967296) / 2939745 / 4;
    const std::uint32_t y = 100 * c + z;
    const std::uint32_t n3 = 2141 * n_y + 197913;
    const std::uint32_t m = n3 / 65536;
    const std::uint32_t d = n3 % 65536 / 2141;
    const std::uint32_t j = n_y >= 306;
    return {static_cast<std::int32_t>(y - L + j), j ? m - 12 : m, d + 1};
}

constexpr bool is_leap(std::int32_t y) {
    return (y % 100 != 0) ? y % 4 == 0 : y % 16 == 0;
}

constexpr std::uint32_t last_day(std::int32_t y, std::uint32_t m) {
    return m != 2 ? ((m ^ (m >> 3)) & 1) | 30 : is_leap(y) ? 29 : 28;
}

constexpr std::int32_t to_days(std::int32_t year, std::uint32_t month, std::uint32_t day) {
    const std::uint32_t j = month <= 2;
    const std::uint32_t y = static_cast<std::uint32_t>(year) + L - j;
    const std::uint32_t m = j ? month + 12 : month;
    const std::uint32_t d = day - 1;
    const std::uint32_t c = y / 100;
    const std::uint32_t y_star = 1461 * y / 4 - c + c / 4;
    const std::uint32_t m_star = (979 * m - 2919) / 32;
    const std::uint32_t n = y_star + m_star + d;
    return static_cast<std::int32_t>(n - K);
}

// The same with the date check a caller of untrusted dates needs.
constexpr bool to_days_checked(std::int32_t year, std::uint32_t month, std::uint32_t day,
                               std::int32_t& out) {
    if (month - 1 >= 12 || day - 1 >= last_day(year, month)) return false;
    out = to_days(year, month, day);
    return true;
}

// The Julian calendar in the same shape (4-year cycles, no centuries).
constexpr std::uint32_t JK = 719470 + 1461 * 1200;  // 1 March -4800 Julian, from 1970-01-01
constexpr std::uint32_t JL = 4800;

constexpr Ymd julian_to_date(std::int32_t n) {
    const std::uint32_t n1 = 4 * (static_cast<std::uint32_t>(n) + JK) + 3;
    const std::uint32_t y = n1 / 1461;
    const std::uint32_t n_y = n1 % 1461 / 4;
    const std::uint32_t n3 = 2141 * n_y + 197913;
    const std::uint32_t m = n3 / 65536;
    const std::uint32_t d = n3 % 65536 / 2141;
    const std::uint32_t j = n_y >= 306;
    return {static_cast<std::int32_t>(y - JL + j), j ? m - 12 : m, d + 1};
}

constexpr bool julian_to_days_checked(std::int32_t year, std::uint32_t month, std::uint32_t day,
                                      std::int32_t& out) {
    const std::uint32_t length =
        month != 2 ? ((month ^ (month >> 3)) & 1) | 30 : (year % 4 == 0 ? 29 : 28);
    if (month - 1 >= 12 || day - 1 >= length) return false;
    const std::uint32_t j = month <= 2;
    const std::uint32_t y = static_cast<std::uint32_t>(year) + JL - j;
    const std::uint32_t m = j ? month + 12 : month;
    out = static_cast<std::int32_t>(1461 * y / 4 + (979 * m - 2919) / 32 + day - 1 - JK);
    return true;
}
}  // namespace neri

// Neri and Schneider doing the work VESK's conversions do: the range check,
// the leap test and the statuses, into the same result types. The fair peer
// of a function that returns more than a date.
namespace same_work {

constexpr std::uint32_t month_length(std::uint32_t m, bool leap) {
    return m != 2 ? ((m ^ (m >> 3)) & 1) | 30 : leap ? 29 : 28;
}

// The statuses of a day that does not fit its month, in VESK's order.
constexpr Status misfit(std::int32_t d, std::int32_t m) {
    return d < 1                 ? Status::not_representable
           : (m == 2 && d == 29) ? Status::not_leap_year
                                 : Status::day_beyond_month;
}

constexpr DayResult in_range(std::int32_t jd) {
    if (static_cast<std::uint32_t>(jd) > static_cast<std::uint32_t>(last_day))
        return DayResult{jd < 0 ? Status::too_early : Status::too_late, 0};
    return DayResult{Status::valid, jd};
}

constexpr DateResult gregorian_to_date(Day jd) {
    if (static_cast<std::uint32_t>(jd) > static_cast<std::uint32_t>(last_day)) return DateResult{};
    const Ymd p = neri::to_date(jd - UnixEpochJd);
    return DateResult{
        Status::valid,
        Date{static_cast<std::int32_t>(p.day), static_cast<std::int32_t>(p.month), p.year},
        YearFacts{neri::is_leap(p.year), 0, 0}};
}

constexpr DateResult julian_to_date(Day jd) {
    if (static_cast<std::uint32_t>(jd) > static_cast<std::uint32_t>(last_day)) return DateResult{};
    const Ymd p = neri::julian_to_date(jd - UnixEpochJd);
    return DateResult{
        Status::valid,
        Date{static_cast<std::int32_t>(p.day), static_cast<std::int32_t>(p.month), p.year},
        YearFacts{(static_cast<std::uint32_t>(p.year) & 3u) == 0, 0, 0}};
}

// Years beyond which every date is outside the range, as in VESK, so that
// the arithmetic stays within 32 bits.
constexpr bool year_in_clamp(std::int32_t y) {
    return y >= -4750 && y <= 24000;
}

constexpr DayResult gregorian_to_day(Date date) {
    const std::int32_t d = date.day, m = date.month, y = date.year;
    if (static_cast<std::uint32_t>(m) - 1 >= 12) return DayResult{};
    if (static_cast<std::uint32_t>(d) - 1 >=
        month_length(static_cast<std::uint32_t>(m), neri::is_leap(y)))
        return DayResult{misfit(d, m), 0};
    if (!year_in_clamp(y)) return DayResult{y < 0 ? Status::too_early : Status::too_late, 0};
    return in_range(neri::to_days(y, static_cast<std::uint32_t>(m), static_cast<std::uint32_t>(d)) +
                    UnixEpochJd);
}

constexpr DayResult julian_to_day(Date date) {
    const std::int32_t d = date.day, m = date.month, y = date.year;
    if (static_cast<std::uint32_t>(m) - 1 >= 12) return DayResult{};
    if (static_cast<std::uint32_t>(d) - 1 >=
        month_length(static_cast<std::uint32_t>(m), (static_cast<std::uint32_t>(y) & 3u) == 0))
        return DayResult{misfit(d, m), 0};
    if (!year_in_clamp(y)) return DayResult{y < 0 ? Status::too_early : Status::too_late, 0};
    const auto um = static_cast<std::uint32_t>(m);
    const std::uint32_t j = um <= 2;
    const std::uint32_t years = static_cast<std::uint32_t>(y) + neri::JL - j;
    const std::uint32_t shifted = j ? um + 12 : um;
    return in_range(static_cast<std::int32_t>(1461 * years / 4 + (979 * shifted - 2919) / 32 +
                                              static_cast<std::uint32_t>(d) - 1 - neri::JK) +
                    UnixEpochJd);
}

}  // namespace same_work

// Hinnant, "chrono-Compatible Low-Level Date Algorithms".
namespace hinnant {
constexpr std::int32_t days_from_civil(std::int32_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int32_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);                 // [0, 399]
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;            // [0, 146096]
    return era * 146097 + static_cast<std::int32_t>(doe) - 719468;
}

constexpr Ymd civil_from_days(std::int32_t z) {
    z += 719468;
    const std::int32_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);                    // [0, 146096]
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const std::int32_t y = static_cast<std::int32_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);  // [0, 365]
    const unsigned mp = (5 * doy + 2) / 153;                       // [0, 11]
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;               // [1, 31]
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;                  // [1, 12]
    return {y + (m <= 2), m, d};
}
}  // namespace hinnant

}  // namespace vesk::peers
