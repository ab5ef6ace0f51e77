// Byte-safe text helpers of the date reader: inputs may hold any bytes,
// while a message is always valid UTF-8 and never carries a control
// character of an input to the reader's terminal; and the keys under which
// names are matched.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vesk::convert {

// Decodes one UTF-8 sequence at text[i]; advances i past it. Returns -1 (and
// advances by one byte) for an invalid sequence: overlong forms, surrogates
// and values above U+10FFFF are invalid.
std::int32_t decodeUtf8(std::string_view text, std::size_t& i);

// C0 controls, DEL and the C1 controls U+0080..U+009F.
constexpr bool isControl(std::int32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

void appendInt(std::string& out, long long value);

// How much of the text is escaped: in a quotation also its quotes,
// backslashes and an invisible byte-order mark; in a template's text not its
// tabs. Past limit bytes the text is cut with "...".
enum class Escape { Plain, Quoted, Template };
void appendEscaped(std::string& out, std::string_view text, std::size_t limit, Escape how);

// text for a one-line diagnostic: valid UTF-8, control characters escaped,
// quotes, backslashes and a byte-order mark escaped, cut after a few
// hundred bytes.
std::string quotedForMessage(std::string_view text);
// text as valid UTF-8 with control characters escaped (\x1b for C0 and DEL,
// \u009b for C1), whole.
void appendPrintable(std::string& out, std::string_view text);
std::string printable(std::string_view text);

// The key under which calendar names are matched: ASCII lower case, Latin
// letters with marks (from UTF-8 or code page 437) without their marks,
// apostrophes, backquotes and the transliteration's half rings dropped, runs
// of blanks as one blank.
std::string foldName(std::string_view text);
// foldName of a code page 437 name.
std::string foldCp437Name(std::string_view cp437);
// The key under which month names and era words are matched: foldName with
// blanks, hyphens, dots and underscores dropped too, so that "Dhu al-Hijjah"
// and "Dhu'l-hijja" differ only in their letters and "B.C." is "bc".
std::string compactKey(std::string_view text);

}  // namespace vesk::convert
