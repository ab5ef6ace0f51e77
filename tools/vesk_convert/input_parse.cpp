#include "tools/vesk_convert/input_parse.h"

#include <vector>

#include "present/names.h"
#include "tools/vesk_convert/name_lookup.h"
#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool isDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Digits as a number; anything past 999999999 is kept at 1000000000, which
// every range check refuses.
std::int32_t digitsValue(std::string_view digits) {
    std::int64_t value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        if (value > 999999999) return 1000000000;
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

ParsedInput failure(std::string message) {
    ParsedInput p;
    p.kind = ParsedInput::Kind::Error;
    p.error = std::move(message);
    return p;
}

ParsedInput parseDayNumber(std::string_view text) {
    std::int32_t value = 0;
    if (!signedValue(text, value))
        return failure("not a Julian Day Number (a whole number from 0 to 9999999)");
    if (value < FirstDay || value > LastDay) return failure("day number outside 0 to 9999999");
    ParsedInput p;
    p.kind = ParsedInput::Kind::Day;
    p.day = value;
    return p;
}

ParsedInput parseDate(std::string_view dayText, std::string_view monthText,
                      std::string_view yearText, CalendarKind kind, const SessionState& s) {
    const std::string calendar(calendarName(kind));
    if (!isDigits(dayText)) return failure("malformed day " + quotedForMessage(dayText));
    const std::int32_t day = digitsValue(dayText);
    if (day < 1 || day > 31)
        return failure("day " + quotedForMessage(dayText) + " out of range (1 to 31)");

    std::int32_t year = 0;
    if (!signedValue(yearText, year))
        return failure("malformed year " + quotedForMessage(yearText));

    std::int32_t month = 0;
    if (isDigits(monthText)) {
        const std::int32_t shown = digitsValue(monthText);
        if (shown < 1 || shown > MonthCounts[kind]) {
            return failure("month " + quotedForMessage(monthText) + " out of range (1 to " +
                           std::to_string(MonthCounts[kind]) + " in the " + calendar +
                           " calendar)");
        }
        month = monthFromNumber(s, kind, shown);
    } else {
        const NameMatch m = findMonth(s, kind, monthText);
        if (m.value < 0) return failure(m.error);
        month = m.value;
    }
    ParsedInput p;
    p.kind = ParsedInput::Kind::Date;
    p.date = {day, month, year};
    return p;
}

// YEAR-MONTH-DAY; the month may itself hold hyphens ("Ve-Adar").
ParsedInput parseIsoDate(std::string_view text, CalendarKind kind, const SessionState& s) {
    std::size_t yearEnd = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    while (yearEnd < text.size() && text[yearEnd] >= '0' && text[yearEnd] <= '9')
        ++yearEnd;
    const std::size_t dayDash = text.rfind('-');
    if (yearEnd >= text.size() || text[yearEnd] != '-' || dayDash == std::string_view::npos ||
        dayDash <= yearEnd) {
        return failure("malformed date (expected DAY MONTH YEAR or YEAR-MONTH-DAY)");
    }
    return parseDate(text.substr(dayDash + 1), text.substr(yearEnd + 1, dayDash - yearEnd - 1),
                     text.substr(0, yearEnd), kind, s);
}

}  // namespace

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

ParsedInput parseInput(std::string_view text, CalendarKind from, const SessionState& s) {
    text = trimBlanks(text);
    if (text.empty()) return failure("empty input");
    if (from >= DayNumber) return parseDayNumber(text);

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
    if (tokens.size() == 1) return parseIsoDate(text, from, s);
    if (tokens.size() < 3)
        return failure("malformed date (expected DAY MONTH YEAR or YEAR-MONTH-DAY)");
    // The month name may hold blanks ("Rabi` I"); its words lie between.
    const char* monthBegin = tokens[1].data();
    const char* monthEnd = tokens[tokens.size() - 2].data() + tokens[tokens.size() - 2].size();
    return parseDate(tokens.front(), std::string_view(monthBegin, monthEnd - monthBegin),
                     tokens.back(), from, s);
}

}  // namespace vesk::convert
