// The published algorithms VESK's conversions are measured beside, in our own
// transcription: Neri and Schneider's Euclidean affine functions (2022) and
// Hinnant's chrono-compatible algorithms, both on days from 1970-01-01.
#pragma once

#include <cstdint>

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
