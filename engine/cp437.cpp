#include "engine/cp437.h"

namespace vesk {
inline namespace v1 {

namespace {

// ASCII stand-ins for 128..255: letters without their marks, '/' for the
// division sign that marks leap years, '#' for blocks and lines.
constexpr char HighAscii[129] =
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?++24!<>###|++++++|+++++"
    "++++-++++++++=+++++++++++++#####aBGpSsutPTOd8pen=+><()/=o..vn2# ";

}  // namespace

char cp437ToAscii(std::uint8_t c) {
    if (c >= 32 && c < 127) return static_cast<char>(c);
    if (c < 128) return ' ';
    return HighAscii[c - 128];
}

int unicodeToCp437(char32_t cp) {
    if (cp < 128) return static_cast<int>(cp);
    for (int c = 128; c < 256; ++c)
        if (cp437_detail::High[c - 128] == cp) return c;
    return -1;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string cp437ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<std::uint8_t>(ch);
        // Control bytes in a text stream stay what they are.
        if (c < 32 || c == 127)
            out.push_back(ch);
        else
            appendUtf8(out, cp437ToUnicode(c));
    }
    return out;
}

}  // namespace v1
}  // namespace vesk
