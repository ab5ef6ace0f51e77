// Feast expressions and Roman dates as inputs of --from julian, gregorian
// and western/<region>.
#include "tools/vesk_convert/feasts.h"
#include "tools/vesk_convert/options.h"
#include "vesk/roman.h"
#include "vesk/vesk.h"

namespace vesk::convert {

namespace {

// The year after a Roman date: "1352", "1352 AD", "AD 1352", "44 BC".
bool readYear(std::string_view text, std::int32_t& year) {
    auto word = [](std::string_view& t) {
        while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == ','))
            t.remove_prefix(1);
        std::size_t n = 0;
        while (n < t.size() && t[n] != ' ' && t[n] != '\t')
            ++n;
        const std::string_view w = t.substr(0, n);
        t.remove_prefix(n);
        return w;
    };
    auto isEra = [](std::string_view w, std::string_view a, std::string_view b) {
        std::string lower;
        for (char c : w)
            if (c != '.') lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        return lower == a || lower == b;
    };
    std::string_view rest = text;
    std::string_view w = word(rest);
    if (isEra(w, "ad", "ce")) w = word(rest);
    if (w.empty() || w.size() > 6) return false;
    std::int32_t n = 0;
    for (char c : w) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    const std::string_view era = word(rest);
    if (!word(rest).empty()) return false;
    if (era.empty() || isEra(era, "ad", "ce")) {
        year = n;
    } else if (isEra(era, "bc", "bce") && n >= 1) {
        year = 1 - n;
    } else {
        return false;
    }
    return true;
}

ParseResult dayResult(DayResult d, Variant v) {
    ParseResult r;
    r.variant = v;
    if (d.ok()) {
        r.status = ParseStatus::ok;
        r.day = d.day;
        r.date = to_date(v, d.day).date;
        return r;
    }
    r.status = ParseStatus::no_such_day;
    r.date_status = d.status;
    r.message = d.status == Status::too_early     ? "the day lies before the first day of the range"
                : d.status == Status::too_late    ? "the day lies after the last day of the range"
                : d.status == Status::skipped_day ? "the region skipped that day at its reform"
                : d.status == Status::not_leap_year ? "the bissextile day of a common year"
                                                    : "no such day";
    return r;
}

}  // namespace

bool readFeastInput(const Options& options, std::string_view text, ParseResult& out) {
    const std::uint8_t number = options.variants[static_cast<std::size_t>(options.from)];
    const Variant v{options.from, number};
    const bool julian = options.from == Calendar::julian && number == 1;
    const bool gregorian = options.from == Calendar::gregorian;
    const bool western = options.from == Calendar::western;
    if (!julian && !gregorian && !western) return false;
    FeastExpression e;
    if (parse_feast_expression(text, e)) {
        out = dayResult(
            western ? western_feast_expression_day(e, number)
                    : feast_expression_day(e, gregorian ? Reckoning::gregorian : Reckoning::julian),
            v);
        return true;
    }
    RomanDate roman;
    std::string_view rest;
    std::int32_t year = 0;
    if (!parse_roman_date(text, roman, rest) || !readYear(rest, year)) return false;
    // A region's leap year is that of the calendar it kept that February.
    Variant leapRule = v;
    if (western) {
        const DayResult march = western_to_day(number, Date{1, 3, year}, YearCount::january);
        const bool reformed = march.ok() && march.day > western_reform(number).last_julian_day;
        leapRule = reformed ? Variant{Calendar::gregorian, 1} : Variant{Calendar::julian, 1};
    }
    const RomanDayResult md = roman_to_julian(roman, is_leap_year(leapRule, year));
    if (md.status == Status::not_leap_year) {
        out = dayResult(DayResult{Status::not_leap_year, 0}, v);
        return true;
    }
    if (!md.ok()) return false;
    // The Kalends of January counted back name days of December of the
    // year written.
    const Date date{md.day, md.month, year};
    const DayResult d =
        western ? western_to_day(number, date,
                                 options.hasYearStart ? options.yearStart : YearCount::january)
                : to_day(v, date);
    out = dayResult(d, v);
    return true;
}

}  // namespace vesk::convert
