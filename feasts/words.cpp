// Names compared as historians vary them.
#include "feasts/words.h"

#include "vesk/detail/ascii.h"

namespace vesk {
inline namespace v1 {
namespace feasts {

namespace {

constexpr bool isBlank(char c) noexcept {
    return c == ' ' || c == '\t' || c == '-' || c == '_' || c == '\n' || c == '\r';
}

}  // namespace

std::string_view normalizeName(std::string_view text, char (&buffer)[normalizedCapacity]) noexcept {
    std::size_t size = 0;
    bool first = true;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && isBlank(text[pos]))
            ++pos;
        const std::size_t start = pos;
        while (pos < text.size() && !isBlank(text[pos]))
            ++pos;
        if (start == pos) break;
        // One word, lower case, without its dots, commas and apostrophes.
        char word[normalizedCapacity];
        std::size_t n = 0;
        for (std::size_t i = start; i < pos; ++i) {
            const char c = detail::ascii_lower(text[i]);
            if (c == '.' || c == ',' || c == '\'' || c == '(' || c == ')') continue;
            if (n == sizeof word) return {};
            word[n++] = c;
        }
        std::string_view w(word, n);
        if (w.empty()) continue;
        if (w == "saint" || w == "s" || w == "st" || w == "sanct") w = "st";
        if (w == "saints" || w == "ss" || w == "sts") w = "sts";
        if (first && w == "the") continue;
        if (first && w == "feast") {
            // "feast of": both words go.
            std::size_t p = pos;
            while (p < text.size() && isBlank(text[p]))
                ++p;
            if (text.substr(p, 2) == "of" || text.substr(p, 2) == "Of" ||
                text.substr(p, 2) == "OF") {
                pos = p + 2;
                continue;
            }
        }
        if (size + (size ? 1 : 0) + w.size() > normalizedCapacity) return {};
        if (size) buffer[size++] = ' ';
        for (char c : w)
            buffer[size++] = c;
        first = false;
    }
    return std::string_view(buffer, size);
}

}  // namespace feasts
}  // namespace v1
}  // namespace vesk
