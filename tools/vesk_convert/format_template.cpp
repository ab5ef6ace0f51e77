// A --format template: one line a calendar shown and an input, its fields
// filled in ("%d %B %Y" gives "15 March -43"). A day the calendar cannot
// give is "-", an input that fails an empty line, so that the lines of a
// pipe stay in step with its inputs.
#include "parse/western_words.h"
#include "tools/vesk_convert/entry_text.h"
#include "tools/vesk_convert/formats.h"
#include "tools/vesk_convert/language.h"
#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

namespace {

class TemplateFormatter : public Formatter {
  public:
    TemplateFormatter(const Options& options, const std::vector<Variant>& shown)
        : lines_(shown.empty() ? 1 : shown.size()), language_(options.language) {
        // The template's own text is written as printable UTF-8 like every
        // other byte of the output; its fields are ASCII and stay as they are.
        appendTemplateText(template_, options.formatTemplate);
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
    // The fields of a date; those of a calendar are empty for the Day Number.
    void fill(std::string& out, Day day, const EntryText* t, const DateEntry* e) const {
        const std::string_view text = template_;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '%' || i + 1 >= text.size()) {
                out.push_back(text[i]);
                continue;
            }
            const char field = text[++i];
            switch (field) {
                case 'A':
                    out += weekdayText(language_, weekday(day));
                    continue;
                case 'J':
                    appendInt(out, day);
                    continue;
                case '%':
                    out.push_back('%');
                    continue;
                default:
                    break;
            }
            if (t == nullptr) continue;
            const Date& d = e->result.date;
            // The year as written: the region's own where it has one.
            const bool western = t->variant.calendar == Calendar::western;
            const std::int32_t historical = western ? e->historicalYear : d.year;
            switch (field) {
                case 'd':
                    appendInt(out, d.day);
                    break;
                case 'm':
                    appendInt(out, t->shownNumbers[d.month]);
                    break;
                case 'B':
                    out += t->monthNames[nameSlot(*t, d.month, e->result.facts.leap)];
                    break;
                case 'Y':
                    appendInt(out, d.year);
                    break;
                case 'y':
                    appendInt(out, eraYear(*t, d.year));
                    break;
                case 'H':
                    appendWrittenYear(out, historical, d.year, false);
                    break;
                case 'h':
                    if (western) {
                        appendWrittenYear(out, historical, d.year, true);
                    } else {
                        appendInt(out, eraYear(*t, d.year));
                    }
                    break;
                case 'S':
                    if (western) out += styleMark(e->style);
                    break;
                case 'E':
                    out += t->era(beforeEra(*t, d.year));
                    break;
                case 'C':
                    out += t->calendarName;
                    break;
                case 'K':
                    out += variant_key(t->variant);
                    break;
                case 'T':  // as its calendar's users write it, else %d %B %Y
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
                default:
                    break;
            }
        }
    }

    std::string template_;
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
