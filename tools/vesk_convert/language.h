// --language: the month and weekday names of the output in another language
// than the library's English.
#pragma once

#include <string>
#include <string_view>

#include "parse/language_names.h"
#include "vesk/vesk.h"

namespace vesk::convert {

// The weekday's name (0 Monday .. 6 Sunday) in l, the library's where l has
// none.
std::string_view weekdayText(Language l, int weekday);
// The month at position m of v in l, the library's name where l has none
// for the calendar.
std::string_view monthText(Language l, Variant v, int m);
// The text format's month piece (" March [3] ", UTF-8) with the name in l;
// width is that of the piece in columns.
// leap: the name of leap years (leapMonthNameIn).
void localizeMonthPiece(std::string& text, std::size_t* width, Language l, Variant v, int m,
                        bool leap = false);

}  // namespace vesk::convert
