// The tabled Uighur years of both variants: where each year begins, which
// of its months have 30 days and where its leap month lies, for every year
// from UighurTableFirstYear to UighurTableLastYear. A year is one entry of 24
// bits, four characters of text:
//   bits 0..12   bit i - 1 set: position i has 30 days, else 29
//   bits 13..16  the leap month's position, 1 to 13; 14 in a year of 12 months
//   bits 17..22  the first day less uighurTermDay, plus 32
#pragma once

#include <cstddef>
#include <cstdint>

#include "astro/bit_count.h"
#include "astro/table_text.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {

// The years whose dates the date entry and the jumps can reach.
constexpr std::int32_t UighurTableFirstYear = -10000;
constexpr std::int32_t UighurTableLastYear = 30000;
constexpr std::int32_t UighurTableYears = UighurTableLastYear - UighurTableFirstYear + 1;
constexpr std::int32_t UighurCharsPerYear = 4;
constexpr std::size_t UighurTextLength = std::size_t{UighurTableYears} * UighurCharsPerYear;

constexpr std::int16_t NoLeapMonth = 14;

struct UighurYearShape {
    Day firstDay = 0;              // the day month position 1 begins
    std::uint16_t longMonths = 0;  // bit i - 1: position i has 30 days
    std::int16_t leapPosition = NoLeapMonth;

    constexpr std::int32_t months() const { return leapPosition == NoLeapMonth ? 12 : 13; }
    constexpr std::int32_t length(std::int32_t position) const {
        return 29 + ((longMonths >> (position - 1)) & 1);
    }
    // The first day of a position from 1 to months() + 1 (the next year's first day).
    constexpr Day start(std::int32_t position) const {
        const unsigned before = longMonths & ((1u << (position - 1)) - 1);
        return firstDay + 29 * (position - 1) + countBits(before);
    }

    friend bool operator==(const UighurYearShape&, const UighurYearShape&) = default;
};

// A day within 31 days of the first day of every year of the table: that of
// the principal term, floor(Y * 365.2436 - 283.0128) for the absolute year Y
// (the calendar year + 5976), in integers.
constexpr std::int64_t uighurTermDay(std::int32_t year) {
    const std::int64_t tenThousandths = (std::int64_t{year} + 5976) * 3652436 - 2830128;
    const std::int64_t q = tenThousandths / 10000;
    return tenThousandths % 10000 < 0 ? q - 1 : q;
}

constexpr std::int64_t UighurOffsetBias = 32;

// Whether the shape of a year fits an entry (the generator checks each).
constexpr bool fitsUighurEntry(const UighurYearShape& u, std::int32_t year) {
    const std::int64_t offset = u.firstDay - uighurTermDay(year) + UighurOffsetBias;
    const bool leapOk =
        u.leapPosition == NoLeapMonth || (u.leapPosition >= 1 && u.leapPosition <= 13);
    const unsigned used = u.months() == 12 ? 0xfffu : 0x1fffu;
    return offset >= 0 && offset < 64 && leapOk && (u.longMonths & ~used) == 0;
}

constexpr std::uint32_t packUighurYear(const UighurYearShape& u, std::int32_t year) {
    const auto offset =
        static_cast<std::uint32_t>(u.firstDay - uighurTermDay(year) + UighurOffsetBias);
    return u.longMonths | static_cast<std::uint32_t>(u.leapPosition) << 13 | offset << 17;
}

constexpr UighurYearShape unpackUighurYear(std::uint32_t entry, std::int32_t year) {
    UighurYearShape u;
    u.longMonths = static_cast<std::uint16_t>(entry & 0x1fffu);
    u.leapPosition = static_cast<std::int16_t>((entry >> 13) & 0xfu);
    u.firstDay = static_cast<Day>(uighurTermDay(year) + ((entry >> 17) & 0x3fu) - UighurOffsetBias);
    return u;
}

// Index 0 holds variant 1; each text has UighurTextLength characters, the
// entry's highest six bits first (astro/tables/uighur_years.cpp, generated).
extern const char* const UighurYearTexts[2];

// The month number that position i carries in a year with its leap month at
// position leap, and back.
constexpr std::int32_t uighurMonthAt(std::int32_t i, std::int32_t leap) {
    if (i < leap) return i;
    if (i == leap) return 13;
    return i - 1;
}

constexpr std::int32_t uighurPositionOf(std::int32_t month, std::int32_t leap) {
    if (month == 13) return leap;
    return month < leap ? month : month + 1;
}

constexpr bool inUighurTable(std::int32_t year) {
    return year >= UighurTableFirstYear && year <= UighurTableLastYear;
}

// A tabled year (inUighurTable) of variant 1 or 2.
inline UighurYearShape tabledUighurYear(int variant, std::int32_t year) {
    const char* c = UighurYearTexts[variant - 1] +
                    std::size_t(year - UighurTableFirstYear) * UighurCharsPerYear;
    constexpr int Bits = table_text::BitsPerChar;
    const std::uint32_t entry = table_text::decode(c[0]) << 3 * Bits |
                                table_text::decode(c[1]) << 2 * Bits |
                                table_text::decode(c[2]) << Bits | table_text::decode(c[3]);
    return unpackUighurYear(entry, year);
}

}  // namespace v1
}  // namespace vesk
