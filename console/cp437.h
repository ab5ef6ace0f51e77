// Code page 437, the character set of every text inside the program, and its
// mapping to Unicode for the terminal and for vesk-convert's output.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vesk {

// The Unicode character that code page 437 byte c shows on a PC screen.
char32_t cp437ToUnicode(std::uint8_t c);
// The nearest ASCII character, for terminals that cannot show the rest.
char cp437ToAscii(std::uint8_t c);
// The code page 437 byte that shows cp; -1 where none does. Below 128 the
// ASCII characters map to themselves.
int unicodeToCp437(char32_t cp);
// Text in code page 437 as UTF-8.
std::string cp437ToUtf8(std::string_view text);
// UTF-8 of one code point.
void appendUtf8(std::string& out, char32_t cp);

}  // namespace vesk
