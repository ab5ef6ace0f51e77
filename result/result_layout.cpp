#include "result/result_layout.h"

#include <string_view>

#include "present/draw.h"
#include "present/names.h"
#include "session/adapter.h"

namespace vesk {

namespace {

struct KeyLabel {
    std::string_view key;
    std::string_view label;
};

// Keys and labels written back to back; the background stays as it is.
template <std::size_t N>
void writePairs(Console& c, const KeyLabel (&pairs)[N]) {
    for (const KeyLabel& p : pairs) {
        c.ColourKeyName();
        c.Write(p.key);
        c.ColourKeyText();
        c.Write(p.label);
    }
}

// Row 23 fills all 80 columns, so the cursor passes to row 24 without a scroll.
constexpr KeyLabel CommandPairs[] = {
    {"F1 ", "New calendar  "}, {"F2 ", "New Date                          "},
    {"F9 ", "Specials  "},     {"ESC", "/"},
    {"F10 ", "Quit "},
};

constexpr KeyLabel JumpPairs[] = {
    {"F3 ", "Jump  "},
    {"F4 ", "Save date  "},
    {"F5 ", "Jump back  "},
};

std::string_view unitsText(Calendar kind) {
    switch (kind) {
        case Calendar::day_number:
            return " 1/10/100/1000/10000/100000 days later      ";
        case Calendar::uighur:
            return "day/week/month/year/10 years/1 yuan later   ";
        default:
            return "day/week/month/year/10 years/century later  ";
    }
}

// The first three fill row 24; the last four stop at column 79 of row 25.
constexpr KeyLabel SpecialPairs[] = {
    {"F7  ", "Jump to epoch      "},      {"Sh-F7  ", "Jump to New Year      "},
    {"F8  ", "Change current calendar "}, {"", "Toggles:  "},
    {"Sh-F1 ", "Month numbers   "},       {"Sh-F2 ", "Astronomical count   "},
    {"Sh-F3 ", "Negative years"},
};

void drawCalendarLine(SessionState& s, Console& c, Calendar kind) {
    Date& d = s.currentDate;
    dayToDate(s, kind, s.currentDay, d.day, d.month, d.year);
    drawDateLine(c, s, kind, s.currentDay, d);
}

}  // namespace

void drawCommandRow(Console& c) {
    c.MoveCursor(1, CommandRow);
    writePairs(c, CommandPairs);
    c.ColoursNormal();
}

void drawJumpRow(Console& c) {
    c.MoveCursor(1, JumpRow);
    writePairs(c, JumpPairs);
    c.ColoursNormal();
}

void drawUnitRow(const SessionState& s, Console& c) {
    const KeyLabel pairs[] = {
        {"D", "/"},     {"W", "/"}, {"M", "/"},
        {"Y", "/"},     {"T", "/"}, {"C ", unitsText(s.currentCalendar)},
        {"ALT-D", "/"}, {"W", "/"}, {"M", "/"},
        {"Y", "/"},     {"T", "/"}, {"C ", "earlier"},
    };
    c.MoveCursor(1, UnitRow);
    writePairs(c, pairs);
    c.ColoursNormal();
}

void drawResultScreen(SessionState& s, Console& c) {
    c.SetWindow(1, 1, ScreenColumns, ScreenRows);
    c.ColoursNormal();
    c.ClearScreen();

    c.MoveCursor(1, 1);
    c.ColourHeading();
    c.Write("VESK  Calendar Conversion Program");
    c.ColoursNormal();

    c.MoveCursor(1, 2);
    c.Write("The entered date is a ");
    c.Write(weekdayName(s.currentDay));
    c.MoveCursor(1, 3);
    c.Write("Its Julian Day Number is ");
    c.WriteNumber(s.currentDay);

    c.ColourHeading();
    c.MoveCursor(50, 2);
    c.Write("355 etc. Length of Hebrew year");
    c.MoveCursor(51, 3);
    c.Write("\xF6 Year with leap day or month");
    c.ColoursNormal();

    for (int k = indexOf(Calendar::gregorian); k <= indexOf(Calendar::uighur); ++k) {
        const auto kind = static_cast<Calendar>(k);
        if (kind != s.currentCalendar) drawCalendarLine(s, c, kind);
    }
    drawCalendarLine(s, c, s.currentCalendar);
    s.dateInvalid = s.status != Status::valid;

    drawCommandRow(c);
    drawJumpRow(c);
    drawUnitRow(s, c);
}

void restoreMenuRows(const SessionState& s, Console& c) {
    c.SetWindow(1, JumpRow, ScreenColumns, UnitRow);
    c.ColoursNormal();
    c.ClearScreen();
    c.SetWindow(1, 1, ScreenColumns, ScreenRows);
    drawJumpRow(c);
    drawUnitRow(s, c);
}

void drawSavedNotice(Console& c) {
    c.MoveCursor(10, JumpRow);
    c.ColourNotice();
    c.Write("_Date saved_");
    c.ColoursNormal();
}

void drawCalendarNotice(const SessionState& s, Console& c) {
    c.MoveCursor(1, JumpRow);
    c.ColoursHighlight();
    c.Write("The current calendar is now the ");
    c.Write(calendarName(s.currentCalendar));
    if (s.currentCalendar != Calendar::day_number) c.Write(" calendar");
    c.ClearToLineEnd();
    c.ColoursNormal();
}

void drawSpecialsPanel(Console& c) {
    c.SetWindow(1, JumpRow, ScreenColumns, UnitRow);
    c.ColoursHighlight();
    c.ClearScreen();
    writePairs(c, SpecialPairs);
    c.ColoursNormal();
    // Nothing more is written into the panel; the next key clears it.
    c.SetWindow(1, 1, ScreenColumns, ScreenRows);
}

}  // namespace vesk
