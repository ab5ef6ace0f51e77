// Byte-safe text helpers for the converter's output: inputs may hold any
// bytes, while the output is always valid UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vesk::convert {

// Decodes one UTF-8 sequence at text[i]; advances i past it. Returns -1 (and
// advances by one byte) for an invalid sequence: overlong forms, surrogates
// and values above U+10FFFF are invalid.
std::int32_t decodeUtf8(std::string_view text, std::size_t& i);

// text as valid UTF-8: every invalid byte becomes U+FFFD.
void appendValidUtf8(std::string& out, std::string_view text);
// A JSON string literal (with its quotes) of text, made valid UTF-8 first.
void appendJsonString(std::string& out, std::string_view text);
// A CSV field of text, made valid UTF-8, quoted when it needs to be.
void appendCsvField(std::string& out, std::string_view text);
// Code page 437 text as UTF-8.
void appendCp437(std::string& out, std::string_view cp437);
void appendInt(std::string& out, long long value);
// text for a one-line diagnostic: valid UTF-8, control characters escaped,
// cut after a few hundred bytes.
std::string quotedForMessage(std::string_view text);
// text as valid UTF-8 with control characters escaped (\xNN), whole.
void appendPrintable(std::string& out, std::string_view text);

// The key under which names are matched: ASCII lower case, the letters with
// marks of the month tables (from UTF-8 or code page 437) without their
// marks, apostrophes and backquotes dropped, runs of blanks as one blank.
std::string foldName(std::string_view text);
// foldName of a code page 437 name.
std::string foldCp437Name(std::string_view cp437);

}  // namespace vesk::convert
