#include "present/names.h"

namespace vesk {

bool hasVariants(Calendar kind) {
    return variant_count(kind) > 1;
}

void cycleVariant(SessionState& s, Calendar kind, std::uint8_t key) {
    if (indexOf(kind) >= calendar_count) return;
    const int count = variant_count(kind);
    int v = s.variantOf[kind];
    if (key == 9) {
        v = v >= count ? 1 : v + 1;
    } else {
        v = v <= 1 ? count : v - 1;
    }
    s.variantOf[kind] = static_cast<std::uint8_t>(v);
}

bool hasYearsBeforeEra(Calendar kind) {
    return kind != Calendar::uighur && kind < Calendar::day_number;
}

void resetYuan(SessionState& s) {
    s.yuan = 1;
}

void advanceYuan(SessionState& s, Calendar kind) {
    if (kind != Calendar::uighur) return;
    s.yuan = static_cast<std::int16_t>((s.yuan < 1 || s.yuan >= 3) ? 1 : s.yuan + 1);
}

}  // namespace vesk
