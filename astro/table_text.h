// The text form of the generated tables: six bits a character, written as
// '0' + value ('0' to 'o'), so that a table is a run of printable characters
// in raw string literals and a build needs no tool to read it.
#pragma once

#include <cstdint>

namespace vesk {
inline namespace v1 {
namespace table_text {

constexpr int BitsPerChar = 6;
constexpr std::uint32_t CharMask = (1u << BitsPerChar) - 1;

constexpr char encode(std::uint32_t sixBits) {
    return static_cast<char>('0' + (sixBits & CharMask));
}

constexpr std::uint32_t decode(char c) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(c) - '0') & CharMask;
}

}  // namespace table_text
}  // namespace v1
}  // namespace vesk
