// The text format: the result screen's words, one line a calendar. The
// screens' wording gives every piece of a line (names, eras, month numbers,
// the Uighur cycle lines) once, in UTF-8 with its width in columns; a line
// is then laid out from the pieces as the result screen lays it out. The
// Western calendar, which the screens lack, has a line of its own.
#include <array>
#include <memory>

#include "present/names.h"
#include "present/wording.h"
#include "session/adapter.h"
#include "tools/vesk_convert/formats.h"
#include "tools/vesk_convert/text_utils.h"
#include "tools/vesk_convert/western_text_line.h"

namespace vesk::convert {

namespace {

constexpr std::size_t DateColumn = 22;    // where the date text starts
constexpr std::size_t LengthColumn = 75;  // Hebrew year length, 3 wide
constexpr std::size_t CycleColumn = 25;   // the Uighur cycle line

// A piece of a line in UTF-8, and its width in columns (code page 437
// characters, one a column).
struct Piece {
    std::string text;
    std::size_t width = 0;
};

Piece piece(std::string_view cp437) {
    Piece p;
    appendCp437(p.text, cp437);
    p.width = cp437.size();
    return p;
}

std::size_t digits(std::int64_t value) {
    std::size_t n = value < 0 ? 2 : 1;
    for (value = value < 0 ? -value : value; value >= 10; value /= 10)
        ++n;
    return n;
}

// The pieces of the lines of one calendar and variant.
struct LinePieces {
    LinePieces(SessionState& view, const Options& options, Variant v) : variant(v) {
        const auto kind = static_cast<Calendar>(v.calendar);
        view.variantOf[kind] = v.number;
        std::string name = "  ";
        name += calendarName(kind);
        while (name.size() < DateColumn - 1)
            name.push_back(' ');
        head = piece(name).text;
        dash = head + "   -\n";
        for (int m = 1; m <= month_positions(v.calendar) && m < 14; ++m) {
            std::string text = " " + std::string(monthName(view, kind, m)) + " ";
            if (options.showMonthNumbers)
                text += "[" + std::to_string(monthNumber(view, kind, m)) + "] ";
            months[m] = piece(text);
        }
        eraAfter = piece("  " + eraText(view, kind, false));
        eraBefore = piece("  " + eraText(view, kind, true));
        uighur = kind == Calendar::uighur;
        hebrew = kind == Calendar::hebrew;
        // Years before the era: counted back, or a dash line unless negative
        // years are shown; the Gregorian and Julian years always show.
        countsBack =
            kind == Calendar::gregorian || kind == Calendar::julian || options.negativeYears;
        if (uighur) {
            // The cycle line of the day at place c and of the year at place c,
            // from the screens' own line, split after the day's part.
            view.status = Status::valid;
            for (int c = 1; c <= 60; ++c) {
                const DateLineText line =
                    composeDateLine(view, kind, 60 + (c + 10) % 60, {1, 1, c});
                std::string text;
                appendCp437(text, line.cycleLine);
                const std::size_t cut = text.find("), ");
                const std::size_t at = cut == std::string::npos ? 0 : cut + 3;
                cycleDays[c] = text.substr(0, at);
                cycleYears[c] = text.substr(at) + "\n";
            }
            for (int y = 1; y <= 3; ++y)
                yuans[y] = piece(" " + std::string(YuanNames[y]));
        }
        view.variantOf[kind] = 1;
    }

    Variant variant;
    std::string head, dash;
    std::array<Piece, 14> months;
    Piece eraAfter, eraBefore;
    bool uighur = false, hebrew = false, countsBack = false;
    std::array<std::string, 61> cycleDays, cycleYears;
    std::array<Piece, 4> yuans;
};

class TextFormatter : public Formatter {
  public:
    TextFormatter(const Options& options, const std::vector<Variant>& shown)
        : astronomical_(options.astronomicalCount), negative_(options.negativeYears) {
        SessionState view{};
        initCalendarEngine(view);
        view.yuan = 1;
        view.showMonthNumbers = options.showMonthNumbers;
        view.astronomicalCount = options.astronomicalCount;
        view.negativeYears = options.negativeYears;
        for (Variant v : shown) {
            if (v.calendar == Calendar::western) {
                lines_.emplace_back();
                western_.push_back(std::make_unique<WesternTextLine>(options, v));
            } else {
                lines_.push_back(std::make_unique<LinePieces>(view, options, v));
                western_.emplace_back();
            }
        }
    }

