// The words of one calendar and variant of the output, encoded once for the
// formats that write them many times: UTF-8, and as CSV cells and JSON
// strings.
#pragma once

#include <array>
#include <string>

#include "parse/language_names.h"
#include "vesk/vesk.h"

namespace vesk::convert {

// Month positions of the calendar with the most, and one: ISO weeks 1..53.
inline constexpr std::size_t MonthSlots = 54;

struct EntryText {
    explicit EntryText(Variant v, Language language = Language::en);

    Variant variant;
    bool countsBack;  // years before the era are counted back
    std::string calendarName, variantName;
    std::string eraAfter, eraBefore;  // "Anno Domini", "before Christ"
    // By month position (0 unused): the name and the number the screens show.
    std::array<std::string, MonthSlots> monthNames;
    std::array<int, MonthSlots> shownNumbers{};
    // The position whose name differs in leap years (Adar in Hebrew), its
    // leap-year name at slot 0; 0 for none.
    int leapNamed = 0;
    // The same words as JSON string literals.
    std::string jsonCalendarName, jsonVariantName, jsonEraAfter, jsonEraBefore;
    std::array<std::string, MonthSlots> jsonMonthNames;
    // ... and as CSV cells.
    std::string csvEraAfter, csvEraBefore;
    std::array<std::string, MonthSlots> csvMonthNames;

    const std::string& era(bool before) const { return before ? eraBefore : eraAfter; }
};

// Where the name of month position `month` is kept, in a leap year or not.
inline int nameSlot(const EntryText& t, int month, bool leap) {
    return leap && t.leapNamed != 0 && month == t.leapNamed ? 0 : month;
}

// The year as its era counts it: 44 for the astronomical -43 (44 before the
// era) where the calendar counts back; the year itself elsewhere.
inline std::int32_t eraYear(const EntryText& t, std::int32_t year) {
    return t.countsBack && year <= 0 ? 1 - year : year;
}
inline bool beforeEra(const EntryText& t, std::int32_t year) {
    return t.countsBack && year <= 0;
}

}  // namespace vesk::convert
