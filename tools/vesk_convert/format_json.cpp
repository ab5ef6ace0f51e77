// JSON Lines: one object an input.
#include "engine/calendar.h"
#include "present/names.h"
#include "present/wording.h"
#include "tools/vesk_convert/formats.h"
#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

namespace {

void appendCp437String(std::string& out, std::string_view cp437) {
    std::string utf8;
    appendCp437(utf8, cp437);
    appendJsonString(out, utf8);
}

class JsonFormatter : public Formatter {
  public:
    explicit JsonFormatter(const Options& options) : view_(viewSession(options)) {}

    void record(std::string& out, const Record& r) override {
        out += "{\"input\": ";
        appendJsonString(out, r.input);
        if (r.kind != Record::Kind::Converted) {
            out += ", \"error\": ";
            appendJsonString(out, r.error);
            out += ", \"status\": ";
            appendJsonString(out, r.status);
            out += "}\n";
            return;
        }
        const Conversion& c = *r.conversion;
        out += ", \"jd\": ";
        appendInt(out, c.day);
        out += ", \"weekday\": ";
        appendCp437String(out, weekdayName(c.day));
        out += ", \"dates\": [";
        bool first = true;
        for (const DateEntry& e : c.entries) {
            if (!first) out += ", ";
            first = false;
            entry(out, c.day, e);
        }
        out += "]}\n";
    }

  private:
    void entry(std::string& out, JulianDay day, const DateEntry& e) {
        prepareView(view_, e);
        out += "{\"calendar\": ";
        appendCp437String(out, calendarName(e.kind));
        out += ", \"variant\": ";
        appendInt(out, e.variant);
        out += ", \"era\": ";
        appendCp437String(out, eraText(view_, e.kind, false));
        const bool representable = e.status == Valid;
        out += representable ? ", \"representable\": true" : ", \"representable\": false";
        if (!representable) {
            out.push_back('}');
            return;
        }
        const CalendarDate& d = e.date;
        out += ", \"day\": ";
        appendInt(out, d.day);
        out += ", \"month\": ";
        appendInt(out, d.month);
        out += ", \"monthNumber\": ";
        appendInt(out, monthNumber(view_, e.kind, d.month));
        out += ", \"monthName\": ";
        appendCp437String(out, monthName(view_, e.kind, d.month));
        out += ", \"year\": ";
        appendInt(out, d.year);
        out += leapMarkFor(view_, e.kind, d.year) ? ", \"leap\": true" : ", \"leap\": false";
        if (e.kind == Hebrew) {
            out += ", \"yearLength\": ";
            appendInt(out, e.hebrewYearLength);
        }
        if (e.kind == Uighur) {
            const UighurCycle cycle = uighurCycle(day, d.year);
            out += ", \"cycleYear\": ";
            appendInt(out, cycle.cycleYear);
            out += ", \"yuan\": ";
            appendCp437String(out, YuanNames[cycle.yuan]);
            out += ", \"dayCycle\": ";
            appendInt(out, cycle.dayCycle);
            out += ", \"animal\": ";
            appendCp437String(out, AnimalNames[cycle.animal]);
        }
        out.push_back('}');
    }

    SessionState view_;
};

}  // namespace

std::unique_ptr<Formatter> makeJsonFormatter(const Options& options) {
    return std::make_unique<JsonFormatter>(options);
}

}  // namespace vesk::convert
