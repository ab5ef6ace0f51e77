#include "parse/text_keys.h"

#include <charconv>

#include "engine/cp437.h"
#include "vesk/detail/ascii.h"

namespace vesk::convert {

std::int32_t decodeUtf8(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int length = 0;
    std::int32_t cp = 0;
    std::int32_t least = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2, cp = b0 & 0x1F, least = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3, cp = b0 & 0x0F, least = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4, cp = b0 & 0x07, least = 0x10000;
    } else {
        ++i;
        return -1;
    }
    if (text.size() - i < static_cast<std::size_t>(length)) {
        ++i;
        return -1;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return -1;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return -1;
    }
    i += length;
    return cp;
}

void appendInt(std::string& out, long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendEscaped(std::string& out, std::string_view text, std::size_t limit, Escape how) {
    static constexpr char Hex[] = "0123456789abcdef";
    const bool quotes = how == Escape::Quoted;
    std::size_t i = 0;
    while (i < text.size()) {
        if (i >= limit) {
            out += "...";
            break;
        }
        const std::size_t start = i;
        const std::int32_t cp = decodeUtf8(text, i);
        if (cp < 0) {
            appendUtf8(out, 0xFFFD);
        } else if (cp == '\t' && how == Escape::Template) {
            out.push_back('\t');
        } else if (cp < 0x20 || cp == 0x7F) {
            out += "\\x";
            out.push_back(Hex[cp >> 4]);
            out.push_back(Hex[cp & 0xF]);
        } else if (isControl(cp)) {
            // A C1 control written as UTF-8; \x9b would read as the raw byte.
            out += "\\u00";
            out.push_back(Hex[cp >> 4]);
            out.push_back(Hex[cp & 0xF]);
        } else if (quotes && cp == 0xFEFF) {
            out += "\\ufeff";
        } else if (quotes && (cp == '"' || cp == '\\')) {
            out.push_back('\\');
            out.push_back(static_cast<char>(cp));
        } else {
            out.append(text.substr(start, i - start));
        }
    }
}

std::string quotedForMessage(std::string_view text) {
    std::string out = "\"";
    appendEscaped(out, text, 200, Escape::Quoted);
    out += "\"";
    return out;
}

void appendPrintable(std::string& out, std::string_view text) {
    appendEscaped(out, text, text.size(), Escape::Plain);
}

std::string printable(std::string_view text) {
    std::string out;
    appendPrintable(out, text);
    return out;
}

namespace {

// The base letter of a Latin letter with marks, lower case: the Latin-1
// letters, Latin Extended-A and the dotted and underlined letters of Arabic
// and Hebrew transliteration (h with dot below, s with caron ...); 0 for
// none of them.
char baseLetter(std::int32_t cp) {
    if (cp == 0xDF) return 's';  // sharp s
    if (cp >= 0xC0 && cp <= 0xFF && cp != 0xD7 && cp != 0xF7) {
        // A with grave ... y with diaeresis; the capitals mirror the small.
        static constexpr char Latin1[] = "aaaaaaaceeeeiiiidnooooo ouuuuyty";
        const char c = Latin1[(cp - 0xC0) % 32];
        return c == ' ' ? 0 : c;
    }
    if (cp == 0x131) return 'i';  // dotless i
    if (cp >= 0x100 && cp <= 0x17F) {
        // Latin Extended-A in runs of one base letter, capital and small.
        struct Run {
            std::int32_t first, last;
            char letter;
        };
        static constexpr Run Runs[] = {
            {0x100, 0x105, 'a'}, {0x106, 0x10D, 'c'}, {0x10E, 0x111, 'd'}, {0x112, 0x11B, 'e'},
            {0x11C, 0x123, 'g'}, {0x124, 0x127, 'h'}, {0x128, 0x130, 'i'}, {0x134, 0x135, 'j'},
            {0x136, 0x138, 'k'}, {0x139, 0x142, 'l'}, {0x143, 0x14B, 'n'}, {0x14C, 0x151, 'o'},
            {0x154, 0x159, 'r'}, {0x15A, 0x161, 's'}, {0x162, 0x167, 't'}, {0x168, 0x173, 'u'},
            {0x174, 0x175, 'w'}, {0x176, 0x178, 'y'}, {0x179, 0x17E, 'z'},
        };
        for (const Run& r : Runs)
            if (cp >= r.first && cp <= r.last) return r.letter;
        return 0;
    }
    switch (cp) {
        case 0x1E0C:  // d with dot below, and with line below
        case 0x1E0D:
        case 0x1E0E:
        case 0x1E0F:
            return 'd';
        case 0x1E24:  // h with dot below, with breve below
        case 0x1E25:
        case 0x1E2A:
        case 0x1E2B:
            return 'h';
        case 0x1E62:
        case 0x1E63:
            return 's';
        case 0x1E6C:
        case 0x1E6D:
        case 0x1E6E:
        case 0x1E6F:
            return 't';
        case 0x1E92:
        case 0x1E93:
            return 'z';
        case 0x1E44:
        case 0x1E45:
        case 0x1E46:
        case 0x1E47:
            return 'n';
        default:
            return 0;
    }
}

// Lower-case ASCII for the letters that the name tables hold, with or
// without their marks; 0 for a character that is left out of the key.
char foldLetter(std::int32_t cp) {
    switch (cp) {
        case 0x60:    // `
        case 0x27:    // '
        case 0xB4:    // acute accent
        case 0x2018:  // quotation marks used as apostrophes
        case 0x2019:
        case 0x2BB:  // the apostrophes and half rings of transliterations
        case 0x2BC:
        case 0x2BE:
        case 0x2BF:
            return 0;
        default:
            break;
    }
    if (cp < 0x80) return detail::ascii_lower(static_cast<char>(cp));
    const char base = baseLetter(cp);
    return base != 0 ? base : '\x01';  // any other character: kept, so it matches nothing
}

void appendFolded(std::string& key, std::int32_t cp) {
    if (cp == ' ' || cp == '\t') {
        if (!key.empty() && key.back() != ' ') key.push_back(' ');
        return;
    }
    const char c = foldLetter(cp);
    if (c != 0) key.push_back(c);
}

void trimBlankEnd(std::string& key) {
    if (!key.empty() && key.back() == ' ') key.pop_back();
}

}  // namespace

std::string foldName(std::string_view text) {
    std::string key;
    std::size_t i = 0;
    while (i < text.size()) {
        std::int32_t cp = decodeUtf8(text, i);
        // A byte that is not UTF-8 may be the code page 437 letter itself.
        if (cp < 0)
            cp = static_cast<std::int32_t>(cp437ToUnicode(static_cast<unsigned char>(text[i - 1])));
        appendFolded(key, cp);
    }
    trimBlankEnd(key);
    return key;
}

std::string foldCp437Name(std::string_view cp437) {
    std::string key;
    for (char c : cp437)
        appendFolded(key, cp437ToUnicode(static_cast<unsigned char>(c)));
    trimBlankEnd(key);
    return key;
}

std::string compactKey(std::string_view text) {
    std::string key = foldName(text);
    std::erase_if(key, [](char c) { return c == ' ' || c == '-' || c == '.' || c == '_'; });
    return key;
}

}  // namespace vesk::convert
