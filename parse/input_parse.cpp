#include "parse/input_parse.h"

#include <algorithm>

#include "engine/name_tables.h"
#include "parse/added_input.h"
#include "parse/text_keys.h"
#include "parse/western_input.h"

namespace vesk::convert {

namespace {

constexpr std::string_view ExpectedForms =
    "malformed date (expected DAY MONTH YEAR or YEAR-MONTH-DAY)";

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!isDigit(c)) return false;
    return true;
}

bool startsNumber(std::string_view text) {
    std::size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    return i < text.size() && isDigit(text[i]);
}

// Digits as a number; anything past 999999999 is kept at
// MaxYearDigitsValue, which every range check refuses.
std::int32_t digitsValue(std::string_view digits) {
    std::int64_t value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        if (value >= MaxYearDigitsValue) return MaxYearDigitsValue;
    }
    return static_cast<std::int32_t>(value);
}

// An optional sign and digits.
bool signedValue(std::string_view text, std::int32_t& out) {
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (!isDigits(text)) return false;
    const std::int32_t v = digitsValue(text);
    out = negative ? -v : v;
    return true;
}

std::string_view withoutComma(std::string_view text) {
    if (!text.empty() && text.back() == ',') text.remove_suffix(1);
    return text;
}

// "1st", "22nd", "3rd", "15th": the digits, when the suffix is the one the
// number takes; otherwise the text as it is.
std::string_view withoutOrdinal(std::string_view text) {
    if (text.size() < 3 || !isDigit(text[text.size() - 3])) return text;
    std::string suffix;
    for (char c : text.substr(text.size() - 2))
        suffix.push_back(static_cast<char>(c | 0x20));
    const std::string_view digits = text.substr(0, text.size() - 2);
    if (!isDigits(digits)) return text;
    const int last = digits.back() - '0';
    const bool teen = digits.size() >= 2 && digits[digits.size() - 2] == '1';
    const char* wanted = teen        ? "th"
                         : last == 1 ? "st"
                         : last == 2 ? "nd"
                         : last == 3 ? "rd"
                                     : "th";
    return suffix == wanted ? digits : text;
}

// A year, alone or with its era glued on ("44BC", "1420AH", "44B.C.").
bool isYearToken(std::string_view text) {
    std::size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    const std::size_t digits = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    if (i == digits) return false;
    for (; i < text.size(); ++i)
        if (!isLetter(text[i]) && text[i] != '.') return false;
    return true;
}

// A double year of the Western calendar, "1750/51", perhaps with its era
// glued on.
bool isDoubleYearToken(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return false;
    const std::string_view first = text.substr(0, slash);
    const std::size_t digits = !first.empty() && (first[0] == '-' || first[0] == '+') ? 1 : 0;
    return isDigits(first.substr(digits)) && isYearToken(text.substr(slash + 1));
}

// The text from the start of first to the end of last.
std::string_view span(std::string_view first, std::string_view last) {
    return {first.data(), static_cast<std::size_t>(last.data() + last.size() - first.data())};
}

std::string_view after(const std::vector<std::string_view>& tokens, std::size_t i) {
    return i < tokens.size() ? span(tokens[i], tokens.back()) : std::string_view{};
}

// Every refusal: the suggestions in it write back parts of the input (a
// month, a year, the era's words), which may hold any bytes.
ParsedInput failure(std::string_view message) {
    ParsedInput p;
    p.kind = ParsedInput::Kind::Error;
    p.error = printable(message);
    return p;
}

ParsedInput parseDayNumber(std::string_view text) {
    std::int32_t value = 0;
    if (!signedValue(text, value))
        return failure("not a Julian Day Number (a whole number from 0 to 9999999)");
    if (value < first_day || value > last_day) return failure("day number outside 0 to 9999999");
    ParsedInput p;
    p.kind = ParsedInput::Kind::Day;
    p.day = value;
    p.variant = Variant{Calendar::day_number, 1};
    return p;
}

}  // namespace

struct InputParser::Pieces {
    std::string_view day, month, year, era;
};

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

InputParser::InputParser(Calendar from, std::optional<YearCount> yearStart)
    : from_(from), yearStart_(yearStart), names_(from) {}

