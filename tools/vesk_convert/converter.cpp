#include "tools/vesk_convert/converter.h"

namespace vesk::convert {

std::vector<Variant> shownVariants(const Options& options) {
    std::vector<Calendar> calendars = options.calendars;
    std::vector<std::uint8_t> own = options.shownVariants;
    if (calendars.empty()) {
        for (int k = 0; k < calendar_count; ++k)
            calendars.push_back(static_cast<Calendar>(k));
    }
    own.resize(calendars.size());
    std::vector<Variant> shown;
    bool everyRegion = false;
    for (std::size_t i = 0; i < calendars.size(); ++i) {
        const Calendar c = calendars[i];
        // The day number is every record's own field.
        if (c == Calendar::day_number) continue;
        if (c == Calendar::western && options.allVariants) {
            // Every region once, where the first is named.
            if (everyRegion) continue;
            everyRegion = true;
        }
        const std::uint8_t chosen =
            own[i] != 0 ? own[i] : options.variants[static_cast<std::size_t>(c)];
        const int first = options.allVariants ? 1 : chosen;
        const int last = options.allVariants ? variant_count(c) : chosen;
        for (int n = first; n <= last; ++n)
            shown.push_back(Variant{c, static_cast<std::uint8_t>(n)});
    }
    return shown;
}

Converter::Converter(const Options& options)
    : shown_(shownVariants(options)), memos_(shown_.size()) {}

void Converter::convertEntry(Day day, DateEntry& e, Memo& memo) {
    const Calendar c = e.variant.calendar;
    if (c == Calendar::western) {
        const WesternDateResult w = western_to_date(e.variant.number, day);
        e.result = DateResult{};
        e.result.status = w.status;
        e.result.date = w.value.date;
        e.result.facts.leap = w.ok() && is_leap_year(e.variant, w.value.date.year);
        e.historicalYear = w.value.historical_year;
        e.style = w.value.style;
        return;
    }
    // A day shortly after a known day of an astronomical calendar lies in the
    // same month while the month surely goes on: Uighur months have 29 or 30
    // days, the twelve Maliki months 30. The epagomenal days at the end of a
    // Maliki year are always computed, since their count depends on where
    // the next year begins.
    if (memo.valid && day > memo.day && day - memo.day < 31) {
        const Date& last = memo.result.date;
        const int surely = c == Calendar::uighur ? 29 : (last.month <= 12 ? 30 : 0);
        if (last.day + (day - memo.day) <= surely) {
            memo.result.date.day += day - memo.day;
            memo.day = day;
            e.result = memo.result;
            return;
        }
    }
    e.result = to_date(e.variant, day);
    if ((c == Calendar::uighur || c == Calendar::maliki) && e.result.ok()) {
        memo.valid = true;
        memo.day = day;
        memo.result = e.result;
    } else {
        memo.valid = false;
    }
}

bool Converter::convert(const ParseResult& input, Conversion& c) {
    c.entries.clear();
    if (!input.ok()) {
        c.ok = false;
        c.status = input.date_status;
        c.error = input.message;
        return false;
    }
    convertDay(input.day, c);
    return true;
}

void Converter::convertDay(Day day, Conversion& c) {
    c.ok = true;
    c.day = day;
    c.status = Status::valid;
    c.error.clear();
    c.entries.resize(shown_.size());
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        c.entries[i].variant = shown_[i];
        convertEntry(day, c.entries[i], memos_[i]);
    }
}

}  // namespace vesk::convert
