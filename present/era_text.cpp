#include "present/names.h"
#include "present/wording.h"

namespace vesk {

std::string eraText(const SessionState& s, Calendar kind, bool before) {
    std::string text;
    if (before) {
        if (kind == Calendar::gregorian ||
            (kind == Calendar::julian && s.variantOf[Calendar::julian] == 1))
            return "before Christ";
        text = "before ";
        if (kind == Calendar::julian) text += "the ";
    }
    if (kind == Calendar::gregorian) {
        text += variantNameOf(Variant{Calendar::gregorian, 1});
    } else {
        text += variantName(s, kind);
    }
    return text;
}

}  // namespace vesk
