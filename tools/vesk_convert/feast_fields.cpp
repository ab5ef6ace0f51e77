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
        if (r.kind != Record::Kind::Converted) return;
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
        if (r.kind == Record::Kind::Converted)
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
        if (r.kind == Record::Kind::Converted)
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

}  // namespace

std::unique_ptr<Formatter> withFeastFields(const Options& options, std::unique_ptr<Formatter> f) {
    if (!options.feasts.fields) return f;
    if (options.format == Format::Json)
        return std::make_unique<FeastJson>(options.feasts.fieldReckoning, std::move(f));
    if (options.format == Format::Csv)
        return std::make_unique<FeastCsv>(options.feasts.fieldReckoning, std::move(f));
    return f;
}

std::unique_ptr<CsvCells> withFeastCells(const Options& options, std::unique_ptr<CsvCells> c) {
    if (!options.feasts.fields) return c;
    return std::make_unique<FeastCells>(options.feasts.fieldReckoning, std::move(c));
}

}  // namespace vesk::convert
