// ASCII letter case, the only case the library's keys and the front ends'
// words fold: locale-free, so that a key reads the same everywhere.
#pragma once

#include <string_view>

namespace vesk {
inline namespace v1 {
namespace detail {

constexpr char ascii_lower(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char ascii_upper(char c) noexcept {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// a equals b when ASCII letter case is ignored.
constexpr bool ascii_iequal(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    return true;
}

}  // namespace detail
}  // namespace v1
}  // namespace vesk
