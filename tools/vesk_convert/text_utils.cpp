#include "tools/vesk_convert/text_utils.h"

#include "engine/cp437.h"

namespace vesk::convert {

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
        } else if (isControl(cp) || cp == 0x2028 || cp == 0x2029) {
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
    // Most fields are plain printable ASCII and go out as they are.
    bool plain = true;
    bool quote = false;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b >= 0x7F) plain = false;
        if (c == ',' || c == '"') quote = true;
    }
    std::string visible;
    if (!plain) {
        appendPrintable(visible, text);
        text = visible;
    }
    if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) quote = true;
    if (!quote) {
        out.append(text);
        return;
    }
    out.push_back('"');
    for (char c : text) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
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

void appendTemplateText(std::string& out, std::string_view text) {
    appendEscaped(out, text, text.size(), Escape::Template);
}

}  // namespace vesk::convert
