#include "present/names.h"
#include "present/wording.h"

namespace vesk {

std::string eraText(const SessionState& s, CalendarKind kind, bool before) {
    std::string text;
    if (before) {
        if (kind == Gregorian || (kind == Julian && s.variantOf[Julian] == 1))
            return "before Christ";
        text = "before ";
        if (kind == Julian) text += "the ";
    }
    if (kind == Gregorian) {
        text += VariantNames[1];
    } else {
        text += variantName(s, kind);
    }
    return text;
}

}  // namespace vesk
