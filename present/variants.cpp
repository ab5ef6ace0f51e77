#include "present/names.h"

namespace vesk {

bool hasVariants(CalendarKind kind) {
    return kind < CalendarCount && VariantCounts[kind] > 1;
}

void cycleVariant(SessionState& s, CalendarKind kind, std::uint8_t key) {
    if (kind >= CalendarCount) return;
    const int count = VariantCounts[kind];
    int v = s.variantOf[kind];
    if (key == 9) {
        v = v >= count ? 1 : v + 1;
    } else {
        v = v <= 1 ? count : v - 1;
    }
    s.variantOf[kind] = static_cast<std::uint8_t>(v);
}

bool hasYearsBeforeEra(CalendarKind kind) {
    return kind != Uighur && kind < DayNumber;
}

void resetYuan(SessionState& s) {
    s.yuan = 1;
}

void advanceYuan(SessionState& s, CalendarKind kind) {
    if (kind != Uighur) return;
    s.yuan = static_cast<std::int16_t>((s.yuan < 1 || s.yuan >= 3) ? 1 : s.yuan + 1);
}

}  // namespace vesk
