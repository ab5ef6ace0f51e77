// The --feasts fields: added after the fields of JSON and CSV, so that an
// output without --feasts keeps every byte it had.
#include "tools/vesk_convert/feasts.h"
#include "tools/vesk_convert/formats.h"
#include "tools/vesk_convert/options.h"
#include "tools/vesk_convert/text_utils.h"
#include "vesk/computus.h"
#include "vesk/roman.h"
#include "vesk/vesk.h"

namespace vesk::convert {

namespace {

// What the fields say of a day.
struct FeastFacts {
    bool ok = false;
    Reckoning reckoning = Reckoning::julian;
    std::int32_t year = 0;
    DayFeasts feasts;
    std::string sunday, sundayLatin, roman;
    DayResult easter;
    ComputusFigures figures;
    int indictions[4] = {};
};

FeastFacts factsOf(const FeastReckoning& r, Day day) {
    FeastFacts f;
    Date date;
    if (r.region > 0) {
        const WesternDateResult d = western_to_date(r.region, day);
        if (!d.ok() || !western_reckoning(r.region, d.value.date.year, f.reckoning)) return f;
        date = d.value.date;
        f.feasts = western_day_feasts(r.region, day);
        f.easter = western_easter(r.region, date.year);
    } else {
        f.reckoning = r.reckoning;
        const Variant v = r.reckoning == Reckoning::gregorian ? Variant{Calendar::gregorian, 1}
                                                              : Variant{Calendar::julian, 1};
        const DateResult d = to_date(v, day);
        if (!d.ok()) return f;
        date = d.date;
        f.feasts = day_feasts(r.reckoning, day);
        f.easter = easter(r.reckoning, date.year);
    }
    f.year = date.year;
    sunday_name_text(f.feasts.sunday, false, f.sunday);
    sunday_name_text(f.feasts.sunday, true, f.sundayLatin);
    // The Roman date follows the leap rule of the calendar of the day.
    bool gregorianDay = f.reckoning == Reckoning::gregorian;
    if (r.region > 0) gregorianDay = day > western_reform(r.region).last_julian_day;
    const bool leap = is_leap_year(
        gregorianDay ? Variant{Calendar::gregorian, 1} : Variant{Calendar::julian, 1}, date.year);
    RomanDate roman;
    if (roman_date(date.month, date.day, leap, roman)) roman_text(roman, f.roman);
    f.figures = computus(date.year);
    const IndictionStyle styles[4] = {IndictionStyle::january, IndictionStyle::greek,
                                      IndictionStyle::bede, IndictionStyle::roman};
    for (int i = 0; i < 4; ++i)
        f.indictions[i] = indiction(day, styles[i]);
    f.ok = true;
    return f;
}

std::string_view lettersOf(const FeastFacts& f) {
    const char* l = f.reckoning == Reckoning::gregorian ? f.figures.gregorian_letters
                                                        : f.figures.julian_letters;
    return l[0] == l[1] ? std::string_view(l, 1) : std::string_view(l, 2);
}

void jsonFeast(std::string& out, FeastRef ref, Day day) {
    out += "{\"name\": ";
    appendJsonString(out, feast_name(ref, false));
    out += ", \"latin\": ";
    appendJsonString(out, feast_name(ref, true));
    out += ", \"jd\": ";
    appendInt(out, day);
    out += '}';
}

void jsonText(std::string& out, std::string_view text) {
    if (text.empty())
        out += "null";
    else
        appendJsonString(out, text);
}

void appendJson(std::string& out, const FeastFacts& f, Day day) {
    out += ", \"feasts\": ";
    if (!f.ok) {
        out += "null";
        return;
    }
    out += "{\"reckoning\": \"";
    out += reckoning_key(f.reckoning);
    out += "\", \"year\": ";
    appendInt(out, f.year);
    out += ", \"on\": [";
    for (int i = 0; i < f.feasts.on_count; ++i) {
        if (i) out += ", ";
        jsonFeast(out, f.feasts.on[i], day);
    }
    out += "], \"sunday\": ";
    jsonText(out, f.sunday);
    out += ", \"sundayLatin\": ";
    jsonText(out, f.sundayLatin);
    out += ", \"previous\": ";
    if (f.feasts.ok())
        jsonFeast(out, f.feasts.previous, f.feasts.previous_day);
    else
        out += "null";
    out += ", \"next\": ";
    if (f.feasts.ok())
        jsonFeast(out, f.feasts.next, f.feasts.next_day);
    else
        out += "null";
    out += ", \"roman\": ";
    jsonText(out, f.roman);
    out += ", \"easter\": ";
    if (f.easter.ok())
        appendInt(out, f.easter.day);
    else
        out += "null";
    const ComputusFigures& c = f.figures;
    out += ", \"goldenNumber\": ";
    appendInt(out, c.golden_number);
    out += ", \"julianEpact\": ";
    appendInt(out, c.julian_epact);
    out += ", \"gregorianEpact\": ";
    appendInt(out, c.gregorian_epact);
    out += ", \"solarCycle\": ";
    appendInt(out, c.solar_cycle);
    out += ", \"dominicalLetters\": ";
    appendJsonString(out, lettersOf(f));
    out += ", \"concurrent\": ";
    appendInt(out, c.concurrent);
    out += ", \"indiction\": {\"january\": ";
    appendInt(out, f.indictions[0]);
    out += ", \"greek\": ";
    appendInt(out, f.indictions[1]);
    out += ", \"bede\": ";
    appendInt(out, f.indictions[2]);
    out += ", \"roman\": ";
    appendInt(out, f.indictions[3]);
    out += "}, \"auc\": ";
    appendInt(out, c.auc);
    if (c.olympiad > 0) {
        out += ", \"olympiad\": ";
        appendInt(out, c.olympiad);
        out += ", \"olympiadYear\": ";
        appendInt(out, c.olympiad_year);
    }
    out += '}';
}

constexpr std::string_view csvHeader =
    ",feast,sunday,roman,easter_jd,golden_number,julian_epact,gregorian_epact,solar_cycle,"
    "dominical_letters,concurrent,indiction,indiction_greek,indiction_bede,indiction_roman,auc";
constexpr std::string_view csvEmpty = ",,,,,,,,,,,,,,,";

void appendCsv(std::string& out, const FeastFacts& f) {
    if (!f.ok) {
        out += csvEmpty;
        return;
    }
    std::string feasts;
    for (int i = 0; i < f.feasts.on_count; ++i) {
        if (i) feasts += "; ";
        feasts += feast_name(f.feasts.on[i], false);
    }
    out += ',';
    appendCsvField(out, feasts);
    out += ',';
    appendCsvField(out, f.sunday);
    out += ',';
    appendCsvField(out, f.roman);
    out += ',';
    if (f.easter.ok()) appendInt(out, f.easter.day);
    const ComputusFigures& c = f.figures;
    for (int n : {c.golden_number, c.julian_epact, c.gregorian_epact, c.solar_cycle}) {
        out += ',';
        appendInt(out, n);
    }
    out += ',';
    out += lettersOf(f);
    out += ',';
    appendInt(out, c.concurrent);
    for (int n : f.indictions) {
        out += ',';
        appendInt(out, n);
    }
    out += ',';
    appendInt(out, c.auc);
}

// A record of one day: the feasts' fields describe it. An input that names
// a range of days (a year alone, "before 1750") has none.
bool oneDay(const Record& r) {
    if (r.kind != Record::Kind::Converted || r.conversion == nullptr) return false;
    return r.range == nullptr ||
           (r.range->first == r.range->last && !r.range->open_start && !r.range->open_end);
}

// Drops the line end of what the inner formatter wrote last.
std::string_view dropLineEnd(OutBuffer& out, std::size_t start, std::size_t& cut) {
    const std::string_view written = out.view().substr(start);
    cut = written.size() >= 1 && written.back() == '\n' ? 1 : 0;
    if (cut && written.size() >= 2 && written[written.size() - 2] == '\r') cut = 2;
    const std::string_view end = written.substr(written.size() - cut);
    out.truncate(out.size() - cut);
    return end;
}

class FeastJson : public Formatter {
  public:
    FeastJson(const FeastReckoning& r, std::unique_ptr<Formatter> inner)
        : reckoning_(r), inner_(std::move(inner)) {}
    void begin(OutBuffer& out) override { inner_->begin(out); }
    void record(OutBuffer& out, const Record& r) override {
        const std::size_t start = out.size();
        inner_->record(out, r);
        // A range's object keeps its own fields.
        if (!oneDay(r) || r.range != nullptr) return;
        // The record's object closes with "}\n": the fields go before it.
        std::size_t cut = 0;
        dropLineEnd(out, start, cut);
        if (out.size() > start && out.view().back() == '}') out.truncate(out.size() - 1);
        scratch_.clear();
        appendJson(scratch_, factsOf(reckoning_, r.conversion->day), r.conversion->day);
        scratch_ += "}\n";
        out += scratch_;
    }

