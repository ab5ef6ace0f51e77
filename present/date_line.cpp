#include <string>

#include "present/names.h"
#include "present/wording.h"

namespace vesk {

namespace {

std::string rightAligned(long long value, int width) {
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

// Years the line does not show unless negative years are switched on.
bool isDashYear(const SessionState& s, Calendar kind, std::int32_t year) {
    if (s.negativeYears) return false;
    if (kind == Calendar::uighur) return year <= -180;
    if (kind == Calendar::gregorian || kind == Calendar::julian) return false;
    return year <= 0;
}

std::string cycleLine(const UighurCycle& c) {
    std::string line = "Day ";
    line += std::to_string(c.dayCycle);
    line += " (";
    line += StemNames[c.dayStem];
    line += "-";
    line += BranchNames[c.dayBranch];
    line += "), Year of the ";
    line += AnimalNames[c.animal];
    line += " (";
    line += StemNames[c.yearStem];
    line += "-";
    line += BranchNames[c.yearBranch];
    line += ")";
    return line;
}

}  // namespace

std::string DateLineText::dateText() const {
    std::string text;
    for (const TextRun& run : date)
        text += run.text;
    return text;
}

DateLineText composeDateLine(const SessionState& s, Calendar kind, Day day, const Date& date) {
    DateLineText line;
    if (kind >= Calendar::day_number) return line;
    if (s.status == Status::not_representable || isDashYear(s, kind, date.year)) {
        line.dash = true;
        line.date.push_back({"   -", false});
        return line;
    }

    auto plain = [&line](std::string text) { line.date.push_back({std::move(text), false}); };
    auto accent = [&line](std::string text) { line.date.push_back({std::move(text), true}); };

    plain(rightAligned(date.day, 2));
    plain(" ");
    plain(std::string(monthName(s, kind, date.month)));
    plain(" ");
    if (s.showMonthNumbers) {
        accent("[");
        accent(std::to_string(monthNumber(s, kind, date.month)));
        accent("] ");
    }

    if (kind == Calendar::uighur) {
        const UighurCycle c = uighurCycle(day, date.year);
        plain(" ");
        plain(std::to_string(c.cycleYear));
        plain(" ");
        plain(std::string(YuanNames[c.yuan]));
        plain("  ");
        plain(eraText(s, kind, false));
        line.hasCycleLine = true;
        line.cycleLine = cycleLine(c);
    } else if (date.year > 0 || s.astronomicalCount) {
        plain(std::to_string(date.year));
        plain("  ");
        plain(eraText(s, kind, false));
    } else {
        plain(std::to_string(1LL - date.year));
        plain("  ");
        plain(eraText(s, kind, true));
    }

    if (kind == Calendar::hebrew) line.yearLength = s.hebrewYearLength;
    line.leapMark = leapMarkFor(s, kind, date.year);
    return line;
}

}  // namespace vesk
