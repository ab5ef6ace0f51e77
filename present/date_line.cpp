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

}  // namespace

std::string joinedText(const std::vector<TextRun>& runs) {
    std::string text;
    for (const TextRun& run : runs)
        text += run.text;
    return text;
}

std::string DateLineText::dateText() const {
    return joinedText(date);
}

std::string dayText(int day) {
    return rightAligned(day, 2);
}

void appendMonthRuns(std::vector<TextRun>& runs, Variant v, const DisplayToggles& t, int month) {
    runs.push_back({" ", false});
    runs.push_back({std::string(monthName(v, month)), false});
    runs.push_back({" ", false});
    if (!t.showMonthNumbers) return;
    runs.push_back({"[", true});
    runs.push_back({std::to_string(monthNumber(v, month)), true});
    runs.push_back({"] ", true});
}

void appendUighurYearRuns(std::vector<TextRun>& runs, int cycleYear, int yuan) {
    runs.push_back({" ", false});
    runs.push_back({std::to_string(cycleYear), false});
    runs.push_back({" ", false});
    runs.push_back({std::string(yuan >= 1 && yuan <= 3 ? YuanNames[yuan] : ""), false});
}

void appendEraRuns(std::vector<TextRun>& runs, Variant v, bool before) {
    runs.push_back({"  ", false});
    runs.push_back({eraText(v, before), false});
}

DateLineText composeDateLine(Variant v, const DisplayToggles& t, const DateLineFacts& facts,
                             Day day, const Date& date) {
    DateLineText line;
    const Calendar kind = v.calendar;
    if (kind >= Calendar::day_number) return line;
    if (!facts.representable || isDashYear(kind, t, date.year)) {
        line.dash = true;
        line.date.push_back({std::string(DashText), false});
        return line;
    }

    line.date.push_back({dayText(date.day), false});
    appendMonthRuns(line.date, v, t, date.month);
    if (kind == Calendar::uighur) {
        const UighurCycle c = uighurCycle(day, date.year);
        appendUighurYearRuns(line.date, c.cycleYear, c.yuan);
        appendEraRuns(line.date, v, false);
        line.hasCycleLine = true;
        line.cycleLine = uighurDayCyclePart(c.dayCycle) + uighurYearCyclePart(c.cycleYear);
    } else {
        const ShownYear year = shownYear(t, date.year);
        line.date.push_back({std::to_string(year.number), false});
        appendEraRuns(line.date, v, year.before);
    }

    if (kind == Calendar::hebrew) line.yearLength = facts.hebrewYearLength;
    line.leapMark = facts.leap;
    return line;
}

DisplayToggles displayToggles(const SessionState& s) {
    return {s.showMonthNumbers, s.astronomicalCount, s.negativeYears};
}

DateLineText composeDateLine(const SessionState& s, Calendar kind, Day day, const Date& date) {
    if (kind >= Calendar::day_number) return {};
    const DisplayToggles t = displayToggles(s);
    DateLineFacts facts;
    facts.representable = s.status != Status::not_representable;
    facts.hebrewYearLength = s.hebrewYearLength;
    // The leap rule is asked only of a year the line shows.
    facts.leap =
        facts.representable && !isDashYear(kind, t, date.year) && leapMarkFor(s, kind, date.year);
    return composeDateLine(Variant{kind, s.variantOf[kind]}, t, facts, day, date);
}

}  // namespace vesk