  private:
    FeastReckoning reckoning_;
    std::unique_ptr<Formatter> inner_;
    std::string scratch_;
};

class FeastCsv : public Formatter {
  public:
    FeastCsv(const FeastReckoning& r, std::unique_ptr<Formatter> inner)
        : reckoning_(r), inner_(std::move(inner)) {}
    void begin(OutBuffer& out) override {
        const std::size_t start = out.size();
        inner_->begin(out);
        std::size_t cut = 0;
        const std::string end(dropLineEnd(out, start, cut));
        out += csvHeader;
        out += end;
    }
    void record(OutBuffer& out, const Record& r) override {
        const std::size_t start = out.size();
        inner_->record(out, r);
        std::size_t cut = 0;
        const std::string end(dropLineEnd(out, start, cut));
        scratch_.clear();
        if (oneDay(r))
            appendCsv(scratch_, factsOf(reckoning_, r.conversion->day));
        else
            scratch_ += csvEmpty;
        out += scratch_;
        out += end;
    }

  private:
    FeastReckoning reckoning_;
    std::unique_ptr<Formatter> inner_;
    std::string scratch_;
};

class FeastCells : public CsvCells {
  public:
    FeastCells(const FeastReckoning& r, std::unique_ptr<CsvCells> inner)
        : reckoning_(r), inner_(std::move(inner)) {}
    void header(OutBuffer& out) override {
        inner_->header(out);
        out += csvHeader;
    }
    void cells(OutBuffer& out, const Record& r) override {
        inner_->cells(out, r);
        scratch_.clear();
        if (oneDay(r))
            appendCsv(scratch_, factsOf(reckoning_, r.conversion->day));
        else
            scratch_ += csvEmpty;
        out += scratch_;
    }

