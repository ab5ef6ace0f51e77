#include "present/names.h"

namespace vesk {

std::string_view calendarName(CalendarKind kind) {
    return kind < CalendarCount ? CalendarNames[kind] : std::string_view{};
}

std::string_view weekdayName(JulianDay day) {
    int w = day % 7;
    if (w < 0) w += 7;
    return WeekdayNames[w];
}

int variantNumber(CalendarKind kind, int variant) {
    if (kind == Gregorian) return 1;
    if (kind >= DayNumber) return 0;
    if (variant < 1 || variant > VariantCounts[kind]) return 0;
    int number = variant;
    for (int k = 0; k < kind; ++k)
        number += VariantCounts[k];
    return number;
}

std::string_view variantName(const SessionState& s, CalendarKind kind) {
    if (kind >= DayNumber) return {};
    return VariantNames[variantNumber(kind, s.variantOf[kind])];
}

}  // namespace vesk
