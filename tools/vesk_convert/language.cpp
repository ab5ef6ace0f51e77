#include "tools/vesk_convert/language.h"

namespace vesk::convert {

namespace {

std::size_t codePoints(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

std::string_view weekdayText(Language l, int weekday) {
    const std::string_view name = weekdayNameIn(l, weekday);
    return name.empty() ? weekday_name(weekday) : name;
}

std::string_view monthText(Language l, Variant v, int m) {
    const std::string_view english = month_name(v, m);
    const std::string_view name = monthNameIn(l, v.calendar, english);
    return name.empty() ? english : name;
}

void localizeMonthPiece(std::string& text, std::size_t* width, Language l, Variant v, int m,
                        bool leap) {
    const std::string_view english = month_name(v, m);
    const std::string_view name =
        leap ? leapMonthNameIn(l, v.calendar, english) : monthText(l, v, m);
    if (english.empty() || name.empty() || name == english) return;
    const std::size_t at = text.find(english);
    if (at == std::string::npos) return;
    text.replace(at, english.size(), name);
    if (width != nullptr) *width = *width + codePoints(name) - codePoints(english);
}

}  // namespace vesk::convert