    void record(OutBuffer& out, const Record& r) override {
        if (!first_) out.push_back('\n');
        first_ = false;
        if (r.kind != Record::Kind::Converted) {
            scratch_.clear();
            appendPrintable(scratch_, r.input);
            scratch_ += ": ";
            appendPrintable(scratch_, r.error);
            scratch_.push_back('\n');
            out += scratch_;
            return;
        }
        const Conversion& c = *r.conversion;
        out += weekday_name(weekday(c.day));
        out += ", Julian Day Number ";
        Cursor w{out.reserve(NumberBytes + 1)};
        w.number(c.day);
        w.ch('\n');
        out.commit(w.p);
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            if (western_[i]) {
                western_[i]->write(out, c.entries[i]);
            } else {
                line(out, c.day, *lines_[i], c.entries[i].result);
            }
        }
    }

  private:
    void line(OutBuffer& out, Day day, const LinePieces& p, const DateResult& r) const {
        Cursor w{out.reserve(512)};
        const std::int32_t year = r.date.year;
        const bool dash =
            !r.ok() || (p.uighur ? !negative_ && year <= -180 : !p.countsBack && year <= 0);
        if (dash) {
            w.text(p.dash);
            out.commit(w.p);
            return;
        }
        w.text(p.head);
        w.ch(r.date.day >= 10 ? static_cast<char>('0' + r.date.day / 10) : ' ');
        w.ch(static_cast<char>('0' + r.date.day % 10));
        const Piece& month = p.months[r.date.month];
        w.text(month.text);
        std::size_t width = DateColumn + 1 + month.width;  // of the line so far
        UighurCycleResult cycle;
        if (p.uighur) {
            cycle = uighur_cycle(day, year);
            w.ch(' ');
            w.number(cycle.cycle_year);
            w.text(p.yuans[cycle.yuan].text);
            w.text(p.eraAfter.text);
            width += 1 + digits(cycle.cycle_year) + p.yuans[cycle.yuan].width + p.eraAfter.width;
        } else {
            const bool asIs = year > 0 || astronomical_;
            const std::int64_t shown = asIs ? year : 1LL - year;
            const Piece& era = asIs ? p.eraAfter : p.eraBefore;
            w.number(shown);
            w.text(era.text);
            width += digits(shown) + era.width;
        }
        const int length = p.hebrew ? r.facts.hebrew_year_length : 0;
        if (length > 0 || r.facts.leap) {
            for (; width < LengthColumn - 1; ++width)
                w.ch(' ');
            if (length > 0) {
                for (std::size_t n = digits(length); n < 3; ++n)
                    w.ch(' ');
                w.number(length);
            } else {
                w.text("   ");
            }
            if (r.facts.leap) w.text("\xC3\xB7");  // the leap mark, code page 437's 246
        }
        w.ch('\n');
        if (p.uighur) {
            for (std::size_t i = 1; i < CycleColumn; ++i)
                w.ch(' ');
            w.text(p.cycleDays[cycle.day_cycle]);
            w.text(p.cycleYears[cycle.cycle_year]);
        }
        out.commit(w.p);
    }

    bool astronomical_, negative_;
    // By entry: the pieces of a calendar of the screens, or the Western line.
    std::vector<std::unique_ptr<LinePieces>> lines_;
    std::vector<std::unique_ptr<WesternTextLine>> western_;
    bool first_ = true;
    std::string scratch_;
};

}  // namespace

std::unique_ptr<Formatter> makeTextFormatter(const Options& options,
                                             const std::vector<Variant>& shown) {
    return std::make_unique<TextFormatter>(options, shown);
}

}  // namespace vesk::convert