bool InputParser::isYear(std::string_view text) const {
    return isYearToken(text) || (from_ == Calendar::western && isDoubleYearToken(text));
}

ParsedInput InputParser::parse(std::string_view text, std::uint8_t variant) const {
    text = trimBlanks(text);
    if (text.empty()) return failure("empty input");
    // Only a file's first line may begin with one, where it is left out; one
    // before a later line is invisible, and the input would look sound.
    if (text.starts_with("\xEF\xBB\xBF"))
        return failure(
            "the input begins with a byte-order mark (U+FEFF), which only the start of "
            "a file may carry: remove it");
    if (from_ == Calendar::day_number) return parseDayNumber(text);
    // The forms of the calendars of the library only (parse/added_input.h).
    if (std::optional<ParsedInput> added = readAddedForm(from_, text, variant)) return *added;
    const std::string arabic = frenchYearsInArabic(from_, text);
    text = arabic;
    if (const std::string both = persianOrSolarHijri(from_, text, variant); !both.empty())
        return failure(both);

    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !isBlank(text[i]))
            ++i;
        if (i > start) tokens.push_back(text.substr(start, i - start));
    }
    const std::string_view first = tokens.front();
    const std::string_view rest = after(tokens, 1);
    if (first.find('/') != std::string_view::npos) return separated(first, rest, '/', variant);
    if (isDigit(first[0]) && std::count(first.begin(), first.end(), '.') == 2)
        return separated(first, rest, '.', variant);
    if (tokens.size() == 1) return iso(first, {}, variant);
    if (startsNumber(first) && first.find('-', 1) != std::string_view::npos)
        return iso(first, rest, variant);
    if (tokens.size() < 3) return failure(std::string(ExpectedForms));
    if (!startsNumber(first)) {
        const ParsedInput p = monthFirst(tokens, variant);
        if (p.kind != ParsedInput::Kind::Error || !p.error.empty()) return p;
    }
    return dayFirst(tokens, variant);
}

ParsedInput InputParser::dayFirst(const std::vector<std::string_view>& tokens,
                                  std::uint8_t variant) const {
    std::size_t y = 2;
    while (y < tokens.size() && !isYear(withoutComma(tokens[y])))
        ++y;
    if (y == tokens.size()) y = tokens.size() - 1;  // reported as a malformed year
    Pieces p;
    p.day = withoutComma(tokens[0]);
    p.month = withoutComma(span(tokens[1], tokens[y - 1]));
    p.year = withoutComma(tokens[y]);
    p.era = after(tokens, y + 1);
    return finish(p, variant, true);
}

// MONTH DAY YEAR ("March 15, 44 BC"): taken only when the words before the
// first number are a month; an empty error says it is not this form.
ParsedInput InputParser::monthFirst(const std::vector<std::string_view>& tokens,
                                    std::uint8_t variant) const {
    std::size_t d = 1;
    while (d < tokens.size() && !startsNumber(tokens[d]))
        ++d;
    ParsedInput none;
    if (d + 1 >= tokens.size()) return none;
    const std::string_view month = withoutComma(span(tokens[0], tokens[d - 1]));
    bool known = false;
    for (int n = 1; n <= variant_count(from_) && !known; ++n)
        known = names_.month(static_cast<std::uint8_t>(n), month).value >= 0;
    if (!known) return none;
    Pieces p;
    p.month = month;
    p.day = withoutComma(tokens[d]);
    p.year = withoutComma(tokens[d + 1]);
    p.era = after(tokens, d + 2);
    return finish(p, variant, false);
}

