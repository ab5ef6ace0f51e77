// CSV: a header row, then a row an input. Each calendar shown has its
// columns, named by its key whatever the variant (a _variant column says
// which); with every variant shown, by the variant's key. The regions of
// the Western calendar are told apart by their keys, as several may be
// shown.
#include "parse/western_words.h"
#include "tools/vesk_convert/entry_text.h"
#include "tools/vesk_convert/formats.h"
#include "tools/vesk_convert/language.h"
#include "tools/vesk_convert/range_records.h"
#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

namespace {

std::string columnPrefix(Variant v, bool allVariants) {
    const bool byVariant = allVariants || v.calendar == Calendar::western;
    std::string prefix(byVariant ? variant_key(v) : calendar_key(v.calendar));
    for (char& c : prefix)
        if (c == '/' || c == '-') c = '_';
    return prefix;
}

// The cells of one calendar and variant, in the pieces a row is built of.
struct EntryCells {
    EntryCells(Variant v, bool allVariants, Language language)
        : text(v, language), prefix(columnPrefix(v, allVariants)) {
        const bool hebrew = v.calendar == Calendar::hebrew;
        const bool uighur = v.calendar == Calendar::uighur;
        const bool western = v.calendar == Calendar::western;
        columns = {"_variant", "_day", "_month", "_month_number", "_month_name", "_year"};
        if (text.countsBack) columns.insert(columns.end(), {"_era_year", "_before_era"});
        columns.insert(columns.end(), {"_era", "_leap"});
        if (hebrew) columns.push_back("_year_length");
        if (uighur)
            columns.insert(columns.end(), {"_cycle_year", "_yuan", "_day_cycle", "_animal"});
        if (western) columns.insert(columns.end(), {"_historical_year", "_double_dated", "_style"});
        head = "," + std::string(variant_part(v));
        empty = head + std::string(columns.size() - 1, ',');
        for (std::size_t m = 0; m < MonthSlots; ++m) {
            if (text.monthNames[m].empty()) continue;
            months[m] = "," +
                        std::to_string(m == 0 ? static_cast<std::size_t>(text.leapNamed) : m) +
                        "," + std::to_string(text.shownNumbers[m]) + "," + text.csvMonthNames[m];
        }
        eraAfter = "," + text.csvEraAfter;
        eraBefore = "," + text.csvEraBefore;
        most = empty.size() + eraAfter.size() + eraBefore.size() + 8 * (NumberBytes + 1) + 64;
        if (western) most += 2 * (NumberBytes + 1) + 16;
        for (const std::string& m : months)
            most += m.size();
    }

    EntryText text;
    std::string prefix;
    std::vector<std::string_view> columns;
    std::string head, empty;
    std::array<std::string, MonthSlots> months;  // ",3,3,March"
    std::string eraAfter, eraBefore;
    std::size_t most = 0;  // the longest cells of a row
};

class Cells : public CsvCells {
  public:
    Cells(const Options& options, const std::vector<Variant>& shown) : language_(options.language) {
        for (Variant v : shown) {
            entries_.emplace_back(v, options.allVariants, options.language);
            most_ += entries_.back().most;
        }
    }

    void header(OutBuffer& out) override {
        out += ",jd,weekday,status,error";
        for (const EntryCells& e : entries_) {
            for (std::string_view column : e.columns) {
                out.push_back(',');
                out += e.prefix;
                out += column;
            }
        }
    }

    void cells(OutBuffer& out, const Record& r) override {
        if (r.kind != Record::Kind::Converted) {
            scratch_ = ",,,";
            appendCsvField(scratch_, r.status);
            scratch_.push_back(',');
            appendCsvField(scratch_, r.error);
            out += scratch_;
            for (const EntryCells& e : entries_)
                out += e.empty;
            return;
        }
        const Conversion& c = *r.conversion;
        Cursor w{out.reserve(most_)};
        w.ch(',');
        w.number(c.day);
        w.ch(',');
        w.text(weekdayText(language_, weekday(c.day)));
        w.text(",Valid,");
        for (std::size_t i = 0; i < entries_.size(); ++i)
            entry(w, c.day, entries_[i], c.entries[i]);
        out.commit(w.p);
    }

  private:
    static void entry(Cursor& w, Day day, const EntryCells& e, const DateEntry& de) {
        const DateResult& r = de.result;
        if (!r.ok()) {
            w.text(e.empty);
            return;
        }
        const EntryText& t = e.text;
        const Date& d = r.date;
        const bool before = beforeEra(t, d.year);
        w.text(e.head);
        w.ch(',');
        w.number(d.day);
        w.text(e.months[nameSlot(t, d.month, r.facts.leap)]);
        w.ch(',');
        w.number(d.year);
        if (t.countsBack) {
            w.ch(',');
            w.number(eraYear(t, d.year));
            w.text(before ? ",1" : ",0");
        }
        w.text(before ? e.eraBefore : e.eraAfter);
        w.text(r.facts.leap ? ",1" : ",0");
        if (t.variant.calendar == Calendar::hebrew) {
            w.ch(',');
            w.number(r.facts.hebrew_year_length);
        }
        if (t.variant.calendar == Calendar::uighur) {
            const UighurCycleResult cycle = uighur_cycle(day, d.year);
            w.ch(',');
            w.number(cycle.cycle_year);
            w.ch(',');
            w.text(yuan_name(cycle.yuan));
            w.ch(',');
            w.number(cycle.day_cycle);
            w.ch(',');
            w.text(animal_name(cycle.animal));
        }
        if (t.variant.calendar == Calendar::western) {
            w.ch(',');
            w.number(de.historicalYear);
            w.text(de.historicalYear != d.year ? ",1," : ",0,");
            w.text(styleKey(de.style));
        }
    }

    std::vector<EntryCells> entries_;
    Language language_;
    std::size_t most_ = 64;
    std::string scratch_;
};

class CsvFormatter : public Formatter {
  public:
    CsvFormatter(const Options& options, const std::vector<Variant>& shown)
        : cells_(options, shown) {}

    void begin(OutBuffer& out) override {
        out += "input";
        cells_.header(out);
        out.push_back('\n');
    }

    void record(OutBuffer& out, const Record& r) override {
        scratch_.clear();
        appendCsvField(scratch_, r.input);
        out += scratch_;
        cells_.cells(out, r);
        out.push_back('\n');
    }

  private:
    Cells cells_;
    std::string scratch_;
};

}  // namespace

std::unique_ptr<CsvCells> makePlainCsvCells(const Options& options,
                                            const std::vector<Variant>& shown) {
    return std::make_unique<Cells>(options, shown);
}

std::unique_ptr<Formatter> makeJsonFormatter(const Options& options,
                                             const std::vector<Variant>& shown);
std::unique_ptr<Formatter> makeTextFormatter(const Options& options,
                                             const std::vector<Variant>& shown);
std::unique_ptr<Formatter> makeTemplateFormatter(const Options& options,
                                                 const std::vector<Variant>& shown);

std::unique_ptr<Formatter> makePlainFormatter(const Options& options,
                                              const std::vector<Variant>& shown) {
    switch (options.format) {
        case Format::Json:
            return makeJsonFormatter(options, shown);
        case Format::Csv:
            return std::make_unique<CsvFormatter>(options, shown);
        case Format::Template:
            return makeTemplateFormatter(options, shown);
        case Format::Text:
        default:
            return makeTextFormatter(options, shown);
    }
}

}  // namespace vesk::convert
