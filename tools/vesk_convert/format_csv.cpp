// CSV: a header row, then a row an input. Each calendar and variant shown
// has its own columns, named by the calendar and the variant number.
#include "engine/calendar.h"
#include "present/names.h"
#include "present/wording.h"
#include "tools/vesk_convert/formats.h"
#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

namespace {

std::string columnPrefix(const DateEntry& e) {
    std::string prefix;
    for (char c : calendarName(e.kind)) {
        if (c == ' ') {
            prefix.push_back('_');
        } else if (c >= 'A' && c <= 'Z') {
            prefix.push_back(static_cast<char>(c - 'A' + 'a'));
        } else {
            prefix.push_back(c);
        }
    }
    prefix += std::to_string(e.variant);
    return prefix;
}

class CsvFormatter : public Formatter {
  public:
    CsvFormatter(const Options& options, const std::vector<DateEntry>& shown)
        : view_(viewSession(options)), shown_(shown) {}

    void begin(std::string& out) override {
        out += "input,jd,weekday,status,error";
        for (const DateEntry& e : shown_) {
            const std::string p = columnPrefix(e);
            for (const char* column :
                 {"_day", "_month", "_month_number", "_month_name", "_year", "_leap"}) {
                out.push_back(',');
                out += p;
                out += column;
            }
            if (e.kind == Hebrew) out += "," + p + "_year_length";
            if (e.kind == Uighur) {
                for (const char* column : {"_cycle_year", "_yuan", "_day_cycle", "_animal"}) {
                    out.push_back(',');
                    out += p;
                    out += column;
                }
            }
        }
        out.push_back('\n');
    }

    void record(std::string& out, const Record& r) override {
        appendCsvField(out, r.input);
        if (r.kind != Record::Kind::Converted) {
            out += ",,,";
            appendCsvField(out, r.status);
            out.push_back(',');
            appendCsvField(out, r.error);
            for (const DateEntry& e : shown_)
                out.append(columnCount(e), ',');
            out.push_back('\n');
            return;
        }
        const Conversion& c = *r.conversion;
        out.push_back(',');
        appendInt(out, c.day);
        out.push_back(',');
        out += weekdayName(c.day);
        out += ",Valid,";
        for (const DateEntry& e : c.entries)
            entry(out, c.day, e);
        out.push_back('\n');
    }

  private:
    static std::size_t columnCount(const DateEntry& e) {
        return 6 + (e.kind == Hebrew ? 1 : 0) + (e.kind == Uighur ? 4 : 0);
    }

    void text(std::string& out, std::string_view cp437) {
        out.push_back(',');
        scratch_.clear();
        appendCp437(scratch_, cp437);
        appendCsvField(out, scratch_);
    }

    void number(std::string& out, long long value) {
        out.push_back(',');
        appendInt(out, value);
    }

    void entry(std::string& out, JulianDay day, const DateEntry& e) {
        if (e.status != Valid) {
            out.append(columnCount(e), ',');
            return;
        }
        prepareView(view_, e);
        const CalendarDate& d = e.date;
        number(out, d.day);
        number(out, d.month);
        number(out, monthNumber(view_, e.kind, d.month));
        text(out, monthName(view_, e.kind, d.month));
        number(out, d.year);
        number(out, leapMarkFor(view_, e.kind, d.year) ? 1 : 0);
        if (e.kind == Hebrew) number(out, e.hebrewYearLength);
        if (e.kind == Uighur) {
            const UighurCycle cycle = uighurCycle(day, d.year);
            number(out, cycle.cycleYear);
            text(out, YuanNames[cycle.yuan]);
            number(out, cycle.dayCycle);
            text(out, AnimalNames[cycle.animal]);
        }
    }

    SessionState view_;
    std::vector<DateEntry> shown_;
    std::string scratch_;
};

}  // namespace

std::unique_ptr<Formatter> makeCsvFormatter(const Options& options,
                                            const std::vector<DateEntry>& shown) {
    return std::make_unique<CsvFormatter>(options, shown);
}

std::unique_ptr<Formatter> makeJsonFormatter(const Options& options);
std::unique_ptr<Formatter> makeTextFormatter(const Options& options);

std::unique_ptr<Formatter> makeFormatter(const Options& options,
                                         const std::vector<DateEntry>& shown) {
    switch (options.format) {
        case Format::Json:
            return makeJsonFormatter(options);
        case Format::Csv:
            return makeCsvFormatter(options, shown);
        case Format::Text:
        default:
            return makeTextFormatter(options);
    }
}

}  // namespace vesk::convert
