// Roman numerals, for the years of the French Republic ("an II").
#pragma once

#include <cstdint>
#include <string>

namespace vesk {
inline namespace v1 {
namespace calendars {

inline constexpr std::int32_t RomanLargest = 3999;

// The numeral of 1..RomanLargest, else empty.
inline std::string romanNumeral(std::int32_t n) {
    static constexpr struct {
        int value;
        const char* text;
    } Parts[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                 {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                 {5, "V"},    {4, "IV"},   {1, "I"}};
    std::string out;
    if (n < 1 || n > RomanLargest) return out;
    for (const auto& p : Parts)
        for (; n >= p.value; n -= p.value)
            out += p.text;
    return out;
}

}  // namespace calendars
}  // namespace v1
}  // namespace vesk
