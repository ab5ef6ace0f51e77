#include "parse/western_input.h"

#include <vector>

#include "parse/text_keys.h"
#include "parse/western_words.h"

namespace vesk::convert {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The words as a mark: O.S., Old Style, (N.S.), New Style, Swedish style.
bool readMark(std::string_view words, Style& style) {
    std::string plain;
    for (char c : words)
        if (c != '(' && c != ')') plain.push_back(c);
    const std::string key = compactKey(plain);
    if (key == "os" || key == "oldstyle") {
        style = Style::julian;
    } else if (key == "ns" || key == "newstyle") {
        style = Style::gregorian;
    } else if (key == "swedishstyle") {
        style = Style::swedish;
    } else {
        return false;
    }
    return true;
}

// The text from the start of first to the end of last.
std::string_view span(std::string_view first, std::string_view last) {
    return {first.data(), static_cast<std::size_t>(last.data() + last.size() - first.data())};
}

bool isYearBeforeEra(std::int32_t year) {
    return year <= 0;
}

// "10 February 1750/51 AD": a reading of the date in the form it was written.
std::string writtenDate(Variant v, const Date& d, std::int32_t historical, std::int32_t january,
                        const WesternWriting& w) {
    std::string out = std::to_string(d.day) + " " + std::string(month_name(v, d.month)) + " ";
    appendWrittenYear(out, historical, january, w.eraGiven);
    // Years on both sides of the era are written astronomically.
    const bool across = isYearBeforeEra(historical) != isYearBeforeEra(january);
    if (w.eraGiven && !across) out += " " + std::string(w.eraText);
    return out;
}

std::string styleWords(Style s) {
    return "a " + std::string(styleName(s)) + " date (" + std::string(styleMark(s)) + ")";
}

}  // namespace

StyleMarkSplit splitStyleMark(std::string_view era) {
    StyleMarkSplit out;
    std::vector<std::string_view> words;
    for (std::size_t i = 0; i < era.size();) {
        while (i < era.size() && isBlank(era[i]))
            ++i;
        const std::size_t start = i;
        while (i < era.size() && !isBlank(era[i]))
            ++i;
        if (i > start) words.push_back(era.substr(start, i - start));
    }
    // Two words before one: "Old Style", "Swedish style".
    for (std::size_t n = 2; n >= 1; --n) {
        if (words.size() < n) continue;
        const std::size_t size = words.size();
        if (readMark(span(words[size - n], words.back()), out.style)) {
            out.found = true;
            if (size > n) out.rest = std::string(span(words.front(), words[size - n - 1]));
            return out;
        }
        if (readMark(span(words.front(), words[n - 1]), out.style)) {
            out.found = true;
            if (size > n) out.rest = std::string(span(words[n], words.back()));
            return out;
        }
    }
    out.rest = std::string(era);
    return out;
}

std::string doubleYearError(std::int32_t first, std::string_view firstText, std::string_view second,
                            bool eraGiven, bool before) {
    const bool hasSign = !second.empty() && (second[0] == '-' || second[0] == '+');
    const std::string_view digits = hasSign ? second.substr(1) : second;
    const std::int64_t expected =
        eraGiven && before ? std::int64_t{first} - 1 : std::int64_t{first} + 1;
    if (eraGiven && before && expected < 1)
        return "the legal year 1 before Christ ended in the year 1 Anno Domini, and no era counts "
               "both: write the astronomical years 0/1 without an era";
    std::int64_t value = 0;
    bool fits = !digits.empty() && digits.size() <= 10;
    for (char c : digits) {
        if (c < '0' || c > '9') fits = false;
        value = value * 10 + (c - '0');
        if (value > 9999999999LL) break;
    }
    if (fits) {
        if (hasSign) {
            fits = second[0] == '-' ? -value == expected : value == expected;
        } else {
            std::int64_t scale = 1;
            for (std::size_t i = 0; i < digits.size(); ++i)
                scale *= 10;
            // In full, or its last digits.
            fits = expected >= 0 && (value == expected || value == expected % scale);
        }
    }
    if (fits) return {};
    std::string message = quotedForMessage(std::string(firstText) + "/" + std::string(second)) +
                          " is no double year: the second year is the one after the first";
    // A first year too large to hold has no year after it worth writing.
    if (first <= -MaxYearDigitsValue || first >= MaxYearDigitsValue) return message;
    const std::int32_t historical = eraGiven && before ? 1 - first : first;
    std::string wanted;
    appendWrittenYear(wanted, historical, historical + 1, eraGiven);
    return message + " (write " + wanted + ")";
}

std::string westernProblem(Variant v, const Date& date, const WesternWriting& w,
                           const std::optional<YearCount>& yearStart, YearCount& count) {
    const int region = v.number;
    const std::string name(variant_name(v));
    count = YearCount::january;
    if (w.doubleDated) {
        const DayResult r = western_to_day(region, date, YearCount::january);
        const WesternDateResult d = r.ok() ? western_to_date(region, r.day) : WesternDateResult{};
        if (d.ok() && d.value.historical_year != date.year - 1) {
            const Date legal{date.day, date.month, date.year - 1};
            return writtenDate(v, date, date.year - 1, date.year, w) + " names no day of " + name +
                   ", which wrote no double year on that day: write " +
                   writtenDate(v, legal, legal.year, legal.year, w) + " or " +
                   writtenDate(v, date, date.year, date.year, w);
        }
    } else if (yearStart) {
        count = *yearStart;
    } else if (western_year_is_ambiguous(region, date)) {
        std::vector<std::string> forms;
        auto reading = [&](YearCount c, std::string_view how) {
            const DayResult r = western_to_day(region, date, c);
            std::string text(how);
            if (r.ok()) {
                const std::int32_t january = c == YearCount::historical ? date.year + 1 : date.year;
                forms.push_back(writtenDate(v, date, january - 1, january, w));
                return text + " it is " + forms.back();
            }
            std::string why;
            if (!western_refusal_message(region, r.status, date, why)) why = "no such date";
            return text + " it names no day (" + why + ")";
        };
        const std::string legal = reading(YearCount::historical, "read as the legal year");
        const bool legalFits = !forms.empty();
        const std::string january = reading(YearCount::january, "read from 1 January");
        if (!forms.empty()) {
            const bool both = forms.size() == 2;
            std::string text = writtenDate(v, date, date.year, date.year, w) + " is ambiguous in " +
                               name + ", whose legal year began on 25 March: " + legal + ", " +
                               january + "; write " + (both ? "one of these" : forms.front());
            if (both)
                return text +
                       ", or say which count the input uses with --year-start legal "
                       "or --year-start january";
            return text + (legalFits ? ", or read it as the legal year with --year-start legal"
                                     : ", or read the year from 1 January with --year-start "
                                       "january");
        }
        // No reading names a day: the conversion says why.
    }
    if (w.hasMark) {
        const DayResult r = western_to_day(region, date, count);
        const WesternDateResult d = r.ok() ? western_to_date(region, r.day) : WesternDateResult{};
        if (d.ok() && d.value.style != w.mark) {
            const WesternDate& shown = d.value;
            return "in " + name + " " +
                   writtenDate(v, shown.date, shown.historical_year, shown.date.year, w) + " is " +
                   styleWords(shown.style) + ", not " + std::string(styleMark(w.mark)) +
                   ": leave out the mark, or read the date in the calendar of the mark with "
                   "--from julian or --from gregorian";
        }
    }
    return {};
}

}  // namespace vesk::convert
