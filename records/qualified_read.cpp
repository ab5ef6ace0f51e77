// Dates as records write them outside GEDCOM: "c. 1200", "about March
// 1750", "before 12 March 1750", "between 1750 and 1752", "1750-1752",
// "1750?". The dates inside are read by the library's reader of written
// dates, or as a year or a month and year alone.
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "parse/name_lookup.h"
#include "parse/text_keys.h"
#include "records/range_text.h"
#include "vesk/detail/ascii.h"
#include "vesk/records.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {

namespace {

using convert::quotedForMessage;
using records::refuseText;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (isBlank(s[i]) || s[i] == ','))
            ++i;
        std::size_t end = i;
        while (end < s.size() && !isBlank(s[end]) && s[end] != ',')
            ++end;
        if (end > i) out.push_back(s.substr(i, end - i));
        i = end;
    }
    return out;
}

bool allDigits(std::string_view s) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string twoDigits(std::int32_t year) {
    const std::int32_t r = ((year % 100) + 100) % 100;
    return (r < 10 ? "0" : "") + std::to_string(r);
}

std::int32_t toInt(std::string_view s) {
    std::int32_t v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// A year as written: digits, a dual year "1750/51", perhaps with era words.
struct YearWords {
    bool ok = false;
    bool dual = false;
    Variant variant;
    std::int32_t year = 0;  // astronomical, the later of a dual year
    std::string error;
};

YearWords readYear(Variant v, std::span<const std::string_view> w) {
    YearWords y;
    if (w.empty()) return y;
    std::string_view text = w[0];
    std::int32_t number = 0;
    bool negative = false;
    if (text.size() > 1 && text[0] == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
        const std::string_view head = text.substr(0, slash), tail = text.substr(slash + 1);
        if (!allDigits(head) || !allDigits(tail) || negative) return y;
        number = toInt(head);
        const std::int32_t second = toInt(tail);
        const std::int32_t next = number + 1;
        const bool fits = tail.size() == 2   ? next % 100 == second
                          : tail.size() == 1 ? next % 10 == second
                                             : next == second;
        if (!fits) {
            y.error = "the double year " + quotedForMessage(w[0]) + " should name the year after " +
                      std::to_string(number) + " second, as " + std::to_string(number) + "/" +
                      twoDigits(next);
            return y;
        }
        y.dual = true;
        number = next;
    } else {
        if (!allDigits(text)) return y;
        number = toInt(text);
    }
    y.variant = v;
    y.year = negative ? -number : number;
    if (w.size() > 1) {
        if (negative || v.calendar == Calendar::western || v.calendar == Calendar::day_number) {
            // Western years are written in the years of Christ: AD or BC.
            std::string era;
            for (std::size_t i = 1; i < w.size(); ++i)
                era += (i > 1 ? " " : "") + std::string(w[i]);
            const std::string key = convert::compactKey(era);
            if (v.calendar == Calendar::western && (key == "ad" || key == "ce")) {
                y.ok = true;
                return y;
            }
            if (v.calendar == Calendar::western && (key == "bc" || key == "bce")) {
                y.year = 1 - number;
                y.ok = true;
                return y;
            }
            y.error = "unknown era " + quotedForMessage(era);
            return y;
        }
        std::string era;
        for (std::size_t i = 1; i < w.size(); ++i)
            era += (i > 1 ? " " : "") + std::string(w[i]);
        const convert::NameIndex names(v.calendar);
        const convert::EraMatch m = names.era(v.number, era);
        if (!m.ok) {
            y.error = m.error;
            return y;
        }
        y.variant = Variant{v.calendar, m.variant != 0 ? m.variant : v.number};
        if (m.before) y.year = 1 - number;
        if (y.dual && m.before) {
            y.error = "a double year belongs to the years after the era";
            return y;
        }
    }
    y.ok = true;
    return y;
}

constexpr std::string_view NotDoubleDated =
    "a double year belongs to the Julian, Gregorian and Western calendars.";

bool mayDoubleDate(Calendar c) {
    return c == Calendar::western || c == Calendar::julian || c == Calendar::gregorian;
}

// A month and year or a year alone that the date reader writes in its own
// ways ("Thermidor an II", "an II", a year with its era before it): read as
// the first day of the month or of the year.
std::optional<DateRange> throughTheReader(Variant v, std::string_view text, const ParseOptions& o,
                                          YearCount yearCount) {
    if (v.calendar == Calendar::day_number) return std::nullopt;
    ParseOptions po = o;
    if (v.calendar == Calendar::western) {
        po.has_year_count = true;
        po.year_count = yearCount;
    }
    const ParseResult m = parse_date(v, "1 " + std::string(text), po);
    if (m.ok()) return month_range(m.variant, m.date.month, m.date.year, m.count);
    const std::string_view first = month_name(v, 1);
    if (first.empty()) return std::nullopt;
    const ParseResult y = parse_date(v, "1 " + std::string(first) + " " + std::string(text), po);
    if (y.ok()) return year_range(y.variant, y.date.year, y.count);
    return std::nullopt;
}

// A year or a month and year alone; nullopt when the text is neither.
std::optional<DateRange> readPartial(Variant v, std::string_view text, const ParseOptions& o) {
    const std::vector<std::string_view> w = words(text);
    if (w.empty()) return std::nullopt;
    const std::span<const std::string_view> all(w);
    const bool western = v.calendar == Calendar::western;
    const YearCount yearCount =
        o.has_year_count ? o.year_count : (western ? YearCount::historical : YearCount::january);

    if (const YearWords y = readYear(v, all); y.ok || !y.error.empty()) {
        if (!y.ok) return refuseText(y.error + ".");
        if (y.dual) {
            if (!mayDoubleDate(v.calendar)) return refuseText(std::string(NotDoubleDated));
            return records::dualYear(y.variant, y.year);
        }
        return year_range(y.variant, y.year, yearCount);
    }
    // "March 1750", "1750-03".
    int month = 0;
    std::span<const std::string_view> rest;
    if (w.size() >= 2 && v.calendar != Calendar::day_number) {
        const convert::NameIndex names(v.calendar);
        const convert::NameMatch m = names.month(v.number, w[0]);
        if (m.value > 0) {
            month = m.value;
            rest = all.subspan(1);
        }
    }
    if (month == 0 && w.size() == 1) {
        const std::string_view t = w[0];
        const std::size_t dash = t.find('-', 1);
        if (dash != std::string_view::npos && dash >= 3 && t.size() - dash == 3 &&
            allDigits(t.substr(dash + 1)) &&
            allDigits(t.substr(t[0] == '-' ? 1 : 0, dash - (t[0] == '-' ? 1 : 0)))) {
            month = toInt(t.substr(dash + 1));
            const std::int32_t year =
                toInt(t.substr(t[0] == '-' ? 1 : 0, dash - (t[0] == '-' ? 1 : 0)));
            return month_range(v, month, t[0] == '-' ? -year : year, YearCount::january);
        }
    }
    if (month == 0) return throughTheReader(v, text, o, yearCount);
    const YearWords y = readYear(v, rest);
    if (!y.ok && y.error.empty()) return throughTheReader(v, text, o, yearCount);
    if (!y.ok) return refuseText(y.error + ".");
    if (y.dual) {
        if (!mayDoubleDate(v.calendar)) return refuseText(std::string(NotDoubleDated));
        return records::dualMonth(y.variant, month, y.year);
    }
    if (western && !o.has_year_count &&
        western_year_is_ambiguous(v.number, Date{1, month, y.year})) {
        const std::string name(month_name(y.variant, month));
        return refuseText(name + " " + std::to_string(y.year) + " in " +
                          std::string(western_region_name(v.number)) +
                          " is read in two years by the region's year and the year from 1 "
                          "January: write " +
                          name + " " + std::to_string(y.year) + "/" + twoDigits(y.year + 1) +
                          " for the region's year, or say which count the year follows.");
    }
    return month_range(y.variant, month, y.year,
                       o.has_year_count ? o.year_count : YearCount::january);
}

DateRange exact(const ParseResult& p) {
    DateRange r;
    r.status = Status::valid;
    r.kind = DateKind::exact;
    r.variant = r.end_variant = p.variant;
    r.first = r.last = p.day;
    r.start = DatePoint{p.date, Precision::day, p.day, p.day};
    r.end = r.start;
    return r;
}

DateRange readPoint(Variant v, std::string_view text, const ParseOptions& o) {
    text = trim(text);
    if (text.empty()) return refuseText("a date is missing.");
    const ParseResult p = parse_date(v, text, o);
    if (p.ok()) return exact(p);
    if (p.status == ParseStatus::out_of_memory) return DateRange{};
    if (p.status == ParseStatus::unreadable) {
        if (auto partial = readPartial(v, text, o)) return *partial;
    }
    DateRange r = refuseText(p.message);
    if (p.status == ParseStatus::no_such_day) r.status = p.date_status;
    return r;
}

bool is(std::string_view w, std::initializer_list<std::string_view> forms) {
    for (std::string_view f : forms)
        if (detail::ascii_iequal(w, f)) return true;
    return false;
}

// The word at the start of text and the rest.
std::pair<std::string_view, std::string_view> head(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && !isBlank(text[end]))
        ++end;
    return {text.substr(0, end), trim(text.substr(end))};
}

