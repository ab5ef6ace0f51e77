#include "parse/added_input.h"

#include <array>
#include <cstdint>
#include <vector>

#include "parse/name_lookup.h"
#include "parse/text_keys.h"
#include "vesk/detail/calendar_table.h"
#include "vesk/vesk.h"

namespace vesk::convert {

namespace {

bool isBlankChar(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (isBlankChar(text[i]) || text[i] == ','))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !isBlankChar(text[i]) && text[i] != ',')
            ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

// A number of at most 9 digits, optionally signed where allowed.
bool readNumber(std::string_view t, std::int64_t& out, bool sign = false) {
    bool negative = false;
    if (sign && !t.empty() && t.front() == '-') {
        negative = true;
        t.remove_prefix(1);
    }
    if (t.empty() || t.size() > 9) return false;
    std::int64_t n = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    out = negative ? -n : n;
    return true;
}

ParsedInput failed(std::string message) {
    ParsedInput p;
    p.kind = ParsedInput::Kind::Error;
    p.error = std::move(message);
    return p;
}

ParsedInput dated(Variant v, Date d) {
    ParsedInput p;
    p.kind = ParsedInput::Kind::Date;
    p.variant = v;
    p.date = d;
    return p;
}

// The place (1-based) of a name among names, matched as month names are.
int nameIndex(std::string_view text, std::string_view (*name)(int), int count) {
    const std::string key = compactKey(text);
    for (int i = 1; i <= count; ++i)
        if (compactKey(name(i)) == key) return i;
    return 0;
}

std::string longCountText(Variant v, Day day) {
    std::string out;
    const DateResult r = to_date(v, day);
    if (r.ok()) calendar_date_text(v, r.date, out);
    return out;
}

std::string roundText(const MayanRound& r) {
    return std::to_string(r.tzolkin_number) + " " + std::string(tzolkin_name(r.tzolkin_name)) +
           " " + std::to_string(r.haab_day) + " " + std::string(haab_month_name(r.haab_month));
}

// A calendar round: tzolk'in number and name, haab day and month.
struct Round {
    int number = 0, name = 0, haabDay = -1, haabMonth = 0;
};

std::optional<Round> readRound(const std::vector<std::string_view>& w, std::size_t at,
                               std::string& error) {
    if (w.size() != at + 4) {
        error =
            "a calendar round is written as 6 Etz'nab 11 Yax: the tzolk'in's number and name, "
            "the haab's day and month";
        return std::nullopt;
    }
    Round r;
    std::int64_t n = 0, d = 0;
    r.name = nameIndex(w[at + 1], tzolkin_name, 20);
    r.haabMonth = nameIndex(w[at + 3], haab_month_name, 19);
    if (!readNumber(w[at], n) || n < 1 || n > 13 || r.name == 0 || !readNumber(w[at + 2], d) ||
        r.haabMonth == 0 || d > (r.haabMonth == 19 ? 4 : 19)) {
        error =
            "unreadable calendar round: the tzolk'in's number is 1 to 13 and its name one of "
            "Imix .. Ajaw, the haab's day 0 to 19 (Wayeb 0 to 4) and its month Pop .. Wayeb";
        return std::nullopt;
    }
    r.number = static_cast<int>(n);
    r.haabDay = static_cast<int>(d);
    return r;
}

bool sameRound(const MayanRound& m, const Round& r) {
    return m.tzolkin_number == r.number && m.tzolkin_name == r.name && m.haab_day == r.haabDay &&
           m.haab_month == r.haabMonth;
}

ParsedInput readLongCount(std::uint8_t variant, std::string_view text) {
    const Variant v{Calendar::mayan, variant};
    const std::vector<std::string_view> w = words(text);
    std::string error;
    // A calendar round alone recurs every 18980 days.
    if (w.size() == 4 || w.front().find('.') == std::string_view::npos) {
        const std::optional<Round> r = readRound(w, 0, error);
        if (!r) return failed(error);
        const Day epoch = era_first_day(v);
        std::vector<Day> found;
        for (Day day = epoch; day < epoch + 18980; ++day)
            if (sameRound(mayan_round(v, day), *r)) found.push_back(day);
        if (found.empty())
            return failed("no day has the calendar round " +
                          roundText({true, r->number, r->name, r->haabDay, r->haabMonth}) +
                          ": the haab's day and the tzolk'in's name never meet so");
        const Day after = found.front(), before = after - 18980;
        return failed(
            "a calendar round names a day every 52 years (18980 days): write its long "
            "count too; the nearest to 13.0.0.0.0 are " +
            longCountText(v, before) + " and " + longCountText(v, after));
    }
    // b.k.t.u.k, the baktun signed.
    std::array<std::int64_t, 5> part{};
    std::string_view lc = w.front();
    for (std::size_t i = 0; i < 5; ++i) {
        const std::size_t dot = lc.find('.');
        const std::string_view piece = lc.substr(0, dot);
        if (!readNumber(piece, part[i], i == 0) || (dot == std::string_view::npos) != (i == 4))
            return failed(
                "a long count is written as 9.12.11.5.18: baktun, katun, tun, uinal "
                "and kin, separated by dots");
        lc = dot == std::string_view::npos ? std::string_view{} : lc.substr(dot + 1);
    }
    // The range's days lie within baktuns -5 to 65: a larger one is refused
    // here, before its count of tuns could pass 32 bits.
    if (part[0] < -1000 || part[0] > 1000)
        return failed("the long count's baktun lies far outside the days VESK converts");
    if (part[1] > 19 || part[2] > 19 || part[3] > 17 || part[4] > 19)
        return failed(
            "a long count's katun and tun are 0 to 19, its uinal 0 to 17 and its kin 0 "
            "to 19");
    const Date d{static_cast<std::int32_t>(part[4] + 1), static_cast<std::int32_t>(part[3] + 1),
                 static_cast<std::int32_t>(part[0] * 400 + part[1] * 20 + part[2])};
    if (w.size() > 1) {
        const std::optional<Round> r = readRound(w, 1, error);
        if (!r) return failed(error);
        const DayResult day = to_day(v, d);
        if (day.ok()) {
            const MayanRound m = mayan_round(v, day.day);
            if (!sameRound(m, *r))
                return failed("the calendar round of " + std::string(w.front()) + " is " +
                              roundText(m) + ", not " +
                              roundText({true, r->number, r->name, r->haabDay, r->haabMonth}));
        }
    }
    return dated(v, d);
}

ParsedInput readIsoWeek(std::string_view text) {
    // YYYY-Www-D or YYYYWwwD, the year signed.
    const std::size_t w = text.find_first_of("Ww");
    std::int64_t year = 0, week = 0, day = 0;
    std::string_view y = text.substr(0, w), rest = text.substr(w + 1);
    if (y.size() > 1 && y.back() == '-') {
        y.remove_suffix(1);
        if (rest.size() != 4 || rest[2] != '-')
            return failed("an ISO week date is written 2026-W53-4 or 2026W534");
        if (!readNumber(rest.substr(0, 2), week) || !readNumber(rest.substr(3), day))
            return failed("an ISO week date is written 2026-W53-4 or 2026W534");
    } else if (rest.size() != 3 || !readNumber(rest.substr(0, 2), week) ||
               !readNumber(rest.substr(2), day)) {
        return failed("an ISO week date is written 2026-W53-4 or 2026W534");
    }
    if (!readNumber(y, year, true) || year < INT32_MIN || year > INT32_MAX)
        return failed("an ISO week date is written 2026-W53-4 or 2026W534");
    if (week < 1 || week > 53) return failed("an ISO year has weeks 01 to 53");
    if (day < 1 || day > 7) return failed("an ISO week has days 1 (Monday) to 7 (Sunday)");
    return dated(Variant{Calendar::iso_week, 1},
                 Date{static_cast<std::int32_t>(day), static_cast<std::int32_t>(week),
                      static_cast<std::int32_t>(year)});
}

// The value of a Roman numeral of 1..3999 in its standard form, else 0.
int romanValue(std::string_view t) {
    if (t.empty() || t.size() > 15) return 0;
    const auto digit = [](char c) {
        switch (c | 0x20) {
            case 'i':
                return 1;
            case 'v':
                return 5;
            case 'x':
                return 10;
            case 'l':
                return 50;
            case 'c':
                return 100;
            case 'd':
                return 500;
            case 'm':
                return 1000;
            default:
                return 0;
        }
    };
    int total = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const int a = digit(t[i]), b = i + 1 < t.size() ? digit(t[i + 1]) : 0;
        if (a == 0) return 0;
        total += a < b ? -a : a;
    }
    // Only the standard spelling: written back, it must be the same.
    static constexpr struct {
        int value;
        const char* text;
    } Parts[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                 {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                 {5, "v"},    {4, "iv"},   {1, "i"}};
    if (total < 1 || total > 3999) return 0;
    std::string back;
    for (int n = total; const auto& p : Parts)
        for (; n >= p.value; n -= p.value)
            back += p.text;
    std::string lower(t);
    for (char& c : lower)
        c = static_cast<char>(c | 0x20);
    return back == lower ? total : 0;
}

bool isAn(std::string_view t) {
    return t.size() == 2 && (t[0] | 0x20) == 'a' && (t[1] | 0x20) == 'n';
}

}  // namespace

