// --year-table YEAR: a year's Easter, movable feasts and computus figures,
// as the handbooks' tables give them, in text or JSON.
#include "tools/vesk_convert/diagnostics.h"
#include "tools/vesk_convert/feasts.h"
#include "tools/vesk_convert/io.h"
#include "tools/vesk_convert/options.h"
#include "tools/vesk_convert/program.h"
#include "tools/vesk_convert/text_utils.h"
#include "vesk/computus.h"
#include "vesk/vesk.h"

namespace vesk::convert {

namespace {

// The date of a day as the reckoning's calendar (or the region) writes it.
std::string dateText(const FeastReckoning& r, Day day) {
    Date date;
    if (r.region > 0) {
        date = western_to_date(r.region, day).value.date;
    } else {
        const Variant v = r.reckoning == Reckoning::gregorian ? Variant{Calendar::gregorian, 1}
                                                              : Variant{Calendar::julian, 1};
        date = to_date(v, day).date;
    }
    std::string out(weekday_name(weekday(day)));
    out += ' ';
    appendInt(out, date.day);
    out += ' ';
    out += month_name(Variant{Calendar::gregorian, 1}, date.month);
    out += ' ';
    appendInt(out, date.year);
    return out;
}

std::string letters(const ComputusFigures& f, Reckoning r) {
    const char* l = r == Reckoning::gregorian ? f.gregorian_letters : f.julian_letters;
    return l[0] == l[1] ? std::string(1, l[0]) : std::string(l, 2);
}

void padded(std::string& out, std::string_view text, std::size_t width) {
    out += text;
    // Names are ASCII: their bytes are their columns.
    for (std::size_t n = text.size(); n < width; ++n)
        out += ' ';
}

std::string textTable(const FeastReckoning& r, const FeastYear& t, const ComputusFigures& f) {
    std::string out = "Year ";
    appendInt(out, t.year);
    out += r.region > 0 ? " in western/" : " ";
    if (r.region > 0) out += western_region_key(r.region);
    out += r.region > 0 ? " (" : "(";
    out += t.reckoning == Reckoning::gregorian ? "Gregorian" : "Julian";
    out += " reckoning)\n";
    auto figure = [&](std::string_view name, const std::string& value) {
        out += "  ";
        padded(out, name, 24);
        out += value;
        out += '\n';
    };
    auto number = [](long long n) {
        std::string s;
        appendInt(s, n);
        return s;
    };
    figure("Golden number", number(f.golden_number));
    figure("Epact (Julian)", number(f.julian_epact));
    figure("Epact (Gregorian)",
           f.gregorian_epact == 0 ? std::string("*") : number(f.gregorian_epact));
    figure("Solar cycle", number(f.solar_cycle));
    figure("Dominical letters", letters(f, t.reckoning));
    figure("Concurrent", number(f.concurrent));
    figure("Indiction", number(f.indiction));
    figure("Year of Rome (AUC)", number(f.auc));
    if (f.olympiad > 0) figure("Olympiad", number(f.olympiad) + "." + number(f.olympiad_year));
    figure("Sundays after Epiphany", number(t.sundays_after_epiphany));
    figure("Sundays after Trinity", number(t.sundays_after_trinity));
    out += '\n';
    for (int i = 0; i < movable_count; ++i) {
        const auto m = static_cast<Movable>(i);
        out += "  ";
        padded(out, movable_name(m), 44);
        padded(out, dateText(r, t.days[i]), 28);
        out += movable_latin(m);
        out += '\n';
    }
    return out;
}

std::string jsonTable(const FeastReckoning& r, const FeastYear& t, const ComputusFigures& f) {
    std::string out = "{\"year\": ";
    appendInt(out, t.year);
    out += ", \"reckoning\": \"";
    out += reckoning_key(t.reckoning);
    out += '"';
    if (r.region > 0) {
        out += ", \"region\": ";
        appendJsonString(out, western_region_key(r.region));
    }
    auto field = [&](std::string_view name, long long n) {
        out += ", \"";
        out += name;
        out += "\": ";
        appendInt(out, n);
    };
    field("goldenNumber", f.golden_number);
    field("julianEpact", f.julian_epact);
    field("gregorianEpact", f.gregorian_epact);
    field("solarCycle", f.solar_cycle);
    out += ", \"dominicalLetters\": ";
    appendJsonString(out, letters(f, t.reckoning));
    field("concurrent", f.concurrent);
    field("indiction", f.indiction);
    field("auc", f.auc);
    if (f.olympiad > 0) {
        field("olympiad", f.olympiad);
        field("olympiadYear", f.olympiad_year);
    }
    field("sundaysAfterEpiphany", t.sundays_after_epiphany);
    field("sundaysAfterTrinity", t.sundays_after_trinity);
    out += ", \"feasts\": [";
    for (int i = 0; i < movable_count; ++i) {
        const auto m = static_cast<Movable>(i);
        if (i) out += ", ";
        out += "{\"key\": ";
        appendJsonString(out, movable_key(m));
        out += ", \"name\": ";
        appendJsonString(out, movable_name(m));
        out += ", \"latin\": ";
        appendJsonString(out, movable_latin(m));
        out += ", \"jd\": ";
        appendInt(out, t.days[i]);
        out += ", \"date\": ";
        appendJsonString(out, dateText(r, t.days[i]));
        out += '}';
    }
    out += "]}\n";
    return out;
}

}  // namespace

int runYearTable(const Options& options, const FeastReckoning& r, Sink& out, Sink& err) {
    const std::int32_t year = options.feasts.year;
    const FeastYear t =
        r.region > 0 ? western_feast_year(r.region, year) : feast_year(r.reckoning, year);
    if (!t.ok()) {
        std::string message = "--year-table: ";
        appendInt(message, year);
        message += r.region > 0 && western_region_key(r.region).empty()
                       ? " has no table: no such region"
                       : " has no table: its feasts lie outside the range of days";
        writeDiagnostic(err, message);
        return ExitUsage;
    }
    const ComputusFigures f = computus(year);
    const std::string text =
        options.format == Format::Json ? jsonTable(r, t, f) : textTable(r, t, f);
    if (out.write(text) && out.flush()) return ExitConverted;
    writeDiagnostic(err, writeError(out));
    return ExitSomeFailed;
}

}  // namespace vesk::convert
