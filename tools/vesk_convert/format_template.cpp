// A --format template: one line a calendar shown and an input, its fields
// filled in ("%-d %B %Y" gives "15 March -043", as date(1) pads the year). A day the calendar
// cannot give is "-", an input that fails an empty line, so that the lines of a pipe stay in step
// with its inputs.
#include <algorithm>
#include <array>

#include "parse/western_words.h"
#include "tools/vesk_convert/entry_text.h"
#include "tools/vesk_convert/formats.h"
#include "tools/vesk_convert/language.h"
#include "tools/vesk_convert/template_fields.h"
#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

namespace {

// The calendars whose months have the abbreviations of date(1).
bool hasShortMonths(Calendar c) {
    return c == Calendar::gregorian || c == Calendar::julian || c == Calendar::western;
}

// A field of the template with its flag applied once: a number's width and
// padding as date(1) writes them (the sign counts in the width), a name's
// case.
struct Step {
    Field field = Field::Literal;
    bool upper = false;
    std::size_t width = 0;
    char pad = '0';
    std::string_view text;  // Literal
};

Step stepOf(const TemplatePiece& p) {
    Step s;
    s.field = p.field;
    s.text = p.text;
    s.upper = p.flag == '^';
    switch (p.field) {
        case Field::Day:
        case Field::Month:
        case Field::YearOfCentury:
            s.width = 2;
            break;
        case Field::DaySpace:
            s.width = 2, s.pad = ' ';
            break;
        case Field::Year:
            s.width = 4;
            break;
        case Field::DayOfYear:
            s.width = 3;
            break;
        default:
            break;
    }
    if (p.flag == '-') s.width = 0;
    if (p.flag == '_') s.pad = ' ';
    if (p.flag == '0') s.pad = '0';
    return s;
}

// The most bytes a padded number of a field takes: its digits and sign, or
// its width.
constexpr std::size_t FieldNumberBytes = NumberBytes + 4;

// The first three bytes of a name, as date(1) abbreviates English ones,
// but never part of a character: "ao" of "août", not a byte of its "û".
std::string_view abbreviated(std::string_view name) {
    std::size_t n = std::min<std::size_t>(name.size(), 3);
    while (n > 0 && n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80)
        --n;
    return name.substr(0, n);
}

void name(Cursor& w, std::string_view text, bool upper) {
    if (!upper) {
        w.text(text);
        return;
    }
    for (char c : text)
        w.ch(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
}

std::size_t longest(const auto& texts) {
    std::size_t n = 0;
    for (const auto& t : texts)
        n = std::max(n, std::string_view(t).size());
    return n;
}

class TemplateFormatter : public Formatter {
  public:
    TemplateFormatter(const Options& options, const std::vector<Variant>& shown)
        : lines_(shown.empty() ? 1 : shown.size()) {
        // The template's own text is written as printable UTF-8 like every
        // other byte of the output; its fields are ASCII and stay as they are.
        appendTemplateText(template_, options.formatTemplate);
        std::string error;  // the options have refused a template with one
        for (const TemplatePiece& p : templatePieces(template_, error))
            steps_.push_back(stepOf(p));
        for (int k = 0; k < 7; ++k) {
            const auto i = static_cast<std::size_t>(k);
            weekdays_[i] = weekdayText(options.language, k);
            shortWeekdays_[i] = abbreviated(weekdays_[i]);
        }
        for (Variant v : shown)
            texts_.emplace_back(v, options.language);
        dayBound_ = bound(nullptr);
        for (const EntryText& t : texts_)
            bounds_.push_back(bound(&t));
    }

    void record(OutBuffer& buffer, const Record& r) override {
        if (r.kind != Record::Kind::Converted) {
            buffer.append(lines_, '\n');
            return;
        }
        const Conversion& c = *r.conversion;
        if (texts_.empty())
            fill(buffer, dayBound_, c.day, nullptr, nullptr);  // the Day Number alone
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            const DateEntry& e = c.entries[i];
            if (e.result.ok()) {
                fill(buffer, bounds_[i], c.day, &texts_[i], &e);
            } else {
                buffer.append("-\n");
            }
        }
    }

  private:
    // The day of the date's year, from 1.
    static std::int64_t dayOfYear(Day day, const EntryText& t, const DateEntry& e) {
        const Date first{1, 1, e.result.date.year};
        DayResult r = t.variant.calendar == Calendar::western
                          ? western_to_day(t.variant.number, first, YearCount::january)
                          : to_day(t.variant, first);
        if (!r.ok()) r = to_day(Variant{Calendar::gregorian, 1}, first);
        return std::int64_t{day} - r.day + 1;
    }

    // The most bytes a line of a calendar (none: the Day Number) takes, but
    // for its %T fields, which are written apart.
    std::size_t bound(const EntryText* t) const {
        const std::size_t month = t != nullptr ? longest(t->monthNames) : 0;
        const std::size_t era =
            t != nullptr ? std::max(t->eraAfter.size(), t->eraBefore.size()) : 0;
        std::size_t marks = 0;
        for (Style s : {Style::julian, Style::swedish, Style::gregorian})
            marks = std::max(marks, styleMark(s).size());
        std::size_t n = 1;  // the newline
        for (const Step& s : steps_) {
            switch (s.field) {
                case Field::Literal:
                    n += s.text.size();
                    break;
                case Field::Weekday:
                case Field::WeekdayShort:
                    n += longest(weekdays_);
                    break;
                case Field::Percent:
                case Field::Newline:
                case Field::Tab:
                    n += 1;
                    break;
                case Field::MonthName:
                case Field::MonthShort:
                    n += month;
                    break;
                case Field::IsoDate:
                case Field::Iso8601:
                case Field::Wikidata:
                    n += 3 * FieldNumberBytes + 16;
                    break;
                case Field::EraWords:
                    n += era;
                    break;
                case Field::EraYearWords:
                    n += FieldNumberBytes + 1 + era;
                    break;
                case Field::WrittenYear:
                case Field::WrittenEraYear:
                    n += 2 * FieldNumberBytes + 1;
                    break;
                case Field::StyleMark:
                    n += marks;
                    break;
                case Field::CalendarText:
                    break;
                case Field::CalendarName:
                    n += t != nullptr ? t->calendarName.size() : 0;
                    break;
                case Field::VariantKey:
                    n += t != nullptr ? variant_key(t->variant).size() : 0;
                    break;
                default:  // a number
                    n += FieldNumberBytes;
                    break;
            }
        }
        return n;
    }

    // The line of a date, written into room of bound bytes; the fields of a
    // calendar are empty for the Day Number.
    void fill(OutBuffer& out, std::size_t bound, Day day, const EntryText* t, const DateEntry* e) {
        Cursor w{out.reserve(bound)};
        const auto wd = static_cast<std::size_t>(weekday(day));  // 0 Monday
        // The year as written: the region's own where it has one.
        const bool western = t != nullptr && t->variant.calendar == Calendar::western;
        const std::int32_t historical =
            western ? e->historicalYear : (t != nullptr ? e->result.date.year : 0);
        for (const Step& s : steps_) {
            switch (s.field) {
                case Field::Literal:
                    w.text(s.text);
                    continue;
                case Field::Weekday:
                    name(w, weekdays_[wd], s.upper);
                    continue;
                case Field::WeekdayShort:
                    name(w, shortWeekdays_[wd], s.upper);
                    continue;
                case Field::WeekdayFromMonday:
                    w.padded(static_cast<std::int64_t>(wd) + 1, s.width, s.pad);
                    continue;
                case Field::WeekdayFromSunday:
                    w.padded(static_cast<std::int64_t>((wd + 1) % 7), s.width, s.pad);
                    continue;
                case Field::DayNumber:
                    w.number(day);
                    continue;
                case Field::Percent:
                    w.ch('%');
                    continue;
                case Field::Newline:
                    w.ch('\n');
                    continue;
                case Field::Tab:
                    w.ch('\t');
                    continue;
                default:
                    break;
            }
            if (t == nullptr) continue;
            const Date& d = e->result.date;
            switch (s.field) {
                case Field::Day:
                case Field::DaySpace:
                    w.padded(d.day, s.width, s.pad);
                    break;
                case Field::Month:
                    w.padded(t->shownNumbers[static_cast<std::size_t>(d.month)], s.width, s.pad);
                    break;
                case Field::MonthName:
                    name(w, monthName(*t, *e), s.upper);
                    break;
                case Field::MonthShort: {
                    const std::string_view month = monthName(*t, *e);
                    name(w, hasShortMonths(t->variant.calendar) ? abbreviated(month) : month,
                         s.upper);
                    break;
                }
                case Field::Year:
                    w.padded(d.year, s.width, s.pad);
                    break;
                case Field::YearOfCentury:
                    w.padded((d.year < 0 ? -std::int64_t{d.year} : d.year) % 100, s.width, s.pad);
                    break;
                case Field::IsoDate:
                    if (d.year > 9999) w.ch('+');
                    w.padded(d.year, 4, '0');
                    isoMonthDay(w, *t, d);
                    break;
                case Field::Iso8601:
                case Field::Wikidata:
                    // A sign always, four digits at least: year 0 is 1 BC.
                    w.ch(d.year < 0 ? '-' : '+');
                    w.padded(d.year < 0 ? -std::int64_t{d.year} : d.year, 4, '0');
                    isoMonthDay(w, *t, d);
                    if (s.field == Field::Wikidata) w.text("T00:00:00Z");
                    break;
                case Field::DayOfYear:
                    w.padded(dayOfYear(day, *t, *e), s.width, s.pad);
                    break;
                case Field::EraYear:
                    w.number(eraYear(*t, d.year));
                    break;
                case Field::EraWords:
                    w.text(t->era(beforeEra(*t, d.year)));
                    break;
                case Field::EraYearWords:
                    w.number(eraYear(*t, d.year));
                    w.ch(' ');
                    w.text(t->era(beforeEra(*t, d.year)));
                    break;
                case Field::WrittenYear:
                    writtenYear(w, historical, d.year, false);
                    break;
                case Field::WrittenEraYear:
                    if (western) {
                        writtenYear(w, historical, d.year, true);
                    } else {
                        w.number(eraYear(*t, d.year));
                    }
                    break;
                case Field::StyleMark:
                    if (western) w.text(styleMark(e->style));
                    break;
                case Field::CalendarText:  // as its calendar's users write it, of any length
                    out.commit(w.p);
                    calendarText(out, *t, *e);
                    w.p = out.reserve(bound);
                    break;
                case Field::CalendarName:
                    w.text(t->calendarName);
                    break;
                case Field::VariantKey:
                    w.text(variant_key(t->variant));
                    break;
                default:
                    break;
            }
        }
        w.ch('\n');
        out.commit(w.p);
    }

    static std::string_view monthName(const EntryText& t, const DateEntry& e) {
        return t.monthNames[static_cast<std::size_t>(
            nameSlot(t, e.result.date.month, e.result.facts.leap))];
    }

    static void isoMonthDay(Cursor& w, const EntryText& t, const Date& d) {
        w.ch('-');
        w.padded(t.shownNumbers[static_cast<std::size_t>(d.month)], 2, '0');
        w.ch('-');
        w.padded(d.day, 2, '0');
    }

    void writtenYear(Cursor& w, std::int32_t historical, std::int32_t january, bool eraYears) {
        written_.clear();
        appendWrittenYear(written_, historical, january, eraYears);
        w.text(written_);
    }

    void calendarText(OutBuffer& out, const EntryText& t, const DateEntry& e) {
        const Date& d = e.result.date;
        if (!calendar_date_text(t.variant, d, written_)) {
            written_.clear();
            appendInt(written_, d.day);
            written_ += ' ';
            written_ += monthName(t, e);
            written_ += ' ';
            appendInt(written_, d.year);
        }
        out += written_;
    }

    std::string template_;
    std::vector<Step> steps_;
    std::string written_;
    std::size_t lines_;
    std::array<std::string_view, 7> weekdays_, shortWeekdays_;
    std::vector<EntryText> texts_;
    // By entry: the most bytes of its line; of the Day Number's alone.
    std::vector<std::size_t> bounds_;
    std::size_t dayBound_ = 0;
};

}  // namespace

std::unique_ptr<Formatter> makeTemplateFormatter(const Options& options,
                                                 const std::vector<Variant>& shown) {
    return std::make_unique<TemplateFormatter>(options, shown);
}

}  // namespace vesk::convert