std::optional<ParsedInput> readAddedForm(Calendar from, std::string_view text,
                                         std::uint8_t variant) {
    if (from == Calendar::mayan) return readLongCount(variant, text);
    if (from == Calendar::iso_week && text.find_first_of("Ww") != std::string_view::npos)
        return readIsoWeek(text);
    return std::nullopt;
}

std::string frenchYearsInArabic(Calendar from, std::string_view text) {
    if (from != Calendar::french) return std::string(text);
    const std::vector<std::string_view> w = words(text);
    std::string out;
    for (std::size_t i = 0; i < w.size(); ++i) {
        std::string_view t = w[i];
        // "an II": the year follows; "an" alone is no word of the date.
        if (isAn(t) && i + 1 < w.size()) continue;
        const bool yearPlace = i + 1 == w.size() || (i > 0 && isAn(w[i - 1]));
        const int roman = yearPlace ? romanValue(t) : 0;
        if (!out.empty()) out += ' ';
        out += roman > 0 ? std::to_string(roman) : std::string(t);
    }
    return out;
}

std::string persianOrSolarHijri(Calendar from, std::string_view text, std::uint8_t variant) {
    if (from != Calendar::persian) return {};
    const std::vector<std::string_view> w = words(text);
    if (w.size() != 3) return {};  // with an era word the text says which it is
    static const NameIndex solarHijri(Calendar::solar_hijri);
    std::int64_t year = 0;
    int month = 0;
    for (std::string_view t : w) {
        std::int64_t n = 0;
        if (readNumber(t, n)) {
            if (n > 31) year = n;
        } else {
            // Farvardin, Tir, Aban ... are the Yazdegird era's names too: a
            // year past 1300 of that era is modern Iran's, where the Solar
            // Hijri calendar is the one in use, so only the era's words
            // (which --to writes) settle it.
            const NameMatch m = solarHijri.month(1, t);
            if (m.value > 0 && compactKey(t).size() >= 3) month = m.value;
        }
    }
    if (month == 0 || year <= 1300) return {};
    std::int64_t day = 0;
    for (std::string_view t : w)
        if (readNumber(t, day) && day <= 31) break;
    const Date date{static_cast<std::int32_t>(day), month, static_cast<std::int32_t>(year)};
    const Variant yazdegird{Calendar::persian, variant};
    // Where the Yazdegird era's extra days follow Aban, its later months
    // stand one place on.
    const detail::VariantRow* row = detail::variant_row(yazdegird);
    const bool reordered = row != nullptr && row->order == detail::MonthOrder::extra_days_after_8;
    const int yazdegirdMonth = reordered && month > 8 ? month + 1 : month;
    const DayResult asYazdegird = to_day(yazdegird, Date{date.day, yazdegirdMonth, date.year});
    const DayResult asSolarHijri = to_day(Variant{Calendar::solar_hijri, 1}, date);
    const auto gregorianText = [](const DayResult& d) {
        const DateResult g = to_date(Variant{Calendar::gregorian, 1}, d.day);
        if (!d.ok() || !g.ok()) return std::string("no day");
        return std::to_string(g.date.day) + " " +
               std::string(month_name(Variant{Calendar::gregorian, 1}, g.date.month)) + " " +
               std::to_string(g.date.year);
    };
    return "the year " + std::to_string(year) +
           " with the month written as the Solar Hijri "
           "calendar writes it reads two ways: in the Yazdegird era (" +
           gregorianText(asYazdegird) + " Gregorian; write the era, as " + std::to_string(day) +
           " " + std::string(month_name(yazdegird, yazdegirdMonth)) + " " + std::to_string(year) +
           " AY) or in the Solar Hijri calendar (" + gregorianText(asSolarHijri) +
           " Gregorian by the Iranian rule; read it with --from solar-hijri)";
}

}  // namespace vesk::convert
