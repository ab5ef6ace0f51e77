// The text format: the result screen's lines, one a calendar. The screen's
// line (present/line_text.h) gives every piece of a line and the rules that
// choose among them; the pieces are encoded once per calendar and variant,
// and a line is laid out from them at the screen's columns. The Western
// calendar, which the screens lack, has a line of its own.
#include <array>
#include <memory>

#include "tools/vesk_convert/added_text_line.h"
#include "tools/vesk_convert/formats.h"
#include "tools/vesk_convert/language.h"
#include "tools/vesk_convert/line_pieces.h"
#include "tools/vesk_convert/text_utils.h"
#include "tools/vesk_convert/weekday_names.h"
#include "tools/vesk_convert/western_text_line.h"

namespace vesk::convert {

namespace {

constexpr auto DateColumn = static_cast<std::size_t>(dateline::DateColumn);
constexpr auto CycleColumn = static_cast<std::size_t>(dateline::CycleColumn);
constexpr auto LengthColumn = static_cast<std::size_t>(dateline::YearLengthColumn);
constexpr std::size_t LengthWidth = dateline::LeapMarkColumn - dateline::YearLengthColumn;

std::size_t digits(std::int64_t value) {
    std::size_t n = value < 0 ? 2 : 1;
    for (value = value < 0 ? -value : value; value >= 10; value /= 10)
        ++n;
    return n;
}

// The pieces of the lines of one calendar and variant.
struct LinePieces {
    LinePieces(const DisplayToggles& toggles, Variant v, Language language)
        : variant(v),
          kind(v.calendar),
          head(lineHead(calendarName(v.calendar))),
          dash(dashLine(head)),
          eraAfter(eraPiece(v, false)),
          eraBefore(eraPiece(v, true)) {
        for (int m = 1; m <= month_positions(v.calendar) && m < 14; ++m) {
            months[m] = monthPiece(v, toggles, m);
            localizeMonthPiece(months[m].text, &months[m].width, language, v, m);
            if (leapMonthNameIn(language, v.calendar, month_name(v, m)).empty()) continue;
            leapNamed = m;  // its name of leap years at slot 0
            months[0] = monthPiece(v, toggles, m);
            localizeMonthPiece(months[0].text, &months[0].width, language, v, m, true);
        }
        if (kind != Calendar::uighur) return;
        for (int c = 1; c <= 60; ++c) {
            appendCp437(cycleDays[c], uighurDayCyclePart(c));
            appendCp437(cycleYears[c], uighurYearCyclePart(c));
            cycleYears[c].push_back('\n');
            for (int y = 1; y <= 3; ++y) {
                std::vector<TextRun> runs;
                appendUighurYearRuns(runs, c, y);
                years[c][y] = piece(runs);
            }
        }
    }

    Variant variant;
    Calendar kind;
    std::string head, dash;
    std::array<Piece, 14> months;
    int leapNamed = 0;
    Piece eraAfter, eraBefore;
    // Uighur: by place in the sixty-day and sixty-year cycles, and by yuan.
    std::array<std::string, 61> cycleDays, cycleYears;
    std::array<std::array<Piece, 4>, 61> years;
};

class TextFormatter : public Formatter {
  public:
    TextFormatter(const Options& options, const std::vector<Variant>& shown)
        : toggles_{options.showMonthNumbers, options.astronomicalCount, options.negativeYears},
          language_(options.language) {
        for (Variant v : shown) {
            lines_.emplace_back();
            western_.emplace_back();
            added_.emplace_back();
            if (v.calendar == Calendar::western) {
                western_.back() = std::make_unique<WesternTextLine>(options, v);
            } else if (detail::is_added_calendar(v.calendar)) {
                added_.back() = std::make_unique<AddedTextLine>(v);
            } else {
                lines_.back() = std::make_unique<LinePieces>(toggles_, v, options.language);
            }
        }
    }

