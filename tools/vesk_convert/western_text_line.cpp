#include "tools/vesk_convert/western_text_line.h"

#include "tools/vesk_convert/entry_text.h"
#include "tools/vesk_convert/western_words.h"

namespace vesk::convert {

namespace {

constexpr std::size_t DateColumn = 22;  // as in the lines of the other calendars

constexpr Style Styles[] = {Style::julian, Style::swedish, Style::gregorian};

}  // namespace

WesternTextLine::WesternTextLine(const Options& options, Variant v)
    : astronomical_(options.astronomicalCount), styleMarks_(options.styleMarks) {
    const EntryText text(v);
    head_ = "  " + text.calendarName;
    while (head_.size() < DateColumn - 1)
        head_.push_back(' ');
    dash_ = head_ + "   -\n";
    for (int m = 1; m <= 12; ++m) {
        months_[m] = " " + text.monthNames[m] + " ";
        if (options.showMonthNumbers) months_[m] += "[" + std::to_string(m) + "] ";
    }
    eraAfter_ = "  " + text.eraAfter;
    eraBefore_ = "  " + text.eraBefore;
    for (Style s : Styles) {
        const auto k = static_cast<std::size_t>(s);
        marks_[k] = " " + std::string(styleMark(s));
        tails_[k] = "  " + std::string(styleName(s)) + "  " + text.variantName + "\n";
    }
}

void WesternTextLine::write(OutBuffer& out, const DateEntry& entry) {
    const DateResult& r = entry.result;
    if (!r.ok()) {
        out += dash_;
        return;
    }
    const Date& d = r.date;
    const auto style = static_cast<std::size_t>(entry.style);
    std::string& line = scratch_;
    line = head_;
    line.push_back(d.day >= 10 ? static_cast<char>('0' + d.day / 10) : ' ');
    line.push_back(static_cast<char>('0' + d.day % 10));
    line += months_[static_cast<std::size_t>(d.month)];
    appendWrittenYear(line, entry.historicalYear, d.year, !astronomical_);
    if (styleMarks_) line += marks_[style];
    line += !astronomical_ && d.year <= 0 ? eraBefore_ : eraAfter_;
    line += tails_[style];
    out += line;
}

}  // namespace vesk::convert
