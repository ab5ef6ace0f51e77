// A --format template: one line a calendar shown and an input, its fields
// filled in ("%-d %B %Y" gives "15 March -043", as date(1) pads the year). A day the calendar
// cannot give is "-", an input that fails an empty line, so that the lines of a pipe stay in step
// with its inputs.
#include "parse/western_words.h"
#include "tools/vesk_convert/entry_text.h"
#include "tools/vesk_convert/formats.h"
#include "tools/vesk_convert/language.h"
#include "tools/vesk_convert/template_fields.h"
#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

namespace {

// A number as date(1) writes it: padded to width with zeros or blanks (the
// sign counts in the width), unless the flag says otherwise.
void appendNumber(std::string& out, long long value, int width, char pad, char flag) {
    if (flag == '-') width = 0;
    if (flag == '_') pad = ' ';
    if (flag == '0') pad = '0';
    std::string digits;
    appendInt(digits, value < 0 ? -value : value);
    const int length = static_cast<int>(digits.size()) + (value < 0 ? 1 : 0);
    const int fill = width > length ? width - length : 0;
    if (pad == ' ') out.append(static_cast<std::size_t>(fill), ' ');
    if (value < 0) out.push_back('-');
    if (pad != ' ') out.append(static_cast<std::size_t>(fill), '0');
    out += digits;
}

void appendName(std::string& out, std::string_view name, char flag) {
    if (flag != '^') {
        out += name;
        return;
    }
    for (char c : name)
        out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
}

// The calendars whose months have the abbreviations of date(1).
bool hasShortMonths(Calendar c) {
    return c == Calendar::gregorian || c == Calendar::julian || c == Calendar::western;
}

class TemplateFormatter : public Formatter {
  public:
    TemplateFormatter(const Options& options, const std::vector<Variant>& shown)
        : lines_(shown.empty() ? 1 : shown.size()), language_(options.language) {
        // The template's own text is written as printable UTF-8 like every
        // other byte of the output; its fields are ASCII and stay as they are.
        appendTemplateText(template_, options.formatTemplate);
        std::string error;  // the options have refused a template with one
        pieces_ = templatePieces(template_, error);
        for (Variant v : shown)
            texts_.emplace_back(v, options.language);
    }

    void record(OutBuffer& buffer, const Record& r) override {
        if (r.kind != Record::Kind::Converted) {
            buffer.append(lines_, '\n');
            return;
        }
        std::string& out = scratch_;
        out.clear();
        const Conversion& c = *r.conversion;
        if (texts_.empty()) {  // the Day Number alone
            fill(out, c.day, nullptr, nullptr);
            out.push_back('\n');
        }
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            const DateEntry& e = c.entries[i];
            if (e.result.ok()) {
                fill(out, c.day, &texts_[i], &e);
            } else {
                out.push_back('-');
            }
            out.push_back('\n');
        }
        buffer += out;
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