// The place of a joining word ("and", "to") between two dates, or npos.
std::size_t joiner(std::string_view text, std::initializer_list<std::string_view> forms,
                   std::size_t& length) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        std::size_t end = i;
        while (end < text.size() && !isBlank(text[end]))
            ++end;
        if (i > 0 && is(text.substr(i, end - i), forms)) {
            length = end - i;
            return i;
        }
        i = end;
    }
    return std::string_view::npos;
}

DateRange pair(Variant v, DateKind kind, std::string_view a, std::string_view b,
               const ParseOptions& o) {
    DateRange x = readPoint(v, a, o);
    if (!x.ok()) return x;
    const DateRange y = readPoint(v, b, o);
    if (!y.ok()) return y;
    if (y.last < x.first)
        return refuseText("the second date lies before the first: write the earlier first.");
    x.kind = kind;
    x.last = y.last;
    x.end = y.start;
    x.end_variant = y.variant;
    return x;
}

// "1750-1752", "1750 - 1752", "1750–1752": two years or dates joined by a
// dash; a single hyphen only between two years.
std::optional<DateRange> dashed(Variant v, std::string_view text, const ParseOptions& o) {
    for (std::string_view dash : {"\u2013", "\u2014", " - "}) {
        const std::size_t at = text.find(dash);
        if (at != std::string_view::npos && at > 0)
            return pair(v, DateKind::between, text.substr(0, at), text.substr(at + dash.size()), o);
    }
    const std::size_t at = text.find('-', 1);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view a = text.substr(0, at), b = text.substr(at + 1);
    if (allDigits(a) && allDigits(b) && a.size() >= 3) {
        if (b.size() < a.size())
            return refuseText("the range " + quotedForMessage(text) +
                              " abbreviates its second year: write both years whole, as " +
                              std::string(a) + "-" + std::string(a.substr(0, a.size() - b.size())) +
                              std::string(b) + ".");
        return pair(v, DateKind::between, a, b, o);
    }
    return std::nullopt;
}

