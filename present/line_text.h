// A calendar's result line by variant and display toggles: its columns, the
// rules that shape it and its pieces. The result screen draws these lines
// and vesk-convert's text format writes them; both lay them out from here.
// All texts are code page 437.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "present/variant_names.h"

namespace vesk {

// The three toggles of the result screen, as plain values.
struct DisplayToggles {
    bool showMonthNumbers = true;
    bool astronomicalCount = false;
    bool negativeYears = false;
};

// The columns of a result line, counted from 1.
namespace dateline {
inline constexpr int NameColumn = 3;         // the calendar's name
inline constexpr int DateColumn = 22;        // the date text, or the dash
inline constexpr int CycleColumn = 25;       // Uighur: the cycle line, one row below
inline constexpr int YearLengthColumn = 75;  // Hebrew: the year's length, three wide
inline constexpr int LeapMarkColumn = 78;
inline constexpr char LeapMark = '\xF6';  // code page 437's 246
}  // namespace dateline

// A piece of a result line; accent pieces are written in light cyan (11), the
// others in yellow (14), both on the background in force.
struct TextRun {
    std::string text;
    bool accent = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};
// All of runs joined.
std::string joinedText(const std::vector<TextRun>& runs);

struct DateLineText {
    bool dash = false;          // the line is "   -"
    std::vector<TextRun> date;  // written from DateColumn (steps 6 to 9), or the dash
    bool hasCycleLine = false;  // Uighur: the cycle line below, from CycleColumn
    std::string cycleLine;
    int yearLength = 0;     // Hebrew: shown at YearLengthColumn (0: none)
    bool leapMark = false;  // LeapMark at LeapMarkColumn
    // All runs of date joined.
    std::string dateText() const;
};

// What the conversion of the line's day said beyond the date.
struct DateLineFacts {
    bool representable = true;  // false: a dash line
    int hebrewYearLength = 0;
    bool leap = false;  // the leap mark stands (left out of a dash line)
};

// The dash line's text.
inline constexpr std::string_view DashText = "   -";

// Years of kind that the line shows as a dash unless negative years are on:
// the Uighur plain count from -180 down, elsewhere year 0 and before, but
// never a Gregorian or Julian year.
constexpr bool isDashYear(Calendar kind, const DisplayToggles& t, std::int32_t year) {
    if (t.negativeYears) return false;
    if (kind == Calendar::uighur) return year <= -180;
    if (kind == Calendar::gregorian || kind == Calendar::julian) return false;
    return year <= 0;
}

// How a line outside the Uighur calendar writes year: as it is when it is
// positive or the count is astronomical, else counted back (1 - year) with
// the before-the-era wording.
struct ShownYear {
    std::int64_t number;
    bool before;
};
constexpr ShownYear shownYear(const DisplayToggles& t, std::int32_t year) {
    if (year > 0 || t.astronomicalCount) return {year, false};
    return {1LL - year, true};
}

// The day, right-aligned in two columns.
std::string dayText(int day);
// The runs between the day and the year: " ", the month's name, " " and,
// with month numbers, the accented "[", number and "] ".
void appendMonthRuns(std::vector<TextRun>& runs, Variant v, const DisplayToggles& t, int month);
// Uighur: the runs of the year, " ", its place in the sixty-year cycle (1 to
// 60), " " and the yuan's name (1 to 3).
void appendUighurYearRuns(std::vector<TextRun>& runs, int cycleYear, int yuan);
// The runs after the year: "  " and the era.
void appendEraRuns(std::vector<TextRun>& runs, Variant v, bool before);
// The Uighur cycle line is its day part and its year part joined: "Day 17
// (geng-chen), " for place dayCycle of the sixty-day cycle and "Year of the
// Ox (yi-chou)" for place cycleYear of the sixty-year one (both 1 to 60;
// other values are taken modulo 60).
std::string uighurDayCyclePart(int dayCycle);
std::string uighurYearCyclePart(int cycleYear);

// The line of v for day and date; Day Number gives an empty line.
DateLineText composeDateLine(Variant v, const DisplayToggles& t, const DateLineFacts& facts,
                             Day day, const Date& date);

}  // namespace vesk
