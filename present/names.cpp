#include "present/names.h"

namespace vesk {

std::string_view calendarName(Calendar kind) {
    return calendarNameOf(kind);
}

std::string_view weekdayName(Day day) {
    int w = day % 7;
    if (w < 0) w += 7;
    return WeekdayNames[w];
}

std::string_view variantName(const SessionState& s, Calendar kind) {
    if (kind >= Calendar::day_number) return {};
    return variantNameOf(Variant{kind, s.variantOf[kind]});
}

}  // namespace vesk