DateRange qualified(DateRange r, DateKind kind) {
    if (r.ok()) r.kind = kind;
    return r;
}

DateRange read(Variant v, std::string_view text, const ParseOptions& o) {
    text = trim(text);
    if (text.empty()) return refuseText("an empty date names no day.");
    if (!is_valid(v)) return refuseText("no calendar of VESK has that variant.");
    if (text.size() > 1 && text.back() == '?')
        return qualified(readPoint(v, text.substr(0, text.size() - 1), o), DateKind::approximate);
    const auto [word, rest] = head(text);
    if (!rest.empty()) {
        if (is(word, {"c.", "c", "ca.", "ca", "circa", "about", "abt", "abt.", "approx.",
                      "approximately", "around"}))
            return qualified(readPoint(v, rest, o), DateKind::approximate);
        if (is(word, {"cal", "cal.", "calculated"}))
            return qualified(readPoint(v, rest, o), DateKind::calculated);
        if (is(word, {"est", "est.", "estimated"}))
            return qualified(readPoint(v, rest, o), DateKind::estimated);
        const bool before = is(word, {"before", "bef", "bef."});
        const bool after = is(word, {"after", "aft", "aft."});
        if (before || after) {
            DateRange r = readPoint(v, rest, o);
            if (!r.ok()) return r;
            if (before && r.first == first_day)
                return refuseText("no day VESK converts lies before that date.");
            if (after && r.last == last_day)
                return refuseText("no day VESK converts lies after that date.");
            r.kind = before ? DateKind::before : DateKind::after;
            if (before) {
                r.last = r.first - 1;
                r.first = first_day;
                r.open_start = true;
            } else {
                r.first = r.last + 1;
                r.last = last_day;
                r.open_end = true;
            }
            return r;
        }
        if (is(word, {"between", "bet", "bet."})) {
            std::size_t length = 0;
            const std::size_t at = joiner(rest, {"and", "&"}, length);
            if (at == std::string_view::npos)
                return refuseText(
                    "\"between\" needs \"and\" between its two dates, as between "
                    "1750 and 1752.");
            return pair(v, DateKind::between, rest.substr(0, at), rest.substr(at + length), o);
        }
        if (is(word, {"from"})) {
            std::size_t length = 0;
            const std::size_t at = joiner(rest, {"to", "until", "till"}, length);
            if (at == std::string_view::npos) {
                DateRange r = readPoint(v, rest, o);
                if (!r.ok()) return r;
                r.kind = DateKind::from;
                r.last = last_day;
                r.open_end = true;
                return r;
            }
            return pair(v, DateKind::from_to, rest.substr(0, at), rest.substr(at + length), o);
        }
        if (is(word, {"to", "until", "till"})) {
            DateRange r = readPoint(v, rest, o);
            if (!r.ok()) return r;
            r.kind = DateKind::to;
            r.first = first_day;
            r.open_start = true;
            return r;
        }
    }
    const DateRange point = readPoint(v, text, o);
    if (point.ok()) return point;
    if (auto d = dashed(v, text, o)) return *d;
    return point;
}

}  // namespace

DateRange read_record_date(Variant v, std::string_view text, const ParseOptions& options) noexcept {
    try {
        return read(v, text, options);
    } catch (...) {
        return DateRange{};
    }
}

}  // namespace v1
}  // namespace vesk
