#include "tools/vesk_convert/entry_text.h"

#include "parse/calendar_words.h"
#include "present/variant_names.h"
#include "tools/vesk_convert/added_words.h"
#include "tools/vesk_convert/language.h"
#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

namespace {

std::string json(std::string_view text) {
    std::string out;
    appendJsonString(out, text);
    return out;
}

std::string csv(std::string_view text) {
    std::string out;
    appendCsvField(out, text);
    return out;
}

// The screens' era wording, code page 437, as UTF-8. Every region of the
// Western calendar counts Anno Domini, which the screens word for the Julian
// calendar.
std::string eraWords(Variant v, bool before) {
    if (detail::is_added_calendar(v.calendar)) return std::string(addedEraWord(v));
    if (v.calendar == Calendar::western) v = Variant{Calendar::julian, 1};
    std::string out;
    appendCp437(out, eraText(v, before));
    return out;
}

}  // namespace

EntryText::EntryText(Variant v, Language language)
    : variant(v),
      countsBack(calendarWords(v.calendar).countsBack),
      calendarName(calendar_name(v.calendar)),
      variantName(variant_name(v)),
      eraAfter(eraWords(v, false)),
      eraBefore(countsBack ? eraWords(v, true) : eraAfter) {
    const bool added = detail::is_added_calendar(v.calendar);
    for (int m = 1; m <= month_positions(v.calendar) && m < static_cast<int>(MonthSlots); ++m) {
        monthNames[m] = added ? addedMonthLabel(v, m) : std::string(monthText(language, v, m));
        shownNumbers[m] = monthNumber(v, m);
        jsonMonthNames[m] = json(monthNames[m]);
        csvMonthNames[m] = csv(monthNames[m]);
    }
    for (int m = 1; m <= month_positions(v.calendar) && m < static_cast<int>(MonthSlots); ++m) {
        const std::string_view leap = leapMonthNameIn(language, v.calendar, month_name(v, m));
        if (leap.empty()) continue;
        leapNamed = m;
        monthNames[0] = std::string(leap);
        shownNumbers[0] = shownNumbers[m];
        jsonMonthNames[0] = json(monthNames[0]);
        csvMonthNames[0] = csv(monthNames[0]);
    }
    jsonCalendarName = json(calendarName);
    jsonVariantName = json(variantName);
    jsonEraAfter = json(eraAfter);
    jsonEraBefore = json(eraBefore);
    csvEraAfter = csv(eraAfter);
    csvEraBefore = csv(eraBefore);
}

}  // namespace vesk::convert
