// Month and weekday names in the languages of historians' sources, beside
// the program's English and transliterated names: French, German, Latin
// (with the genitive forms of charters, "Septembris", "mensis Maii"),
// Italian, Spanish, Dutch and Swedish for the months of the Julian,
// Gregorian and Western calendars and for the weekdays; Hebrew month names
// in Hebrew script and Islamic month names in Arabic script. Read with
// marks and letter case optional; listed with their sources in
// doc/names.md.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace vesk::convert {

struct LanguageNames {
    std::string_view key;   // "fr"
    std::string_view name;  // "French"
    // January to December, each the name first, then other forms after '|'.
    std::array<std::string_view, 12> months;
    // Monday to Sunday, likewise.
    std::array<std::string_view, 7> weekdays;
};

std::span<const LanguageNames> languageNames();

// Hebrew month names in Hebrew script by the month position of the Hebrew
// calendar (1 Tishri .. 13 Ellul as vesk numbers them: 7 Ve-Adar, 8 Nisan),
// and the Islamic months in Arabic script, 1 to 12; '|' separates forms.
std::span<const std::string_view> hebrewScriptMonths();
std::span<const std::string_view> arabicScriptMonths();

}  // namespace vesk::convert