  private:
    FeastReckoning reckoning_;
    std::unique_ptr<CsvCells> inner_;
    std::string scratch_;
};

// The feast fields of templates, "%{name}".
constexpr std::string_view templateFields[] = {
    "feast", "sunday",  "sunday-latin", "roman",     "golden", "epact", "gregorian-epact",
    "solar", "letters", "concurrent",   "indiction", "auc",    "easter"};
constexpr std::size_t templateFieldCount = std::size(templateFields);

// A field stands in the inner template as one private-use character,
// U+E000 + its number (UTF-8 EE 80 80+n), which the template's text keeps.
constexpr char sentinelLead0 = '\xEE', sentinelLead1 = '\x80';

int templateFieldAt(std::string_view text, std::size_t i, std::size_t& end) {
    if (i + 1 >= text.size() || text[i] != '%' || text[i + 1] != '{') return -1;
    const std::size_t close = text.find('}', i + 2);
    if (close == std::string_view::npos) return -1;
    const std::string_view name = text.substr(i + 2, close - i - 2);
    for (std::size_t k = 0; k < templateFieldCount; ++k) {
        if (templateFields[k] == name) {
            end = close;
            return static_cast<int>(k);
        }
    }
    return -1;
}

void appendTemplateField(std::string& out, const FeastFacts& f, int field) {
    if (!f.ok) return;
    const ComputusFigures& c = f.figures;
    switch (field) {
        case 0:
            for (int i = 0; i < f.feasts.on_count; ++i) {
                if (i) out += "; ";
                out += feast_name(f.feasts.on[i], false);
            }
            break;
        case 1:
            out += f.sunday;
            break;
        case 2:
            out += f.sundayLatin;
            break;
        case 3:
            out += f.roman;
            break;
        case 4:
            appendInt(out, c.golden_number);
            break;
        case 5:
            appendInt(out, c.julian_epact);
            break;
        case 6:
            appendInt(out, c.gregorian_epact);
            break;
        case 7:
            appendInt(out, c.solar_cycle);
            break;
        case 8:
            out += lettersOf(f);
            break;
        case 9:
            appendInt(out, c.concurrent);
            break;
        case 10:
            appendInt(out, f.indictions[0]);
            break;
        case 11:
            appendInt(out, c.auc);
            break;
        case 12:
            if (f.easter.ok()) appendInt(out, f.easter.day);
            break;
        default:
            break;
    }
}

class FeastTemplate : public Formatter {
  public:
    FeastTemplate(const Options& options, const FormatterMaker& make)
        : reckoning_(options.feasts.fieldReckoning), inner_options_(options) {
        const std::string_view text = options.formatTemplate;
        std::string rewritten;
        for (std::size_t i = 0; i < text.size(); ++i) {
            std::size_t end = 0;
            const int field = templateFieldAt(text, i, end);
            if (field >= 0) {
                rewritten += sentinelLead0;
                rewritten += sentinelLead1;
                rewritten += static_cast<char>(0x80 + field);
                i = end;
            } else if (text[i] == '%' && i + 1 < text.size()) {
                rewritten += text.substr(i, 2);
                ++i;
            } else {
                rewritten += text[i];
            }
        }
        inner_options_.formatTemplate = rewritten;
        inner_ = make(inner_options_);
    }
    void begin(OutBuffer& out) override { inner_->begin(out); }
    void record(OutBuffer& out, const Record& r) override {
        const std::size_t start = out.size();
        inner_->record(out, r);
        const std::string written(out.view().substr(start));
        if (written.find(sentinelLead0) == std::string::npos) return;
        // The fields of a range, or of what failed, are empty.
        const FeastFacts facts = oneDay(r) ? factsOf(reckoning_, r.conversion->day) : FeastFacts{};
        scratch_.clear();
        for (std::size_t i = 0; i < written.size(); ++i) {
            const unsigned char third =
                i + 2 < written.size() ? static_cast<unsigned char>(written[i + 2]) : 0;
            if (written[i] == sentinelLead0 && written[i + 1] == sentinelLead1 && third >= 0x80 &&
                third < 0x80 + templateFieldCount) {
                appendTemplateField(scratch_, facts, third - 0x80);
                i += 2;
            } else {
                scratch_ += written[i];
            }
        }
        out.truncate(start);
        out += scratch_;
    }

