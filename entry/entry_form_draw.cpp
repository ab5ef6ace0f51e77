#include <string>
#include <string_view>

#include "entry/entry_form.h"
#include "present/draw.h"
#include "present/names.h"

namespace vesk {

namespace {

constexpr int ListColumn = 60;
constexpr int ListFirstRow = 2;
constexpr int ListLastRow = 16;
constexpr int HelpWidth = 54;

struct HelpLines {
    std::string_view first;
    std::string_view second;
};

HelpLines helpLines(EntryField field) {
    switch (field) {
        case DayNumberField:
            return {"Enter a number between 0 and 9999999", ""};
        case DayField:
            return {"Enter the day of the month (a number between 1 and 31)", ""};
        case MonthField:
            return {"Enter the month using the arrow keys, or by typing",
                    "the month number or initial letter of a month name"};
        case YearField:
        case Committed:
            break;
    }
    return {"Enter the year (a number between -9999 and 9999)", ""};
}

std::string padded(std::string_view text, int width) {
    std::string out(text);
    if (static_cast<int>(out.size()) < width) out.append(width - out.size(), ' ');
    return out;
}

void drawMonthLine(EntryForm& f, int month) {
    f.c.MoveCursor(ListColumn, month + 3);
    f.c.WriteNumber(monthNumber(f.s, f.kind, month), 2);
    f.c.Write(" ");
    f.c.Write(monthName(f.s, f.kind, month));
    f.c.ClearToLineEnd();
}

void drawKeyHints(EntryForm& f) {
    f.c.MoveCursor(1, 25);
    f.c.WriteKeyHint("F1  ", "New calendar");
    if (hasVariants(f.kind)) {
        f.c.MoveCursor(33, 25);
        f.c.WriteKeyHint("TAB ", " Change calendar variant");
    }
    f.c.MoveCursor(67, 25);
    f.c.WriteKeyHint("ESC", "/");
    f.c.WriteKeyHint("F10  ", "Quit");
}

}  // namespace

void drawFieldHelp(EntryForm& f) {
    const HelpLines help = helpLines(f.field);
    f.c.WriteAt(1, 8, padded(help.first, HelpWidth));
    f.c.WriteAt(1, 9, padded(help.second, HelpWidth));
    if (f.field == YearField) drawYearHelp(f.c, f.kind);
}

void drawMonthList(EntryForm& f) {
    f.c.WriteAt(ListColumn, ListFirstRow, "Months:");
    for (int m = 1; m <= f.monthCount; ++m)
        drawMonthLine(f, m);
}

void markMonth(EntryForm& f) {
    f.c.ColoursHighlight();
    drawMonthLine(f, f.chosenMonth());
    f.c.ColoursNormal();
}

void unmarkMonth(EntryForm& f) {
    drawMonthLine(f, f.chosenMonth());
}

void clearMonthList(EntryForm& f) {
    for (int row = ListFirstRow; row <= ListLastRow; ++row) {
        f.c.MoveCursor(ListColumn, row);
        f.c.ClearToLineEnd();
    }
}

void enterMonthField(EntryForm& f) {
    f.c.WriteAt(DayColumn, EntryRow, f.dayText + "  ");
    f.field = MonthField;
    drawFieldHelp(f);
    drawMonthList(f);
    f.choose(1);
    markMonth(f);
    f.c.HideCursor();
}

void confirmMonth(EntryForm& f) {
    f.monthText = padded(monthName(f.s, f.kind, f.chosenMonth()), MonthNameWidth);
    f.c.WriteAt(MonthColumn, EntryRow, f.monthText);
    clearMonthList(f);
    f.field = YearField;
    drawFieldHelp(f);
    f.c.MoveCursor(YearColumn, EntryRow);
    f.c.ShowCursor();
}

void drawEntryForm(EntryForm& f) {
    Console& c = f.c;
    c.ClearScreen();
    drawKeyHints(f);
    c.WriteAt(1, 18, "Press <ENTER> to confirm your choice");
    c.WriteAt(1, 19, "Press <BACK SPACE> for corrections");
    drawFieldHelp(f);
    if (f.kind == Calendar::day_number) {
        c.WriteAt(1, 2, "Enter the Julian Day Number:");
        c.WriteAt(1, EntryRow, ".......");
        c.WriteAt(1, EntryRow, f.dayNumberText);
        return;
    }
    f.monthText = f.field == YearField
                      ? padded(monthName(f.s, f.kind, f.chosenMonth()), MonthNameWidth)
                      : std::string();
    c.WriteAt(1, 2, "Enter a date in the " + std::string(calendarName(f.kind)) + " calendar:");
    c.WriteAt(1, EntryRow, "..   ..................   ....   ");
    drawEraField(c, f.s, f.kind, f.beforeEra);
    c.WriteAt(DayColumn, EntryRow, f.dayText);
    if (f.field == DayField) return;
    c.Write("  ");
    if (f.field == MonthField) {
        drawMonthList(f);
        markMonth(f);
    }
    c.WriteAt(MonthColumn, EntryRow, f.monthText);
    if (f.field == YearField) {
        c.WriteAt(SignColumn, EntryRow, f.minusSign ? "-" : " ");
        c.Write(f.yearText);
    }
}

}  // namespace vesk
