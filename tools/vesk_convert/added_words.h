// The words of the output for the calendars of the library only (french ..
// iso_week) that the library's names leave to the front end: the era word
// written after a year, and a label for the months that have numbers, not
// names (the long count's uinals, the ISO weeks).
#pragma once

#include <string>
#include <string_view>

#include "vesk/vesk.h"

namespace vesk::convert {

inline std::string_view addedEraWord(Variant v) {
    switch (v.calendar) {
        case Calendar::french:
            return "Republican era";
        case Calendar::armenian:
            return "Armenian era";
        case Calendar::mayan:
            return "long count";
        case Calendar::iso_week:
            return "ISO week";
        case Calendar::solar_hijri:
            return "SH";
        case Calendar::ethiopian:
            return v.number == 1 ? "Amete Mihret" : "Amete Alem";
        case Calendar::indian_national:
            return "Saka";
        case Calendar::bahai:
            return "BE";
        default:
            return {};
    }
}

// The round of a Mayan day, "4 Ajaw 8 Kumkʼu".
inline std::string mayanRoundText(Variant v, Day day) {
    const MayanRound r = mayan_round(v, day);
    if (!r.ok) return {};
    return std::to_string(r.tzolkin_number) + " " + std::string(tzolkin_name(r.tzolkin_name)) +
           " " + std::to_string(r.haab_day) + " " + std::string(haab_month_name(r.haab_month));
}

// The month's name, or "uinal 7", "W12" where it has none.
inline std::string addedMonthLabel(Variant v, int month) {
    const std::string_view name = month_name(v, month);
    if (!name.empty()) return std::string(name);
    if (v.calendar == Calendar::mayan) return "uinal " + std::to_string(month - 1);
    if (v.calendar == Calendar::iso_week) return (month < 10 ? "W0" : "W") + std::to_string(month);
    return {};
}

}  // namespace vesk::convert
