// JSON Lines: one object an input, its fields described by
// doc/vesk-convert.json.
#include "parse/western_words.h"
#include "tools/vesk_convert/added_words.h"
#include "tools/vesk_convert/entry_text.h"
#include "tools/vesk_convert/formats.h"
#include "tools/vesk_convert/language.h"
#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

namespace {

// The fields of one calendar and variant, in the pieces an entry is built of.
struct EntryFields {
    EntryFields(Variant v, Language language) : text(v, language) {
        std::string head = "{\"calendar\": ";
        appendJsonString(head, calendar_key(v.calendar));
        head += ", \"variant\": ";
        appendJsonString(head, variant_part(v));
        head += ", \"variantNumber\": ";
        appendInt(head, v.number);
        head += ", \"calendarName\": " + text.jsonCalendarName;
        head += ", \"variantName\": " + text.jsonVariantName;
        absent = head + ", \"representable\": false}";
        present = head + ", \"representable\": true, \"day\": ";
        for (std::size_t m = 0; m < MonthSlots; ++m) {
            if (text.monthNames[m].empty()) continue;
            months[m] = ", \"month\": " +
                        std::to_string(m == 0 ? static_cast<std::size_t>(text.leapNamed) : m) +
                        ", \"monthNumber\": " + std::to_string(text.shownNumbers[m]) +
                        ", \"monthName\": " + text.jsonMonthNames[m] + ", \"year\": ";
        }
        eraAfter = ", \"era\": " + text.jsonEraAfter;
        eraBefore = ", \"era\": " + text.jsonEraBefore;
        most = present.size() + absent.size() + eraAfter.size() + eraBefore.size() + 256;
        if (v.calendar == Calendar::western) most += 128;
        if (detail::is_added_calendar(v.calendar)) most += 256;
        for (const std::string& m : months)
            most += m.size();
    }

    EntryText text;
    std::string absent, present;
    std::array<std::string, MonthSlots> months;
    std::string eraAfter, eraBefore;
    std::size_t most = 0;  // the longest entry
};

class JsonFormatter : public Formatter {
  public:
    JsonFormatter(const std::vector<Variant>& shown, Language language) : language_(language) {
        for (Variant v : shown) {
            entries_.emplace_back(v, language);
            most_ += entries_.back().most;
        }
    }

    void record(OutBuffer& out, const Record& r) override {
        scratch_ = "{\"input\": ";
        appendJsonString(scratch_, r.input);
        if (r.kind != Record::Kind::Converted) {
            scratch_ += ", \"error\": ";
            appendJsonString(scratch_, r.error);
            scratch_ += ", \"status\": ";
            appendJsonString(scratch_, r.status);
            scratch_ += "}\n";
            out += scratch_;
            return;
        }
        out += scratch_;
        const Conversion& c = *r.conversion;
        Cursor w{out.reserve(most_)};
        w.text(", \"jd\": ");
        w.number(c.day);
        w.text(", \"weekday\": \"");
        w.text(weekdayText(language_, weekday(c.day)));
        w.text("\", \"dates\": [");
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (i > 0) w.text(", ");
            entry(w, c.day, entries_[i], c.entries[i]);
        }
        w.text("]}\n");
        out.commit(w.p);
    }

  private:
    static void entry(Cursor& w, Day day, const EntryFields& e, const DateEntry& de) {
        const DateResult& r = de.result;
        if (!r.ok()) {
            w.text(e.absent);
            return;
        }
        const EntryText& t = e.text;
        const Date& d = r.date;
        w.text(e.present);
        w.number(d.day);
        w.text(e.months[nameSlot(t, d.month, r.facts.leap)]);
        w.number(d.year);
        const bool before = beforeEra(t, d.year);
        if (t.countsBack) {
            w.text(", \"eraYear\": ");
            w.number(eraYear(t, d.year));
            w.text(before ? ", \"beforeEra\": true" : ", \"beforeEra\": false");
        }
        w.text(before ? e.eraBefore : e.eraAfter);
        w.text(r.facts.leap ? ", \"leap\": true" : ", \"leap\": false");
        if (t.variant.calendar == Calendar::hebrew) {
            w.text(", \"yearLength\": ");
            w.number(r.facts.hebrew_year_length);
        }
        if (t.variant.calendar == Calendar::western) {
            w.text(", \"historicalYear\": ");
            w.number(de.historicalYear);
            w.text(de.historicalYear != d.year ? ", \"doubleDated\": true"
                                               : ", \"doubleDated\": false");
            w.text(", \"style\": \"");
            w.text(styleKey(de.style));
            w.ch('"');
        }
        if (detail::is_added_calendar(t.variant.calendar)) added(w, day, t.variant, d);
        if (t.variant.calendar == Calendar::uighur) {
            const UighurCycleResult cycle = uighur_cycle(day, d.year);
            w.text(", \"cycleYear\": ");
            w.number(cycle.cycle_year);
            w.text(", \"yuan\": \"");
            w.text(yuan_name(cycle.yuan));
            w.text("\", \"dayCycle\": ");
            w.number(cycle.day_cycle);
            w.text(", \"animal\": \"");
            w.text(animal_name(cycle.animal));
            w.ch('"');
        }
        w.ch('}');
    }

    // The calendars of the library only: the date as written, and its parts
    // beyond the date.
    static void added(Cursor& w, Day day, Variant v, const Date& d) {
        std::string text;
        if (!calendar_date_text(v, d, text)) return;
        w.text(", \"dateText\": ");
        std::string field;
        appendJsonString(field, text);
        w.text(field);
        if (v.calendar == Calendar::french) {
            field.clear();
            appendJsonString(field, french_day_name(d));
            w.text(", \"dayName\": ");
            w.text(field);
        } else if (v.calendar == Calendar::mayan) {
            field.clear();
            appendJsonString(field, mayanRoundText(v, day));
            w.text(", \"calendarRound\": ");
            w.text(field);
        } else if (v.calendar == Calendar::bahai && d.year >= 1) {
            const BahaiCycles b = bahai_cycles(d.year);
            w.text(", \"kullIShay\": ");
            w.number(b.kull_i_shay);
            w.text(", \"vahid\": ");
            w.number(b.vahid);
            w.text(", \"yearOfVahid\": ");
            w.number(b.year_of_vahid);
        }
    }

    std::vector<EntryFields> entries_;
    Language language_;
    std::size_t most_ = 128;
    std::string scratch_;
};

}  // namespace

std::unique_ptr<Formatter> makeJsonFormatter(const Options& options,
                                             const std::vector<Variant>& shown) {
    return std::make_unique<JsonFormatter>(shown, options.language);
}

}  // namespace vesk::convert
