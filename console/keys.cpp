#include "console/keys.h"

namespace vesk {

namespace {

// Scan codes of the letter keys A..Z.
constexpr std::uint8_t LetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                         49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

}  // namespace

std::uint8_t altScanCodeOf(char letter) {
    if (letter >= 'a' && letter <= 'z') return LetterScan[letter - 'a'];
    if (letter >= 'A' && letter <= 'Z') return LetterScan[letter - 'A'];
    return 0;
}

std::uint8_t scanCodeOf(std::uint8_t c) {
    if (c >= 'a' && c <= 'z') return LetterScan[c - 'a'];
    if (c >= 'A' && c <= 'Z') return LetterScan[c - 'A'];
    if (c >= '1' && c <= '9') return static_cast<std::uint8_t>(c - '1' + 2);
    switch (c) {
        case 8:
            return 14;
        case 9:
            return 15;
        case 10:
        case 13:
            return 28;
        case 27:
            return 1;
        case ' ':
            return 57;
        case '0':
        case ')':
            return 11;
        case '!':
            return 2;
        case '@':
            return 3;
        case '#':
            return 4;
        case '$':
            return 5;
        case '%':
            return 6;
        case '^':
            return 7;
        case '&':
            return 8;
        case '*':
            return 9;
        case '(':
            return 10;
        case '-':
        case '_':
            return 12;
        case '=':
        case '+':
            return 13;
        case '[':
        case '{':
            return 26;
        case ']':
        case '}':
            return 27;
        case ';':
        case ':':
            return 39;
        case '\'':
        case '"':
            return 40;
        case '`':
        case '~':
            return 41;
        case '\\':
        case '|':
            return 43;
        case ',':
        case '<':
            return 51;
        case '.':
        case '>':
            return 52;
        case '/':
        case '?':
            return 53;
        case 127:
            return 14;
        case 0:
            return 3;  // Ctrl-@
        case 28:
            return 43;  // Ctrl-backslash
        case 29:
            return 27;  // Ctrl-]
        case 30:
            return 7;  // Ctrl-^
        case 31:
            return 12;  // Ctrl-_
        default:
            break;
    }
    if (c >= 1 && c <= 26) return LetterScan[c - 1];
    return 0;
}

KeyPress keyFor(std::uint8_t c) {
    return KeyPress{c, scanCodeOf(c)};
}

std::vector<KeyPress> keysFor(std::string_view text) {
    std::vector<KeyPress> keys;
    keys.reserve(text.size());
    for (char c : text)
        keys.push_back(keyFor(static_cast<std::uint8_t>(c)));
    return keys;
}

}  // namespace vesk
