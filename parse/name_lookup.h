// Calendar, month and era names as users type them: any letter case, marks
// on letters and apostrophes optional, the library's names, keys and the
// spellings of calendar_words. A unique prefix of a calendar or month name
// is enough; an era word must be whole.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/vesk.h"

namespace vesk::convert {

struct NameMatch {
    int value = -1;     // the month position, when found
    std::string error;  // why nothing matched, when value is -1
};

struct CalendarMatch {
    bool ok = false;
    Calendar calendar = Calendar::gregorian;
    std::uint8_t variant = 0;  // a variant key ("julian/spanish-era") names one; else 0
    std::string error;
};

// A calendar by key or name ("jd", "Day Number", "greg"), or a variant by
// its key ("islamic/civil-15").
CalendarMatch findCalendar(std::string_view text);
// A variant of c by number or by the part of its key ("2", "spanish-era");
// 0 with a message when there is none.
std::uint8_t findVariant(Calendar c, std::string_view text, std::string& error);
// "gregorian, julian, ..., jd": the keys, for messages.
std::string calendarKeyList();

struct EraMatch {
    bool ok = false;
    bool before = false;       // the year is counted back from the era
    std::uint8_t variant = 0;  // the variant whose era the words name
    std::string error;
};

// The month and era words of one calendar, keyed once.
class NameIndex {
  public:
    explicit NameIndex(Calendar calendar);

    // A month of the calendar in the given variant: its position.
    NameMatch month(std::uint8_t variant, std::string_view text) const;
    // Era words of the calendar; current is the variant in force, kept when
    // the words fit it.
    EraMatch era(std::uint8_t current, std::string_view text) const;
    // The words are an era of some calendar.
    bool isEraWord(std::string_view text) const;

  private:
    struct Candidate {
        std::string key;  // compactKey
        int value;
        std::string_view shown;  // the library's name, UTF-8
    };
    struct EraKey {
        std::string key;
        Calendar calendar;
        std::uint8_t variants;  // bit v-1; 0 for all
        bool before;
    };

    Calendar calendar_;
    std::vector<std::vector<Candidate>> months_;  // [variant - 1]
    std::vector<EraKey> eras_;                    // of every calendar
};

}  // namespace vesk::convert
