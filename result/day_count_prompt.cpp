#include "result/day_count_prompt.h"

#include <string>

#include "console/keys.h"

namespace vesk {

namespace {

constexpr std::size_t MaxLength = 8;

long long valueOf(const std::string& text) {
    long long v = 0;
    const bool negative = !text.empty() && text[0] == '-';
    for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i)
        v = v * 10 + (text[i] - '0');
    return negative ? -v : v;
}

}  // namespace

std::int32_t promptDayCount(Console& c, std::int32_t lower, std::int32_t upper) {
    c.ShowCursor();
    std::string text;
    for (;;) {
        const std::uint8_t ch = c.ReadKeyCode().character;
        if (ch == KeyEsc.character) {
            c.HideCursor();
            return lower - 1;
        }
        if (ch == KeyBackspace.character) {
            if (text.empty()) continue;
            c.WriteChar(8);
            c.WriteChar(' ');
            c.WriteChar(8);
            text.pop_back();
        } else if (ch == KeyEnter.character) {
            if (!text.empty()) return static_cast<std::int32_t>(valueOf(text));
        } else if (ch == '-') {
            if (text.empty() && lower < 0) {
                text.push_back('-');
                c.WriteChar('-');
            }
        } else if (ch >= '0' && ch <= '9') {
            if (text == "0" || (ch == '0' && text == "-")) {
                c.Beep();
                continue;
            }
            const std::string longer = text + static_cast<char>(ch);
            const long long v = valueOf(longer);
            // The length cap only backs up the bounds: no number in range is longer.
            if (longer.size() <= MaxLength && v >= lower && v <= upper) {
                text = longer;
                c.WriteChar(ch);
            } else {
                c.Beep();
            }
        }
    }
}

}  // namespace vesk
