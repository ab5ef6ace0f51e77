// The words of the feasts' texts: names compared as historians vary them,
// and the words of a relative expression read one by one.
#pragma once

#include <cstddef>
#include <string_view>

namespace vesk {
inline namespace v1 {
namespace feasts {

inline constexpr std::size_t normalizedCapacity = 128;

// The name in one form: ASCII lower case, dots, commas, apostrophes and
// brackets dropped, hyphens and runs of blanks made one space, "saint", "s" and
// "st" made "st" ("ss", "sts", "saints": "sts"), a leading "the" or "feast
// of" dropped. Written into buffer; empty when the name is longer than it.
std::string_view normalizeName(std::string_view text, char (&buffer)[normalizedCapacity]) noexcept;

}  // namespace feasts
}  // namespace v1
}  // namespace vesk
