#include "parse/western_words.h"

#include "parse/text_keys.h"

namespace vesk::convert {

std::string_view styleKey(Style s) {
    return style_key(s);
}

std::string_view styleName(Style s) {
    switch (s) {
        case Style::julian:
            return "Julian";
        case Style::swedish:
            return "Swedish";
        case Style::gregorian:
            break;
    }
    return "Gregorian";
}

// Sweden's reckoning of 1700 to 1712 was neither the Old nor the New Style.
std::string_view styleMark(Style s) {
    switch (s) {
        case Style::julian:
            return "O.S.";
        case Style::swedish:
            return "Swedish style";
        case Style::gregorian:
            break;
    }
    return "N.S.";
}

void appendWrittenYear(std::string& out, std::int32_t historical, std::int32_t january,
                       bool eraYears) {
    std::int64_t first = historical, second = january;
    const bool across = historical <= 0 && january >= 1;
    if (eraYears && !across && january <= 0) {
        first = 1 - first;
        second = 1 - second;
    }
    appendInt(out, first);
    if (historical == january) return;
    out.push_back('/');
    // 1750/51, but 1699/1700 and 45/44.
    if (first >= 100 && second >= 100 && first / 100 == second / 100) {
        const auto last = static_cast<int>(second % 100);
        out.push_back(static_cast<char>('0' + last / 10));
        out.push_back(static_cast<char>('0' + last % 10));
    } else {
        appendInt(out, second);
    }
}

std::string regionKeyList() {
    std::string keys;
    for (int n = 1; n <= western_region_count(); ++n) {
        if (n > 1) keys += ", ";
        keys += western_region_key(n);
    }
    return keys;
}

}  // namespace vesk::convert
