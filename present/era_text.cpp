#include "present/names.h"
#include "present/wording.h"

namespace vesk {

std::string eraText(Variant v, bool before) {
    const Calendar kind = v.calendar;
    if (kind >= Calendar::day_number) return {};
    std::string text;
    if (before) {
        if (kind == Calendar::gregorian || (kind == Calendar::julian && v.number == 1))
            return "before Christ";
        text = "before ";
        if (kind == Calendar::julian) text += "the ";
    }
    if (kind == Calendar::gregorian) {
        text += variantNameOf(Variant{Calendar::gregorian, 1});
    } else {
        text += variantNameOf(v);
    }
    return text;
}

std::string eraText(const SessionState& s, Calendar kind, bool before) {
    const std::uint8_t number = kind < Calendar::day_number ? s.variantOf[kind] : std::uint8_t{1};
    return eraText(Variant{kind, number}, before);
}

}  // namespace vesk
