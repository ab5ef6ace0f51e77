#include "tools/vesk_convert/text_utils.h"

#include <charconv>

#include "engine/cp437.h"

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

void appendValidUtf8(std::string& out, std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        const std::int32_t cp = decodeUtf8(text, i);
        if (cp < 0) {
            appendUtf8(out, 0xFFFD);
        } else {
            out.append(text.substr(start, i - start));
        }
    }
}

void appendJsonString(std::string& out, std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        const std::int32_t cp = decodeUtf8(text, i);
        if (cp < 0) {
            appendUtf8(out, 0xFFFD);
        } else if (cp == '"') {
            out += "\\\"";
        } else if (cp == '\\') {
            out += "\\\\";
        } else if (cp == '\n') {
            out += "\\n";
        } else if (cp == '\r') {
            out += "\\r";
        } else if (cp == '\t') {
            out += "\\t";
        } else if (cp < 0x20 || cp == 0x7F || cp == 0x2028 || cp == 0x2029) {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                out.push_back(Hex[(cp >> shift) & 0xF]);
        } else {
            out.append(text.substr(start, i - start));
        }
    }
    out.push_back('"');
}

void appendCsvField(std::string& out, std::string_view text) {
    bool quote = false;
    for (char c : text) {
        if (c == ',' || c == '"' || c == '\n' || c == '\r') {
            quote = true;
            break;
        }
    }
    if (!quote && !text.empty() && (text.front() == ' ' || text.back() == ' ')) quote = true;
    if (!quote) {
        appendValidUtf8(out, text);
        return;
    }
    out.push_back('"');
    std::size_t from = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            appendValidUtf8(out, text.substr(from, i + 1 - from));
            out.push_back('"');
            from = i + 1;
        }
    }
    appendValidUtf8(out, text.substr(from));
    out.push_back('"');
}

void appendCp437(std::string& out, std::string_view cp437) {
    for (char c : cp437) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F) {
            out.push_back(c);
        } else {
            appendUtf8(out, cp437ToUnicode(b));
        }
    }
}

void appendInt(std::string& out, long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

namespace {

void appendEscaped(std::string& out, std::string_view text, std::size_t limit, bool quotes) {
    static constexpr char Hex[] = "0123456789abcdef";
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
        } else if (cp < 0x20 || cp == 0x7F) {
            out += "\\x";
            out.push_back(Hex[cp >> 4]);
            out.push_back(Hex[cp & 0xF]);
        } else if (quotes && (cp == '"' || cp == '\\')) {
            out.push_back('\\');
            out.push_back(static_cast<char>(cp));
        } else {
            out.append(text.substr(start, i - start));
        }
    }
}

}  // namespace

std::string quotedForMessage(std::string_view text) {
    std::string out = "\"";
    appendEscaped(out, text, 200, true);
    out += "\"";
    return out;
}

void appendPrintable(std::string& out, std::string_view text) {
    appendEscaped(out, text, text.size(), false);
}

namespace {

// Lower-case ASCII for the letters that the name tables hold, with or
// without their marks; 0 for a character that is left out of the key.
char foldLetter(std::int32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return static_cast<char>(cp - 'A' + 'a');
    switch (cp) {
        case 0x60:    // `
        case 0x27:    // '
        case 0xB4:    // acute accent
        case 0x2018:  // quotation marks used as apostrophes
        case 0x2019:
        case 0x2BB:
        case 0x2BF:
            return 0;
        case 0xFC:  // u with diaeresis, and its capital
        case 0xDC:
        case 0xFB:
        case 0xF9:
        case 0xFA:
            return 'u';
        case 0xF6:
        case 0xD6:
        case 0xF4:
        case 0xF2:
        case 0xF3:
            return 'o';
        case 0xEF:
        case 0xCF:
        case 0xEE:
        case 0xEC:
        case 0xED:
        case 0x131:  // dotless i
            return 'i';
        default:
            break;
    }
    if (cp >= 0xE0 && cp <= 0xE5) return 'a';
    if (cp >= 0xC0 && cp <= 0xC5) return 'a';
    if (cp >= 0xE8 && cp <= 0xEB) return 'e';
    if (cp >= 0xC8 && cp <= 0xCB) return 'e';
    if (cp == 0xE7 || cp == 0xC7) return 'c';
    if (cp == 0xF1 || cp == 0xD1) return 'n';
    if (cp < 0x80) return static_cast<char>(cp);
    return '\x01';  // any other character: kept, so it matches nothing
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

}  // namespace vesk::convert
