#include "parse/language_names.h"

#include <array>
#include <cctype>
#include <span>

#include "parse/calendar_words.h"
#include "parse/text_keys.h"

namespace vesk::convert {

namespace {

constexpr std::array<std::string_view, 12> RomanMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// One language of the Roman months. written: the names output gives (the
// CLDR format names; for Latin the genitive of dates, "15 Martii").
// words: what is read beside them, '|'-separated. Weekdays from Monday.
struct RomanLanguage {
    Language language;
    std::string_view code;
    std::array<std::string_view, 12> written;
    std::array<std::string_view, 12> words;
    std::array<std::string_view, 7> weekdays;
    std::array<std::string_view, 7> weekdayWords;
};

constexpr RomanLanguage Roman[] = {
    {Language::fr,
     "fr",
     {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre",
      "octobre", "novembre", "décembre"},
     {"janv", "févr|fév", "", "avr", "", "", "juil", "aoû", "sept", "", "", "déc"},
     {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"},
     {"lun", "mar", "mer", "jeu", "ven", "sam", "dim"}},
    {Language::de,
     "de",
     {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
      "November", "Dezember"},
     {"Jänner|Jaenner|Jän", "Feber", "Maerz|Mär|Mrz", "", "", "", "", "", "Sept", "Okt", "", "Dez"},
     {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"},
     {"Mo", "Di", "Mi", "Do", "Fr", "Sonnabend|Sa", "So"}},
    {Language::la,
     "la",
     {"Ianuarii", "Februarii", "Martii", "Aprilis", "Maii", "Iunii", "Iulii", "Augusti",
      "Septembris", "Octobris", "Novembris", "Decembris"},
     {"Ianuarius|Januarius|Januarii|Ian", "Februarius|Febr", "Martius|Mart", "Apr", "Maius|Mai",
      "Iunius|Junius|Junii|Iun", "Iulius|Julius|Julii|Iul", "Augustus|Aug", "September|Sept",
      "October|Oct", "November|Nov", "December|Dec"},
     {"feria secunda", "feria tertia", "feria quarta", "feria quinta", "feria sexta", "sabbato",
      "dominica"},
     {"dies Lunae|feria II", "dies Martis|feria III", "dies Mercurii|feria IV",
      "dies Iovis|dies Jovis|feria V", "dies Veneris|feria VI", "sabbatum|dies Saturni",
      "dominica die|die dominica|dies dominica|dies Solis"}},
    {Language::it,
     "it",
     {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre",
      "ottobre", "novembre", "dicembre"},
     {"gen", "", "", "", "mag", "giu", "lug", "ago", "set|sett", "ott", "", "dic"},
     {"lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato", "domenica"},
     {"lun", "mar", "mer", "gio", "ven", "sab", "dom"}},
    {Language::es,
     "es",
     {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre",
      "octubre", "noviembre", "diciembre"},
     {"ene", "", "", "abr", "", "", "", "ago", "setiembre|sept|set", "", "", "dic"},
     {"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"},
     {"lun", "mar", "mié", "jue", "vie", "sáb", "dom"}},
    {Language::nl,
     "nl",
     {"januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus", "september",
      "oktober", "november", "december"},
     {"", "", "mrt|maa", "", "", "", "", "", "sept", "okt", "", ""},
     {"maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag", "zondag"},
     {"ma", "di", "wo", "do", "vr", "za", "zo"}},
    {Language::sv,
     "sv",
     {"januari", "februari", "mars", "april", "maj", "juni", "juli", "augusti", "september",
      "oktober", "november", "december"},
     {"", "", "", "", "", "", "", "", "sept", "okt", "", ""},
     {"måndag", "tisdag", "onsdag", "torsdag", "fredag", "lördag", "söndag"},
     {"mån", "tis", "ons", "tors|tor", "fre", "lör", "sön"}},
};

// English weekdays: the library writes the names; their abbreviations are
// read here so that one function knows every weekday word.
constexpr std::array<std::string_view, 7> EnglishWeekdayWords = {
    "Monday|Mon", "Tuesday|Tue|Tues", "Wednesday|Wed", "Thursday|Thu|Thur|Thurs",
    "Friday|Fri", "Saturday|Sat",     "Sunday|Sun"};

// A month of a calendar in its own script: the library's name, the name
// written (ICU's format name) and the other spellings read.
struct ScriptMonth {
    std::string_view english;
    std::string_view written;
    std::string_view words;
};

// Adar is the month of common years and the first Adar of leap years, as
// the library counts them; so "אדר א׳" reads as it, "אדר ב׳" as Ve-Adar.
constexpr ScriptMonth HebrewMonths[] = {
    {"Tishri", "תשרי", "תשריי"},
    {"Marheshwan", "חשוון", "חשון|מרחשוון|מרחשון|מרחשבן"},
    {"Kislew", "כסלו", "כסליו"},
    {"Tebeth", "טבת", ""},
    {"Shebat", "שבט", ""},
    {"Adar", "אדר", "אדר א׳|אדר א|אדר ראשון"},
    {"Ve-Adar", "אדר ב׳", "אדר ב|אדר שני|ואדר"},
    {"Nisan", "ניסן", "נסן"},
    {"Iyar", "אייר", "איר"},
    {"Siwan", "סיוון", "סיון"},
    {"Tammuz", "תמוז", ""},
    {"Ab", "אב", "מנחם אב"},
    {"Ellul", "אלול", ""},
};

constexpr ScriptMonth IslamicMonths[] = {
    {"Muharram", "محرم", "المحرم"},
    {"Safar", "صفر", ""},
    {"Rabi` I", "ربيع الأول", "ربيع أول"},
    {"Rabi` II", "ربيع الآخر", "ربيع الثاني|ربيع آخر|ربيع ثاني"},
    {"Jumada I", "جمادى الأولى", "جمادى الأول|جمادى أولى"},
    {"Jumada II", "جمادى الآخرة", "جمادى الثانية|جمادى الآخر|جمادى الثاني|جمادى آخرة"},
    {"Rajab", "رجب", ""},
    {"Sha`ban", "شعبان", ""},
    {"Ramadan", "رمضان", ""},
    {"Shawwal", "شوال", ""},
    {"Dhu'l-qa`da", "ذو القعدة", "ذي القعدة"},
    {"Dhu'l-hijja", "ذو الحجة", "ذي الحجة"},
};

// Weekdays from Monday: the written name, then other words.
constexpr std::array<ScriptMonth, 7> HebrewWeekdays = {{
    {"", "יום שני", "שני|יום ב׳|יום ב"},
    {"", "יום שלישי", "שלישי|יום ג׳|יום ג"},
    {"", "יום רביעי", "רביעי|יום ד׳|יום ד"},
    {"", "יום חמישי", "חמישי|יום ה׳|יום ה"},
    {"", "יום שישי", "שישי|יום ו׳|יום ו"},
    {"", "יום שבת", "שבת|שבת קודש"},
    {"", "יום ראשון", "ראשון|יום א׳|יום א"},
}};

constexpr std::array<ScriptMonth, 7> ArabicWeekdays = {{
    {"", "الاثنين", "الإثنين|يوم الاثنين|يوم الإثنين"},
    {"", "الثلاثاء", "يوم الثلاثاء"},
    {"", "الأربعاء", "يوم الأربعاء"},
    {"", "الخميس", "يوم الخميس"},
    {"", "الجمعة", "يوم الجمعة"},
    {"", "السبت", "يوم السبت"},
    {"", "الأحد", "يوم الأحد"},
}};

bool romanMonths(Calendar c) {
    return c == Calendar::julian || c == Calendar::gregorian || c == Calendar::western;
}

void appendCodePoint(std::string& out, std::int32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The key of a name in Hebrew or Arabic script: its letters alone, without
// points, vowel signs, geresh, apostrophes or blanks; the Arabic hamza
// seats, alif maqsura and ta marbuta as the plain letters, since people
// type them either way. Empty where the text has no such letter.
std::string scriptKey(std::string_view text) {
    std::string key;
    bool script = false;
    std::size_t i = 0;
    while (i < text.size()) {
        std::int32_t cp = decodeUtf8(text, i);
        if (cp >= 0x5D0 && cp <= 0x5EA) {
            script = true;
        } else if (cp >= 0x621 && cp <= 0x64A) {
            script = true;
            if (cp == 0x623 || cp == 0x625 || cp == 0x622) cp = 0x627;  // alif with hamza, madda
            if (cp == 0x649) cp = 0x64A;                                // alif maqsura
            if (cp == 0x629) cp = 0x647;                                // ta marbuta
        } else if (cp == 0x671) {
            script = true;
            cp = 0x627;  // alif wasla
        } else if (cp < 0x80 && std::isalnum(static_cast<unsigned char>(cp)) != 0) {
            // A Latin letter or digit among the script's is part of no name.
            key.push_back('\x01');
            continue;
        } else {
            continue;  // points, signs, tatweel, geresh, blanks, punctuation
        }
        appendCodePoint(key, cp);
    }
    return script ? key : std::string{};
}

// The key a name is matched under: the script's letters for Hebrew and
// Arabic, compactKey for the Latin alphabet.
std::string nameKey(std::string_view text) {
    std::string key = scriptKey(text);
    return key.empty() ? compactKey(text) : key;
}

struct Entry {
    std::string key;
    std::string_view english;
};

template <typename F>
void forEachMonthWord(Calendar c, F&& f) {
    if (romanMonths(c)) {
        for (const RomanLanguage& l : Roman) {
            for (std::size_t m = 0; m < 12; ++m) {
                f(l.written[m], RomanMonths[m]);
                forEachWord(l.words[m], [&](std::string_view w) {
                    if (!w.empty()) f(w, RomanMonths[m]);
                });
            }
        }
        return;
    }
    std::span<const ScriptMonth> months;
    if (c == Calendar::hebrew) months = HebrewMonths;
    if (c == Calendar::islamic) months = IslamicMonths;
    for (const ScriptMonth& m : months) {
        f(m.written, m.english);
        forEachWord(m.words, [&](std::string_view w) {
            if (!w.empty()) f(w, m.english);
        });
    }
}

// The words of a date around the month's name: "mensis Maii", "de mayo de",
// "di maggio". Dropped when the whole does not name a month.
constexpr std::string_view Leading[] = {"mensis", "mense", "de", "di", "del"};
constexpr std::string_view Trailing[] = {"de", "del", "anno"};

std::string withoutSurroundingWords(std::string_view text) {
    std::string words = foldName(text);
    for (std::string_view w : Leading) {
        if (words.size() > w.size() && words.compare(0, w.size(), w) == 0 &&
            words[w.size()] == ' ') {
            words.erase(0, w.size() + 1);
            break;
        }
    }
    for (std::string_view w : Trailing) {
        if (words.size() > w.size() + 1 &&
            words.compare(words.size() - w.size(), w.size(), w) == 0 &&
            words[words.size() - w.size() - 1] == ' ') {
            words.erase(words.size() - w.size() - 1);
            break;
        }
    }
    return compactKey(words);
}

LanguageMonth matchMonth(Calendar c, const std::string& key, bool prefixes) {
    LanguageMonth result;
    if (key.empty()) return result;
    std::vector<std::string_view> found;
    bool exact = false;
    forEachMonthWord(c, [&](std::string_view word, std::string_view english) {
        if (exact) return;
        const std::string k = nameKey(word);
        if (k == key) {
            exact = true;
            result.english = english;
            return;
        }
        if (!prefixes || k.compare(0, key.size(), key) != 0) return;
        bool seen = false;
        for (std::string_view f : found)
            seen = seen || f == english;
        if (!seen) found.push_back(english);
    });
    if (exact) return result;
    if (found.size() == 1) {
        result.english = found.front();
    } else if (found.size() > 1) {
        result.ambiguous = std::move(found);
    }
    return result;
}

}  // namespace

std::optional<Language> findLanguage(std::string_view code) {
    const std::string key = compactKey(code);
    if (key == "en") return Language::en;
    if (key == "he") return Language::he;
    if (key == "ar") return Language::ar;
    for (const RomanLanguage& l : Roman)
        if (key == l.code) return l.language;
    return std::nullopt;
}

std::string_view languageCode(Language l) {
    switch (l) {
        case Language::en:
            return "en";
        case Language::he:
            return "he";
        case Language::ar:
            return "ar";
        default:
            break;
    }
    for (const RomanLanguage& r : Roman)
        if (r.language == l) return r.code;
    return "en";
}

std::string languageCodeList() {
    std::string list = "en";
    for (const RomanLanguage& l : Roman)
        list += ", " + std::string(l.code);
    return list + ", he (Hebrew calendar), ar (Islamic calendar)";
}

LanguageMonth languageMonth(Calendar c, std::string_view text) {
    const std::string key = nameKey(text);
    // Script names are read whole: their abbreviations are not settled.
    const bool prefixes = scriptKey(text).empty();
    LanguageMonth result = matchMonth(c, key, prefixes);
    if (!result.english.empty() || !result.ambiguous.empty() || !prefixes) return result;
    const std::string inner = withoutSurroundingWords(text);
    if (inner == key) return result;
    return matchMonth(c, inner, prefixes);
}

std::optional<int> weekdayOf(std::string_view text) {
    const std::string key = nameKey(text);
    if (key.empty()) return std::nullopt;
    const auto fits = [&](std::string_view words) {
        bool fit = false;
        forEachWord(words, [&](std::string_view w) { fit = fit || nameKey(w) == key; });
        return fit;
    };
    for (int d = 0; d < 7; ++d) {
        const auto k = static_cast<std::size_t>(d);
        if (fits(EnglishWeekdayWords[k])) return d;
        for (const RomanLanguage& l : Roman)
            if (fits(l.weekdays[k]) || fits(l.weekdayWords[k])) return d;
        for (const auto* table : {&HebrewWeekdays, &ArabicWeekdays})
            if (fits((*table)[k].written) || fits((*table)[k].words)) return d;
    }
    return std::nullopt;
}

std::string_view monthNameIn(Language l, Calendar c, std::string_view english) {
    if (l == Language::he || l == Language::ar) {
        const bool fits = (l == Language::he && c == Calendar::hebrew) ||
                          (l == Language::ar && c == Calendar::islamic);
        if (!fits) return {};
        const std::span<const ScriptMonth> months =
            c == Calendar::hebrew ? std::span<const ScriptMonth>(HebrewMonths) : IslamicMonths;
        for (const ScriptMonth& m : months)
            if (m.english == english) return m.written;
        return {};
    }
    if (!romanMonths(c)) return {};
    for (const RomanLanguage& r : Roman) {
        if (r.language != l) continue;
        for (std::size_t m = 0; m < 12; ++m)
            if (RomanMonths[m] == english) return r.written[m];
    }
    return {};
}

std::string_view leapMonthNameIn(Language l, Calendar c, std::string_view english) {
    return l == Language::he && c == Calendar::hebrew && english == "Adar" ? "אדר א׳"
                                                                           : std::string_view{};
}

std::string_view weekdayNameIn(Language l, int weekday) {
    if (weekday < 0 || weekday > 6) return {};
    const auto k = static_cast<std::size_t>(weekday);
    if (l == Language::he) return HebrewWeekdays[k].written;
    if (l == Language::ar) return ArabicWeekdays[k].written;
    for (const RomanLanguage& r : Roman)
        if (r.language == l) return r.weekdays[k];
    return {};
}

}  // namespace vesk::convert
