// How people write the months and eras of each calendar: the spellings that
// transliterations and abbreviations give beside the library's own names,
// and the era words with the variant each one names. Plain data, listed in
// vesk-convert(1); a calendar the tables do not know has its library names
// only.
#pragma once

#include <span>
#include <string_view>

#include "vesk/vesk.h"

namespace vesk::convert {

// Other spellings of one month: `name` is the compactKey of the library's
// name, `spellings` the others, separated by '|'.
struct MonthSpellings {
    std::string_view name;
    std::string_view spellings;
};

// Era words of a calendar. variants: bit v-1 for each variant the words
// name, 0 for every variant of the calendar; before: the year is counted
// back from the era. words are separated by '|'.
struct EraWords {
    std::uint8_t variants;
    bool before;
    std::string_view words;
};

struct CalendarWords {
    std::string_view calendar;  // calendar_key
    bool countsBack;            // years before the era are written counted back
    std::span<const MonthSpellings> months;
    std::span<const EraWords> eras;
};

// The words of calendar c; an entry without words for a calendar the tables
// do not know.
const CalendarWords& calendarWords(Calendar c);

// Calls f(word) for each '|'-separated word of list.
template <typename F>
void forEachWord(std::string_view list, F&& f) {
    while (!list.empty()) {
        const std::size_t bar = list.find('|');
        f(list.substr(0, bar));
        if (bar == std::string_view::npos) break;
        list.remove_prefix(bar + 1);
    }
}

}  // namespace vesk::convert
