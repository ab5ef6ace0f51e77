// Byte-safe text helpers for the converter's output: inputs may hold any
// bytes, while the output is always valid UTF-8 and never carries a control
// character of an input to the reader's terminal. The helpers that the date
// reader shares are in parse/text_keys.h.
#pragma once

#include <string>
#include <string_view>

#include "parse/text_keys.h"

namespace vesk::convert {

// text as valid UTF-8: every invalid byte becomes U+FFFD.
void appendValidUtf8(std::string& out, std::string_view text);
// A JSON string literal (with its quotes) of text, made valid UTF-8 first;
// every control character is a \u escape (or \n, \r, \t).
void appendJsonString(std::string& out, std::string_view text);
// A CSV field of text, made valid UTF-8, control characters written as
// visible escapes, quoted when it needs to be.
void appendCsvField(std::string& out, std::string_view text);
// Code page 437 text as UTF-8.
void appendCp437(std::string& out, std::string_view cp437);
// The literal text of a --format template as appendPrintable writes it, but
// for its tabs, which a template may use to separate its fields.
void appendTemplateText(std::string& out, std::string_view text);

}  // namespace vesk::convert
