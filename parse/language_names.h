// Month and weekday names in the languages of historians' sources: French,
// German, Latin, Italian, Spanish, Dutch and Swedish for the calendars that
// count the Roman months (Julian, Gregorian, Western), Hebrew script for the
// Hebrew calendar, Arabic script for the Islamic one. Read with case and
// marks optional; written as doc/names.md lists them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/vesk.h"

namespace vesk::convert {

enum class Language : std::uint8_t { en, fr, de, la, it, es, nl, sv, he, ar };

// "fr" -> Language::fr; nothing for a code the tables do not know.
std::optional<Language> findLanguage(std::string_view code);
std::string_view languageCode(Language l);
// "en, fr, de, ...": the codes, for messages.
std::string languageCodeList();

struct LanguageMonth {
    // The library's (English) name of the month the words name, as
    // month_name gives it ("December", "Ve-Adar", "Rajab"); empty for none.
    std::string_view english;
    // When several months fit a shortened name: their names, one each.
    std::vector<std::string_view> ambiguous;
};

// A month of calendar c named in any of the languages, or by a unique
// prefix of such a name; "mensis Maii", "de mayo de" too. The English names
// are not in these tables: they are the library's.
LanguageMonth languageMonth(Calendar c, std::string_view text);

// A weekday named whole or by its usual abbreviation in English or any of
// the languages ("Sunday", "dim.", "Mittwoch", "feria sexta", "שבת",
// "الجمعة"): 0 Monday .. 6 Sunday, as vesk::weekday counts.
std::optional<int> weekdayOf(std::string_view text);

// The name of the month whose library name is `english`, in language l for
// calendar c; empty where the language has no name for that calendar (then
// the library's name is written).
std::string_view monthNameIn(Language l, Calendar c, std::string_view english);
// The name of that month in leap years where l names it apart (the first
// Adar of Hebrew leap years, "אדר א׳"); empty elsewhere.
std::string_view leapMonthNameIn(Language l, Calendar c, std::string_view english);
// The weekday's name in l (0 Monday .. 6 Sunday); empty for English, whose
// names are the library's.
std::string_view weekdayNameIn(Language l, int weekday);

}  // namespace vesk::convert
