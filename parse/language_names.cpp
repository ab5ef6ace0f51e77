#include "parse/language_names.h"

namespace vesk::convert {

namespace {

// The sources of every row are listed in doc/names.md.
constexpr LanguageNames Languages[] = {
    {"fr",
     "French",
     {"janvier|janv", "février|févr|fevr", "mars", "avril|avr", "mai", "juin", "juillet|juil",
      "août|aout", "septembre|sept", "octobre|oct", "novembre|nov", "décembre|déc|dec"},
     {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"}},
    {"de",
     "German",
     {"Januar|Jänner|Jan", "Februar|Feber|Feb", "März|Mrz", "April|Apr", "Mai", "Juni|Jun",
      "Juli|Jul", "August|Aug", "September|Sept|Sep", "Oktober|Okt", "November|Nov",
      "Dezember|Dez"},
     {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag|Sonnabend", "Sonntag"}},
    {"la",
     "Latin",
     {"Ianuarius|Januarius|Ianuarii|Januarii", "Februarius|Februarii", "Martius|Martii", "Aprilis",
      "Maius|Maii", "Iunius|Junius|Iunii|Junii", "Iulius|Julius|Iulii|Julii", "Augustus|Augusti",
      "September|Septembris", "October|Octobris", "November|Novembris", "December|Decembris"},
     {"dies Lunae|feria secunda", "dies Martis|feria tertia", "dies Mercurii|feria quarta",
      "dies Iovis|dies Jovis|feria quinta", "dies Veneris|feria sexta", "dies Saturni|sabbatum",
      "dies Solis|dominica|dies dominica"}},
    {"it",
     "Italian",
     {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre",
      "ottobre", "novembre", "dicembre"},
     {"lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato", "domenica"}},
    {"es",
     "Spanish",
     {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto",
      "septiembre|setiembre", "octubre", "noviembre", "diciembre"},
     {"lunes", "martes", "miércoles", "jueves", "viernes", "sábado", "domingo"}},
    {"nl",
     "Dutch",
     {"januari", "februari", "maart|mrt", "april", "mei", "juni", "juli", "augustus", "september",
      "oktober", "november", "december"},
     {"maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag", "zondag"}},
    {"sv",
     "Swedish",
     {"januari", "februari", "mars", "april", "maj", "juni", "juli", "augusti", "september",
      "oktober", "november", "december"},
     {"måndag", "tisdag", "onsdag", "torsdag", "fredag", "lördag", "söndag"}},
};

constexpr std::string_view HebrewScript[] = {
    "תשרי",
    "מרחשוון|חשוון|מרחשון|חשון",
    "כסלו|כסליו",
    "טבת",
    "שבט",
    "אדר|אדר א|אדר ראשון",
    "אדר ב|אדר שני|ואדר",
    "ניסן",
    "אייר|איר",
    "סיון|סיוון",
    "תמוז",
    "אב|מנחם אב",
    "אלול",
};

constexpr std::string_view ArabicScript[] = {
    "محرم|المحرم",
    "صفر",
    "ربيع الأول",
    "ربيع الآخر|ربيع الثاني",
    "جمادى الأولى|جمادى الأول",
    "جمادى الآخرة|جمادى الثانية",
    "رجب",
    "شعبان",
    "رمضان",
    "شوال",
    "ذو القعدة|ذي القعدة",
    "ذو الحجة|ذي الحجة",
};

}  // namespace

std::span<const LanguageNames> languageNames() {
    return Languages;
}

std::span<const std::string_view> hebrewScriptMonths() {
    return HebrewScript;
}

std::span<const std::string_view> arabicScriptMonths() {
    return ArabicScript;
}

}  // namespace vesk::convert
