// Reads a GEDCOM DATE value, 5.5.1 or 7.0.
#include <charconv>
#include <span>
#include <string>
#include <vector>

#include "records/gedcom_words.h"
#include "records/range_text.h"
#include "vesk/detail/ascii.h"
#include "vesk/records.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {

namespace {

using records::GedcomCalendar;
using records::refuseText;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Words split at blanks; a 5.5.1 escape ("@#DFRENCH R@") and a phrase in
// parentheses are one word each.
struct Words {
    std::vector<std::string_view> words;
    std::string_view phrase;  // without the parentheses
    bool hasPhrase = false;
    std::string error;
};

Words split(std::string_view text) {
    Words w;
    std::size_t i = 0;
    while (i < text.size()) {
        if (isBlank(text[i])) {
            ++i;
            continue;
        }
        if (text[i] == '(') {
            const std::size_t close = text.rfind(')');
            if (close == std::string_view::npos || close < i) {
                w.error = "a date phrase opened with \"(\" must end with \")\".";
                return w;
            }
            for (std::size_t k = close + 1; k < text.size(); ++k) {
                if (!isBlank(text[k])) {
                    w.error = "nothing may follow a date phrase in parentheses.";
                    return w;
                }
            }
            w.phrase = text.substr(i + 1, close - i - 1);
            w.hasPhrase = true;
            return w;
        }
        std::size_t end = i;
        if (text.substr(i, 3) == "@#D") {
            end = text.find('@', i + 3);
            if (end == std::string_view::npos) {
                w.error =
                    "a calendar escape begins with \"@#D\" and ends with \"@\", as "
                    "@#DJULIAN@.";
                return w;
            }
            ++end;
        } else {
            while (end < text.size() && !isBlank(text[end]) && text[end] != '(')
                ++end;
        }
        w.words.push_back(text.substr(i, end - i));
        i = end;
    }
    return w;
}

bool digits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool number(std::string_view s, std::int32_t& out) {
    if (!digits(s) || s.size() > 9) return false;
    std::from_chars(s.data(), s.data() + s.size(), out);
    return true;
}

bool isEpoch(std::string_view w) {
    return detail::ascii_iequal(w, "B.C.") || detail::ascii_iequal(w, "BCE") ||
           detail::ascii_iequal(w, "BC") || detail::ascii_iequal(w, "B.C");
}

std::string quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// One date: [calendar] [[day] month] year [dual] [epoch].
DateRange readDate(std::span<const std::string_view> w) {
    GedcomCalendar calendar = GedcomCalendar::gregorian;
    std::size_t at = 0;
    if (!w.empty()) {
        if (const auto c = records::gedcomCalendar(w[0])) {
            calendar = *c;
            ++at;
        }
    }
    const std::string_view calName = records::gedcomCalendarName(calendar);
    switch (calendar) {
        case GedcomCalendar::roman:
            return refuseText(
                "the Roman calendar of GEDCOM has no rules VESK could follow: give "
                "the date in the Julian calendar, as @#DJULIAN@ 15 MAR 44 B.C.");
        case GedcomCalendar::unknown:
            return refuseText(
                "a date of an unknown calendar names no day: give its calendar "
                "(@#DGREGORIAN@, @#DJULIAN@, @#DHEBREW@ or @#DFRENCH R@) or keep "
                "it as a phrase in parentheses.");
        case GedcomCalendar::extension:
            return refuseText("the calendar " + quoted(w[0]) +
                              " is not one of GEDCOM's: VESK reads GREGORIAN, JULIAN, HEBREW and "
                              "FRENCH_R (5.5.1: @#DGREGORIAN@, @#DJULIAN@, @#DHEBREW@, "
                              "@#DFRENCH R@).");
        default:
            break;
    }
    const auto variant = records::gedcomVariant(calendar);
    if (!variant)
        return refuseText("this build of VESK has no " + std::string(calName) + " calendar.");

    std::span<const std::string_view> rest = w.subspan(at);
    if (rest.empty()) return refuseText("a date needs at least a year, as 1750 or MAR 1750.");
    bool bc = false;
    if (isEpoch(rest.back())) {
        bc = true;
        rest = rest.first(rest.size() - 1);
        if (calendar != GedcomCalendar::gregorian && calendar != GedcomCalendar::julian)
            return refuseText("B.C. belongs to the Gregorian and Julian calendars; the " +
                              std::string(calName) +
                              " calendar counts its years from its own era.");
        if (rest.empty()) return refuseText("B.C. follows a year, as 44 B.C.");
    }
    if (rest.size() > 3) {
        return refuseText("a GEDCOM date is day, month code and year, as 15 MAR 1750; " +
                          quoted(rest[0]) + " begins something else.");
    }

    // The year, perhaps with the dual year of the old style.
    std::string_view yearText = rest.back();
    bool dual = false;
    std::int32_t year = 0;
    if (const std::size_t slash = yearText.find('/'); slash != std::string_view::npos) {
        std::int32_t second = 0;
        const std::string_view tail = yearText.substr(slash + 1);
        if (!number(yearText.substr(0, slash), year) || tail.size() != 2 || !number(tail, second))
            return refuseText(
                "a dual year is written 1731/32: the year, a slash and the last two "
                "digits of the next year.");
        if ((year + 1) % 100 != second)
            return refuseText("the dual year " + quoted(yearText) +
                              " should end in the year after " + std::to_string(year) + ": write " +
                              std::to_string(year) + "/" + (((year + 1) % 100) < 10 ? "0" : "") +
                              std::to_string((year + 1) % 100) + ".");
        if (bc)
            return refuseText("a dual year belongs to the years of Christ; B.C. years have none.");
        if (calendar != GedcomCalendar::gregorian && calendar != GedcomCalendar::julian)
            return refuseText("a dual year belongs to the Gregorian and Julian calendars.");
        dual = true;
        year += 1;
    } else if (!number(yearText, year)) {
        if (records::gedcomMonth(calendar, yearText) || records::calendarOfMonthCode(yearText))
            return refuseText("a date ends with its year: " + quoted(yearText) +
                              " needs one after it, as " + std::string(yearText) + " 1750.");
        return refuseText(quoted(yearText) +
                          " is not a year: a GEDCOM date ends with its year in "
                          "digits, as 15 MAR 1750.");
    }
    if (year == 0) return refuseText("GEDCOM counts no year 0: the year before 1 is 1 B.C.");
    const std::int32_t astronomical = bc ? 1 - year : year;

    int month = 0;
    int day = 0;
    if (rest.size() >= 2) {
        const std::string_view code = rest[rest.size() - 2];
        month = records::gedcomMonth(calendar, code);
        if (month == 0) {
            if (const auto other = records::calendarOfMonthCode(code)) {
                const bool sameCodes =
                    (*other == GedcomCalendar::gregorian && calendar == GedcomCalendar::julian);
                if (!sameCodes) {
                    const std::string escape(records::gedcomEscape(*other, false));
                    return refuseText(quoted(code) + " is a month of the " +
                                      std::string(records::gedcomCalendarName(*other)) +
                                      " calendar, not of the " + std::string(calName) + ": write " +
                                      (escape.empty()
                                           ? std::string("the date without an escape")
                                           : "the escape " + escape + " before the date") +
                                      ".");
                }
            }
            return refuseText(quoted(code) + " is no month code of the " + std::string(calName) +
                              " calendar" +
                              (digits(code) ? ": months are written as codes, as MAR" : "") + ".");
        }
    }
    if (rest.size() == 3) {
        std::int32_t d = 0;
        if (!number(rest[0], d) || rest[0].size() > 2)
            return refuseText(quoted(rest[0]) +
                              " is not a day of the month: write it in digits "
                              "before the month, as 15 MAR 1750.");
        day = d;
    }

    const Variant v = *variant;
    DateRange r;
    if (day != 0) {
        const Date date{day, month, astronomical};
        const DayResult d = to_day(v, date);
        if (!d.ok()) return records::refuseDate(v, d.status, date);
        r.status = Status::valid;
        r.kind = DateKind::exact;
        r.variant = v;
        r.end_variant = v;
        r.first = r.last = d.day;
        r.start = DatePoint{date, Precision::day, d.day, d.day};
        r.end = r.start;
        return r;
    }
    if (month != 0)
        return dual ? records::dualMonth(v, month, astronomical)
                    : month_range(v, month, astronomical);
    if (dual) return records::dualYear(v, astronomical);
    return year_range(v, astronomical);
}

bool keyword(std::string_view w, std::string_view k) {
    return detail::ascii_iequal(w, k);
}

DateRange withKind(DateRange r, DateKind kind) {
    if (r.ok()) r.kind = kind;
    return r;
}

DateRange read(std::string_view text) {
    Words w = split(text);
    if (!w.error.empty()) return refuseText(w.error);
    std::span<const std::string_view> words(w.words);
    if (words.empty()) {
        if (w.hasPhrase) {
            DateRange r = refuseText("a date phrase names no day; it is kept as text.");
            r.kind = DateKind::phrase;
            r.phrase = std::string(w.phrase);
            return r;
        }
        return refuseText("an empty date names no day.");
    }
    const std::string_view first = words[0];
    if (keyword(first, "INT")) {
        if (!w.hasPhrase)
            return refuseText(
                "INT gives a date and the phrase it was read from, as INT 1750 "
                "(about the time of the war).");
        DateRange r = withKind(readDate(words.subspan(1)), DateKind::interpreted);
        r.phrase = std::string(w.phrase);
        return r;
    }
    if (w.hasPhrase)
        return refuseText("a phrase in parentheses stands alone or after INT and its date.");
    if (keyword(first, "ABT") || keyword(first, "CAL") || keyword(first, "EST")) {
        const DateKind kind = keyword(first, "ABT")   ? DateKind::approximate
                              : keyword(first, "CAL") ? DateKind::calculated
                                                      : DateKind::estimated;
        return withKind(readDate(words.subspan(1)), kind);
    }
    if (keyword(first, "BEF") || keyword(first, "AFT")) {
        DateRange r = readDate(words.subspan(1));
        if (!r.ok()) return r;
        if (keyword(first, "BEF")) {
            if (r.first == first_day)
                return refuseText("no day VESK converts lies before that date.");
            r.kind = DateKind::before;
            r.last = r.first - 1;
            r.first = first_day;
            r.open_start = true;
        } else {
            if (r.last == last_day) return refuseText("no day VESK converts lies after that date.");
            r.kind = DateKind::after;
            r.first = r.last + 1;
            r.last = last_day;
            r.open_end = true;
        }
        return r;
    }
    // BET a AND b, FROM a [TO b], TO b: the second date follows its keyword.
    const bool bet = keyword(first, "BET");
    const bool from = keyword(first, "FROM");
    const bool to = keyword(first, "TO");
    if (bet || from || to) {
        const std::string_view joiner = bet ? "AND" : "TO";
        std::size_t split = words.size();
        for (std::size_t i = 1; i < words.size(); ++i)
            if (keyword(words[i], joiner)) split = i;
        if (to) split = 0;
        if (bet && split == words.size())
            return refuseText("BET needs AND between its two dates, as BET 1750 AND 1752.");
        const DateRange a = to ? DateRange{} : readDate(words.subspan(1, split - 1));
        if (!to && !a.ok()) return a;
        if (from && split == words.size()) {
            DateRange r = a;
            r.kind = DateKind::from;
            r.last = last_day;
            r.open_end = true;
            return r;
        }
        const DateRange b = readDate(words.subspan(split + 1));
        if (!b.ok()) return b;
        if (to) {
            DateRange r = b;
            r.kind = DateKind::to;
            r.first = first_day;
            r.open_start = true;
            return r;
        }
        if (b.last < a.first)
            return refuseText(
                "the second date lies before the first: write the earlier first, "
                "as BET 1750 AND 1752.");
        DateRange r = a;
        r.kind = bet ? DateKind::between : DateKind::from_to;
        r.last = b.last;
        r.end = b.start;
        r.end_variant = b.variant;
        return r;
    }
    for (std::string_view k : {"AND", "TO"})
        if (keyword(first, k))
            return refuseText(std::string(k) + " joins two dates after " +
                              (k == "AND" ? "BET" : "FROM") + ", as " +
                              (k == "AND" ? "BET 1750 AND 1752." : "FROM 1750 TO 1752."));
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (keyword(words[i], "AND") || keyword(words[i], "TO"))
            return refuseText("two dates are joined as BET 1750 AND 1752 or FROM 1750 TO 1752.");
    }
    DateRange r = readDate(words);
    return r;
}

}  // namespace

DateRange read_gedcom_date(std::string_view text) noexcept {
    try {
        return read(text);
    } catch (...) {
        return DateRange{};
    }
}

}  // namespace v1
}  // namespace vesk