  private:
    FeastReckoning reckoning_;
    Options inner_options_;  // the inner formatter's, with the fields' stand-ins
    std::unique_ptr<Formatter> inner_;
    std::string scratch_;
};

}  // namespace

std::size_t feastTemplateFieldEnd(std::string_view text, std::size_t i) {
    std::size_t end = 0;
    return templateFieldAt(text, i, end) >= 0 ? end : std::string_view::npos;
}

bool holdsFeastTemplateField(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t end = 0;
        if (templateFieldAt(text, i, end) >= 0) return true;
        if (text[i] == '%') ++i;
    }
    return false;
}

std::unique_ptr<Formatter> withFeastFields(const Options& options, const FormatterMaker& make) {
    if (!options.feasts.fields) return make(options);
    if (options.format == Format::Json)
        return std::make_unique<FeastJson>(options.feasts.fieldReckoning, make(options));
    if (options.format == Format::Csv)
        return std::make_unique<FeastCsv>(options.feasts.fieldReckoning, make(options));
    if (options.format == Format::Template) return std::make_unique<FeastTemplate>(options, make);
    return make(options);
}

std::unique_ptr<CsvCells> withFeastCells(const Options& options, std::unique_ptr<CsvCells> c) {
    if (!options.feasts.fields) return c;
    return std::make_unique<FeastCells>(options.feasts.fieldReckoning, std::move(c));
}

}  // namespace vesk::convert
