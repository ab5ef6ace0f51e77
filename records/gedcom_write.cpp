// Writes days and ranges as GEDCOM DATE values.
#include <optional>
#include <string>

#include "records/gedcom_words.h"
#include "vesk/records.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {

namespace {

using records::GedcomCalendar;

struct Written {
    GedcomCalendar calendar;
    Date date;     // in that calendar, astronomical year
    int dualYear;  // the historical year of a double-dated Western day; else 0
};

// The date GEDCOM writes for a day in v.
std::optional<Written> dateOf(Variant v, Day day) {
    if (v.calendar == Calendar::western) {
        const WesternDateResult w = western_to_date(v.number, day);
        if (!w.ok()) return std::nullopt;
        if (w.value.style == Style::gregorian)
            return Written{GedcomCalendar::gregorian, w.value.date, 0};
        // Sweden's own days of 1700 to 1712 have no GEDCOM calendar: the
        // same day in the Julian calendar.
        const DateResult j = to_date(Variant{Calendar::julian, 1}, day);
        if (!j.ok()) return std::nullopt;
        const bool dual = w.value.style == Style::julian && w.value.double_dated() &&
                          w.value.historical_year + 1 == w.value.date.year && j.date.year > 0;
        return Written{GedcomCalendar::julian, j.date, dual ? w.value.historical_year : 0};
    }
    const auto calendar = records::gedcomCalendarOf(v);
    if (!calendar) return std::nullopt;
    const Variant as = *calendar == GedcomCalendar::julian ? Variant{Calendar::julian, 1} : v;
    const DateResult r = to_date(as, day);
    if (!r.ok()) return std::nullopt;
    // Hebrew and French years before their eras have no GEDCOM form.
    if (r.date.year <= 0 && *calendar != GedcomCalendar::gregorian &&
        *calendar != GedcomCalendar::julian)
        return std::nullopt;
    return Written{*calendar, r.date, 0};
}

std::string yearText(const Written& w, bool v70) {
    std::string s;
    if (w.date.year <= 0) {
        s = std::to_string(1 - static_cast<std::int64_t>(w.date.year));
        s += v70 ? " BCE" : " B.C.";
        return s;
    }
    if (w.dualYear != 0 && !v70) {
        const int next = w.date.year % 100;
        return std::to_string(w.dualYear) + "/" + (next < 10 ? "0" : "") + std::to_string(next);
    }
    return std::to_string(w.date.year);
}

std::string withEscape(GedcomCalendar c, bool v70, const std::string& body) {
    const std::string_view escape = records::gedcomEscape(c, v70);
    return escape.empty() ? body : std::string(escape) + " " + body;
}

std::string dayText(const Written& w, bool v70) {
    return withEscape(w.calendar, v70,
                      std::to_string(w.date.day) + " " +
                          std::string(records::gedcomMonthCode(w.calendar, w.date.month)) + " " +
                          yearText(w, v70));
}

std::string dayText(Variant v, Day day, bool v70) {
    const auto w = dateOf(v, day);
    return w ? dayText(*w, v70) : std::string{};
}

// The shortest form of the days first..last in v: one day, a whole month,
// a whole year; empty when they are none of these.
std::string spanText(Variant v, Day first, Day last, bool v70) {
    if (first == last) return dayText(v, first, v70);
    if (v.calendar == Calendar::western) return {};
    const auto a = dateOf(v, first);
    const auto b = dateOf(v, last);
    if (!a || !b || a->date.year != b->date.year || a->date.day != 1) return {};
    const DateRange month = month_range(v, a->date.month, a->date.year);
    if (month.ok() && month.first == first && month.last == last && a->date.month == b->date.month)
        return withEscape(a->calendar, v70,
                          std::string(records::gedcomMonthCode(a->calendar, a->date.month)) + " " +
                              yearText(*a, v70));
    const DateRange year = year_range(v, a->date.year);
    if (year.ok() && year.first == first && year.last == last)
        return withEscape(a->calendar, v70, yearText(*a, v70));
    return {};
}

std::string pointText(Variant v, Day first, Day last, bool v70, bool useLast) {
    std::string s = spanText(v, first, last, v70);
    return s.empty() ? dayText(v, useLast ? last : first, v70) : s;
}

}  // namespace

bool gedcom_writes(Variant v) noexcept {
    if (v.calendar == Calendar::western) return is_valid(v);
    return records::gedcomCalendarOf(v).has_value();
}

std::string gedcom_date(Variant v, Day day, GedcomVersion version) noexcept {
    try {
        if (!gedcom_writes(v)) return {};
        return dayText(v, day, version == GedcomVersion::v70);
    } catch (...) {
        return {};
    }
}

std::string gedcom_range(const DateRange& range, Variant v, GedcomVersion version) noexcept {
    try {
        const bool v70 = version == GedcomVersion::v70;
        if (range.kind == DateKind::phrase) return "(" + range.phrase + ")";
        if (!range.ok() || !gedcom_writes(v)) return {};
        const DatePoint& s = range.start;
        const DatePoint& e = range.end;
        auto both = [&](std::string_view a, std::string_view b) {
            const std::string x = pointText(v, s.first, s.last, v70, false);
            const std::string y = pointText(v, e.first, e.last, v70, true);
            return x.empty() || y.empty()
                       ? std::string{}
                       : std::string(a) + " " + x + " " + std::string(b) + " " + y;
        };
        std::string one = spanText(v, s.first, s.last, v70);
        auto qualified = [&](std::string_view k) {
            if (one.empty()) return both("BET", "AND");
            return std::string(k) + " " + one;
        };
        switch (range.kind) {
            case DateKind::exact:
            case DateKind::partial:
                return one.empty() ? both("BET", "AND") : one;
            case DateKind::approximate:
                return qualified("ABT");
            case DateKind::calculated:
                return qualified("CAL");
            case DateKind::estimated:
                return qualified("EST");
            case DateKind::interpreted:
                if (one.empty()) return both("BET", "AND");
                return v70 ? one : "INT " + one + " (" + range.phrase + ")";
            case DateKind::before: {
                const std::string x = pointText(v, s.first, s.last, v70, false);
                return x.empty() ? x : "BEF " + x;
            }
            case DateKind::after: {
                const std::string x = pointText(v, s.first, s.last, v70, true);
                return x.empty() ? x : "AFT " + x;
            }
            case DateKind::between:
                return both("BET", "AND");
            case DateKind::from_to:
                return both("FROM", "TO");
            case DateKind::from: {
                const std::string x = pointText(v, s.first, s.last, v70, false);
                return x.empty() ? x : "FROM " + x;
            }
            case DateKind::to: {
                const std::string x = pointText(v, s.first, s.last, v70, true);
                return x.empty() ? x : "TO " + x;
            }
            case DateKind::phrase:
                break;
        }
        return {};
    } catch (...) {
        return {};
    }
}

}  // namespace v1
}  // namespace vesk