    void record(OutBuffer& out, const Record& r) override {
        const bool first = first_;
        first_ = false;
        if (r.kind != Record::Kind::Converted) {
            if (!first) out.push_back('\n');
            scratch_.clear();
            appendPrintable(scratch_, r.input);
            scratch_ += ": ";
            appendPrintable(scratch_, r.error);
            scratch_.push_back('\n');
            out += scratch_;
            return;
        }
        const Conversion& c = *r.conversion;
        Cursor w{out.reserve(NumberBytes + 96)};  // a weekday name is far shorter than 64
        if (!first) w.ch('\n');
        w.text(weekdays_.of(c.day));
        w.text(", Julian Day Number ");
        w.number(c.day);
        w.ch('\n');
        out.commit(w.p);
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            if (western_[i]) {
                western_[i]->write(out, c.entries[i]);
            } else if (added_[i]) {
                added_[i]->write(out, c.day, c.entries[i]);
            } else {
                line(out, c.day, *lines_[i], c.entries[i].result);
            }
        }
    }

  private:
    void line(OutBuffer& out, Day day, const LinePieces& p, const DateResult& r) {
        Cursor w{out.reserve(512)};
        const std::int32_t year = r.date.year;
        if (!r.ok() || isDashYear(p.kind, toggles_, year)) {
            w.text(p.dash);
            out.commit(w.p);
            return;
        }
        w.text(p.head);
        w.text(days_(r.date.day));
        const bool leapName = r.facts.leap && p.leapNamed != 0 && r.date.month == p.leapNamed;
        const Piece& month = p.months[leapName ? 0 : r.date.month];
        w.text(month.text);
        std::size_t width = DateColumn + 1 + month.width;  // of the line so far
        UighurCycleResult cycle;
        if (p.kind == Calendar::uighur) {
            cycle = uighur_cycle(day, year);
            const Piece& shown = p.years[cycle.cycle_year][cycle.yuan];
            w.text(shown.text);
            w.text(p.eraAfter.text);
            width += shown.width + p.eraAfter.width;
        } else {
            const ShownYear shown = shownYear(toggles_, year);
            const Piece& era = shown.before ? p.eraBefore : p.eraAfter;
            const char* number = w.p;
            w.number(shown.number);
            w.text(era.text);
            width += static_cast<std::size_t>(w.p - number) - era.text.size() + era.width;
        }
        const int length = p.kind == Calendar::hebrew ? r.facts.hebrew_year_length : 0;
        if (length > 0 || r.facts.leap) {
            if (width < LengthColumn - 1) w.spaces(LengthColumn - 1 - width);
            if (length > 0) {
                const std::size_t n = digits(length);
                if (n < LengthWidth) w.spaces(LengthWidth - n);
                w.number(length);
            } else {
                w.spaces(LengthWidth);
            }
            if (r.facts.leap) w.text(leapMark_);
        }
        w.ch('\n');
        if (p.kind == Calendar::uighur) {
            w.spaces(CycleColumn - 1);
            w.text(p.cycleDays[cycle.day_cycle]);
            w.text(p.cycleYears[cycle.cycle_year]);
        }
        out.commit(w.p);
    }

    DisplayToggles toggles_;
    Language language_;
    // By entry: the pieces of a calendar of the screens, or the Western line.
    std::vector<std::unique_ptr<LinePieces>> lines_;
    std::vector<std::unique_ptr<WesternTextLine>> western_;
    std::vector<std::unique_ptr<AddedTextLine>> added_;
    DayTexts days_;
    std::string leapMark_ = piece(std::string_view(&dateline::LeapMark, 1)).text;
    bool first_ = true;
    WeekdayNames weekdays_{language_};
    std::string scratch_;
};

}  // namespace

std::unique_ptr<Formatter> makeTextFormatter(const Options& options,
                                             const std::vector<Variant>& shown) {
    return std::make_unique<TextFormatter>(options, shown);
}

}  // namespace vesk::convert