// DAY/MONTH/YEAR, MONTH/DAY/YEAR or YEAR/MONTH/DAY with the month's name,
// with slashes or dots. Numbers alone are read in different orders from
// country to country: such a date is refused with what to write instead.
ParsedInput InputParser::separated(std::string_view date, std::string_view era, char separator,
                                   std::uint8_t variant) const {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = date.find(separator, from);
        parts.push_back(date.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    const std::string malformed = std::string("malformed date (expected DAY") + separator +
                                  "MONTH" + separator +
                                  "YEAR with the month's name, DAY MONTH YEAR or YEAR-MONTH-DAY)";
    if (parts.size() != 3 || parts[0].empty() || parts[1].empty() || parts[2].empty())
        return failure(malformed);
    Pieces p;
    p.era = era;
    const std::string eraText = era.empty() ? "" : " " + std::string(era);
    if ((isDigits(parts[0]) && parts[0].size() >= 3) ||
        (!isDigits(parts[0]) && startsNumber(parts[0]))) {
        if (isDigits(parts[1]))
            return failure("write a date of numbers as YEAR-MONTH-DAY, with hyphens: " +
                           std::string(parts[0]) + "-" + std::string(parts[1]) + "-" +
                           std::string(parts[2]) + eraText);
        p.year = parts[0];
        p.month = parts[1];
        p.day = parts[2];
        return finish(p, variant, false);
    }
    p.year = parts[2];
    const bool n0 = isDigits(parts[0]), n1 = isDigits(parts[1]);
    if (!n0 && !n1) return failure(malformed);
    if (!n0 || !n1) {
        p.day = n0 ? parts[0] : parts[1];
        p.month = n0 ? parts[1] : parts[0];
        return finish(p, variant, false);
    }
    const std::int32_t a = digitsValue(parts[0]), b = digitsValue(parts[1]);
    const int months = month_positions(from_);
    const bool dayFirst = a >= 1 && a <= 31 && b >= 1 && b <= months;
    const bool monthFirst = b >= 1 && b <= 31 && a >= 1 && a <= months;
    if (!dayFirst && !monthFirst) {
        p.day = parts[0];  // refused for its day or month
        p.month = parts[1];
        return finish(p, variant, false);
    }
    if (!era.empty()) {
        const EraMatch e = names_.era(variant, era);
        if (e.ok) variant = e.variant;
    }
    const Variant v{from_, variant};
    auto written = [&](std::int32_t day, std::int32_t month) {
        std::string text = std::to_string(day) + " ";
        text += month_name(v, monthFromShownNumber(v.calendar, v.number, month));
        text += " ";
        text += parts[2];
        return text + eraText;
    };
    auto iso = [&](std::int32_t day, std::int32_t month) {
        std::string text(parts[2]);
        text += month < 10 ? "-0" : "-";
        text += std::to_string(month);
        text += day < 10 ? "-0" : "-";
        text += std::to_string(day);
        return text + eraText;
    };
    if (dayFirst && monthFirst && a != b)
        return failure("the order of day and month is unclear: write " + written(a, b) + " or " +
                       written(b, a));
    const std::int32_t day = dayFirst ? a : b, month = dayFirst ? b : a;
    return failure("the order of day and month is not written out: write " + written(day, month) +
                   ", or " + iso(day, month));
}

// YEAR-MONTH-DAY; the month may itself hold hyphens ("Ve-Adar").
ParsedInput InputParser::iso(std::string_view text, std::string_view era,
                             std::uint8_t variant) const {
    std::size_t yearEnd = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    while (yearEnd < text.size() && isDigit(text[yearEnd]))
        ++yearEnd;
    const std::size_t dayDash = text.rfind('-');
    if (yearEnd >= text.size() || text[yearEnd] != '-' || dayDash == std::string_view::npos ||
        dayDash <= yearEnd) {
        return failure(std::string(ExpectedForms));
    }
    Pieces p;
    p.day = text.substr(dayDash + 1);
    p.month = text.substr(yearEnd + 1, dayDash - yearEnd - 1);
    p.year = text.substr(0, yearEnd);
    p.era = era;
    return finish(p, variant, false);
}

ParsedInput InputParser::finish(const Pieces& p, std::uint8_t variant, bool mayPeelEra) const {
    const std::string_view dayText = withoutOrdinal(p.day);
    if (!isDigits(dayText)) return failure("malformed day " + quotedForMessage(p.day));
    const std::int32_t day = digitsValue(dayText);
    if (day < 1 || day > 31)
        return failure("day " + quotedForMessage(p.day) + " out of range (1 to 31)");

    // A western year may be double: "1750/51", the legal year and the year
    // from 1 January.
    const std::size_t slash =
        from_ == Calendar::western ? p.year.find('/') : std::string_view::npos;
    const bool doubled = slash != std::string_view::npos;
    // The year's digits, and an era glued on to them.
    const std::string_view last = doubled ? p.year.substr(slash + 1) : p.year;
    std::size_t digitsEnd = !last.empty() && (last[0] == '-' || last[0] == '+') ? 1 : 0;
    while (digitsEnd < last.size() && isDigit(last[digitsEnd]))
        ++digitsEnd;
    const std::string_view lastText = isYearToken(last) ? last.substr(0, digitsEnd) : last;
    const std::string_view yearText = doubled ? p.year.substr(0, slash) : lastText;
    std::int32_t year = 0, second = 0;
    if (!signedValue(yearText, year) || (doubled && !signedValue(lastText, second)))
        return failure("malformed year " + quotedForMessage(p.year));
    std::string era(last.substr(lastText.size()));
    if (!p.era.empty()) era += (era.empty() ? "" : " ") + std::string(p.era);

    WesternWriting writing;
    writing.doubleDated = doubled;
    if (from_ == Calendar::western) {
        StyleMarkSplit mark = splitStyleMark(era);
        writing.hasMark = mark.found;
        writing.mark = mark.style;
        era = std::move(mark.rest);
    }

    bool before = false;
    const std::int32_t written = year;
    if (!era.empty()) {
        const EraMatch e = names_.era(variant, era);
        if (!e.ok) return failure(e.error);
        variant = e.variant;
        const auto hasSign = [](std::string_view t) { return t[0] == '-' || t[0] == '+'; };
        if (hasSign(yearText) || (doubled && hasSign(lastText))) {
            std::string years(yearText.substr(hasSign(yearText) ? 1 : 0));
            if (doubled) years += "/" + std::string(lastText.substr(hasSign(lastText) ? 1 : 0));
            return failure("a year with an era takes no sign: write " + years + " " + era +
                           ", or the astronomical year without an era");
        }
        if (year == 0)
            return failure("an era has no year 0: its first year is 1, and the year before it is " +
                           std::string(e.before ? "1 before the era" : "0 without an era"));
        before = e.before;
        if (e.before) year = 1 - year;
        writing.eraGiven = true;
    }
    if (doubled) {
        const std::string error =
            doubleYearError(written, yearText, lastText, writing.eraGiven, before);
        if (!error.empty()) return failure(error);
    }

    const Variant v{from_, variant};
    std::int32_t month = 0;
    if (isDigits(p.month)) {
        const std::int32_t shown = digitsValue(p.month);
        if (shown < 1 || shown > month_positions(from_)) {
            return failure("month " + quotedForMessage(p.month) + " out of range (1 to " +
                           std::to_string(month_positions(from_)) + " in the " +
                           std::string(calendar_name(from_)) + " calendar)");
        }
        month = monthFromShownNumber(v.calendar, v.number, shown);
    } else {
        const NameMatch m = names_.month(variant, p.month);
        if (m.value < 0) {
            // "15 March AD 44": the era may stand before the year.
            if (mayPeelEra && era.empty()) {
                for (std::size_t at = p.month.find_first_of(" \t"); at != std::string_view::npos;
                     at = p.month.find_first_of(" \t", at + 1)) {
                    const std::string_view tail = trimBlanks(p.month.substr(at));
                    if (!names_.isEraWord(tail)) continue;
                    Pieces q = p;
                    q.month = trimBlanks(p.month.substr(0, at));
                    q.era = tail;
                    return finish(q, variant, false);
                }
            }
            return failure(m.error);
        }
        month = m.value;
    }
    ParsedInput result;
    result.kind = ParsedInput::Kind::Date;
    // The year after the legal year, astronomically, however it was written.
    result.date = Date{day, month, doubled ? year + 1 : year};
    result.variant = v;
    if (from_ == Calendar::western) {
        writing.eraText = era;
        const std::string problem =
            westernProblem(v, result.date, writing, yearStart_, result.count);
        if (!problem.empty()) return failure(problem);
    }
    return result;
}

}  // namespace vesk::convert
