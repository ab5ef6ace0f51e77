// The tabled Maliki years of the four variants: the base of every year from
// MalikiTableFirstYear to MalikiTableLastYear + 1, as one base per block of
// sixty years and a bit per year that has 366 days.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "astro/bit_count.h"
#include "astro/table_text.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {

// The years whose dates the conversions take (they refuse all others).
constexpr std::int32_t MalikiTableFirstYear = -50000;
constexpr std::int32_t MalikiTableLastYear = 50000;
constexpr std::int32_t MalikiTableYears = MalikiTableLastYear - MalikiTableFirstYear + 1;

constexpr std::int32_t MalikiYearsPerBlock = 60;  // ten characters of text
constexpr std::int32_t MalikiCharsPerBlock = MalikiYearsPerBlock / table_text::BitsPerChar;
// One more year than the leap bits: the base of the year after the last.
constexpr std::int32_t MalikiTableBlocks = MalikiTableYears / MalikiYearsPerBlock + 1;
constexpr std::size_t MalikiTextLength = MalikiTableBlocks * MalikiCharsPerBlock;

struct MalikiYearTable {
    // Per block of sixty years: the base of its first year, and bit k set
    // when its year k has 366 days.
    std::array<Day, MalikiTableBlocks> firstBases{};
    std::array<std::uint64_t, MalikiTableBlocks> leapYears{};
    Day yearOneBase = 0;  // where the conversions begin their search

    // i is the year less MalikiTableFirstYear, from 0 to MalikiTableYears.
    constexpr Day base(std::int32_t i) const {
        const auto at = static_cast<std::uint32_t>(i);
        const std::uint32_t b = at / MalikiYearsPerBlock;
        const std::uint32_t k = at % MalikiYearsPerBlock;
        const std::uint64_t before = leapYears[b] & ((std::uint64_t{1} << k) - 1);
        return firstBases[b] + 365 * static_cast<Day>(k) + countBits(before);
    }

    // i from 0 to MalikiTableYears - 1.
    constexpr bool isLeap(std::int32_t i) const {
        const auto at = static_cast<std::uint32_t>(i);
        return (leapYears[at / MalikiYearsPerBlock] >> (at % MalikiYearsPerBlock)) & 1u;
    }
};

// A table from the base of its first year and the text of its leap bits,
// six years a character, the first year in the lowest bit.
template <std::size_t N>
constexpr MalikiYearTable decodeMalikiYears(Day firstBase, const char (&text)[N]) {
    static_assert(N == MalikiTextLength + 1, "one character for every six years");
    MalikiYearTable table;
    Day base = firstBase;
    for (std::size_t b = 0; b < MalikiTableBlocks; ++b) {
        std::uint64_t bits = 0;
        for (std::size_t c = 0; c < MalikiCharsPerBlock; ++c) {
            const std::uint64_t six = table_text::decode(text[b * MalikiCharsPerBlock + c]);
            bits |= six << (c * table_text::BitsPerChar);
        }
        table.firstBases[b] = base;
        table.leapYears[b] = bits;
        base += 365 * MalikiYearsPerBlock + countBits(bits);
    }
    table.yearOneBase = table.base(1 - MalikiTableFirstYear);
    return table;
}

// Index 0 holds variant 1 (astro/tables/maliki_years.cpp, generated).
extern const MalikiYearTable MalikiYearTables[4];

}  // namespace v1
}  // namespace vesk