    // The fields of a date; those of a calendar are empty for the Day Number.
    void fill(std::string& out, Day day, const EntryText* t, const DateEntry* e) const {
        for (const TemplatePiece& p : pieces_) {
            const int wd = weekday(day);  // 0 Monday
            switch (p.field) {
                case Field::Literal:
                    out += p.text;
                    continue;
                case Field::Weekday:
                    appendName(out, weekdayText(language_, wd), p.flag);
                    continue;
                case Field::WeekdayShort:
                    appendName(out, weekdayText(language_, wd).substr(0, 3), p.flag);
                    continue;
                case Field::WeekdayFromMonday:
                    appendNumber(out, wd + 1, 0, '0', p.flag);
                    continue;
                case Field::WeekdayFromSunday:
                    appendNumber(out, (wd + 1) % 7, 0, '0', p.flag);
                    continue;
                case Field::DayNumber:
                    appendInt(out, day);
                    continue;
                case Field::Percent:
                    out.push_back('%');
                    continue;
                case Field::Newline:
                    out.push_back('\n');
                    continue;
                case Field::Tab:
                    out.push_back('\t');
                    continue;
                default:
                    break;
            }
            if (t == nullptr) continue;
            const Date& d = e->result.date;
            // The year as written: the region's own where it has one.
            const bool western = t->variant.calendar == Calendar::western;
            const std::int32_t historical = western ? e->historicalYear : d.year;
            switch (p.field) {
                case Field::Day:
                    appendNumber(out, d.day, 2, '0', p.flag);
                    break;
                case Field::DaySpace:
                    appendNumber(out, d.day, 2, ' ', p.flag);
                    break;
                case Field::Month:
                    appendNumber(out, t->shownNumbers[d.month], 2, '0', p.flag);
                    break;
                case Field::MonthName:
                    appendName(out, t->monthNames[nameSlot(*t, d.month, e->result.facts.leap)],
                               p.flag);
                    break;
                case Field::MonthShort: {
                    const std::string_view name =
                        t->monthNames[nameSlot(*t, d.month, e->result.facts.leap)];
                    appendName(out, hasShortMonths(t->variant.calendar) ? name.substr(0, 3) : name,
                               p.flag);
                    break;
                }
                case Field::Year:
                    appendNumber(out, d.year, 4, '0', p.flag);
                    break;
                case Field::YearOfCentury:
                    appendNumber(out, (d.year < 0 ? -std::int64_t{d.year} : d.year) % 100, 2, '0',
                                 p.flag);
                    break;
                case Field::IsoDate:
                    if (d.year > 9999) out.push_back('+');
                    appendNumber(out, d.year, 4, '0', 0);
                    out.push_back('-');
                    appendNumber(out, t->shownNumbers[d.month], 2, '0', 0);
                    out.push_back('-');
                    appendNumber(out, d.day, 2, '0', 0);
                    break;
                case Field::Iso8601:
                case Field::Wikidata:
                    // A sign always, four digits at least: year 0 is 1 BC.
                    out.push_back(d.year < 0 ? '-' : '+');
                    appendNumber(out, d.year < 0 ? -std::int64_t{d.year} : d.year, 4, '0', 0);
                    out.push_back('-');
                    appendNumber(out, t->shownNumbers[d.month], 2, '0', 0);
                    out.push_back('-');
                    appendNumber(out, d.day, 2, '0', 0);
                    if (p.field == Field::Wikidata) out += "T00:00:00Z";
                    break;
                case Field::DayOfYear:
                    appendNumber(out, dayOfYear(day, *t, *e), 3, '0', p.flag);
                    break;
                case Field::EraYear:
                    appendInt(out, eraYear(*t, d.year));
                    break;
                case Field::EraWords:
                    out += t->era(beforeEra(*t, d.year));
                    break;
                case Field::EraYearWords:
                    appendInt(out, eraYear(*t, d.year));
                    out.push_back(' ');
                    out += t->era(beforeEra(*t, d.year));
                    break;
                case Field::WrittenYear:
                    appendWrittenYear(out, historical, d.year, false);
                    break;
                case Field::WrittenEraYear:
                    if (western) {
                        appendWrittenYear(out, historical, d.year, true);
                    } else {
                        appendInt(out, eraYear(*t, d.year));
                    }
                    break;
                case Field::StyleMark:
                    if (western) out += styleMark(e->style);
                    break;
                case Field::CalendarText:  // as its calendar's users write it
                    if (calendar_date_text(t->variant, d, written_)) {
                        out += written_;
                    } else {
                        appendInt(out, d.day);
                        out += ' ';
                        out += t->monthNames[nameSlot(*t, d.month, e->result.facts.leap)];
                        out += ' ';
                        appendInt(out, d.year);
                    }
                    break;
                case Field::CalendarName:
                    out += t->calendarName;
                    break;
                case Field::VariantKey:
                    out += variant_key(t->variant);
                    break;
                default:
                    break;
            }
        }
    }

    std::string template_;
    std::vector<TemplatePiece> pieces_;
    mutable std::string written_;
    std::size_t lines_;
    Language language_;
    std::vector<EntryText> texts_;
    std::string scratch_;
};

}  // namespace

std::unique_ptr<Formatter> makeTemplateFormatter(const Options& options,
                                                 const std::vector<Variant>& shown) {
    return std::make_unique<TemplateFormatter>(options, shown);
}

}  // namespace vesk::convert
