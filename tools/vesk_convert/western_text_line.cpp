#include "tools/vesk_convert/western_text_line.h"

#include "parse/western_words.h"
#include "tools/vesk_convert/language.h"
#include "tools/vesk_convert/line_pieces.h"

namespace vesk::convert {

namespace {

constexpr Style Styles[] = {Style::julian, Style::swedish, Style::gregorian};

// Every region counts Anno Domini, which the screens word for the Julian
// calendar.
constexpr Variant EraOfRegions{Calendar::julian, 1};

}  // namespace

WesternTextLine::WesternTextLine(const Options& options, Variant v)
    : toggles_{options.showMonthNumbers, options.astronomicalCount, options.negativeYears},
      styleMarks_(options.styleMarks),
      // The library's name of the calendar is plain ASCII, as code page 437.
      head_(lineHead(calendar_name(Calendar::western))),
      dash_(dashLine(head_)),
      eraAfter_(eraPiece(EraOfRegions, false).text),
      eraBefore_(eraPiece(EraOfRegions, true).text) {
    for (int m = 1; m <= 12; ++m) {
        months_[m] = monthPiece(v, toggles_, m).text;
        localizeMonthPiece(months_[m], nullptr, options.language, v, m);
    }
    for (Style s : Styles) {
        const auto k = static_cast<std::size_t>(s);
        marks_[k] = " " + std::string(styleMark(s));
        tails_[k] = "  " + std::string(styleName(s)) + "  " + std::string(variant_name(v)) + "\n";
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
    line += days_(d.day);
    line += months_[static_cast<std::size_t>(d.month)];
    appendWrittenYear(line, entry.historicalYear, d.year, !toggles_.astronomicalCount);
    if (styleMarks_) line += marks_[style];
    line += shownYear(toggles_, d.year).before ? eraBefore_ : eraAfter_;
    line += tails_[style];
    out += line;
}

}  // namespace vesk::convert
