#include <cstdint>

#include "present/draw.h"
#include "present/names.h"
#include "present/wording.h"

namespace vesk {

const CalendarLinePosition CalendarLinePositions[calendar_count] = {
    {7, 3}, {8, 3}, {10, 3}, {11, 3}, {12, 3}, {13, 3}, {14, 3}, {15, 3}, {16, 3}, {17, 3}, {3, 12},
};

namespace {

constexpr int DateColumn = 22;
constexpr int CycleColumn = 25;
constexpr int MarkColumn = 78;
constexpr int AccentColour = 11;
constexpr int PlainColour = 14;
constexpr std::uint8_t LeapMark = 246;

}  // namespace

void moveToCalendarName(Console& c, Calendar kind) {
    const CalendarLinePosition& p = CalendarLinePositions[indexOf(kind)];
    c.MoveCursor(p.nameColumn, p.row);
}

void drawDateLine(Console& c, const SessionState& s, Calendar kind, Day day, const Date& date) {
    if (kind >= Calendar::day_number) return;
    const int row = CalendarLinePositions[indexOf(kind)].row;
    moveToCalendarName(c, kind);
    c.Write(calendarName(kind));
    c.MoveCursor(DateColumn, row);

    const DateLineText line = composeDateLine(s, kind, day, date);
    if (line.dash) {
        c.Write(line.dateText());
        c.ClearToLineEnd();
        return;
    }
    for (const TextRun& run : line.date) {
        c.TextColour(run.accent ? AccentColour : PlainColour);
        c.Write(run.text);
    }
    c.TextColour(PlainColour);
    c.ClearToLineEnd();
    if (line.hasCycleLine) {
        c.MoveCursor(CycleColumn, row + 1);
        c.Write(line.cycleLine);
        c.ClearToLineEnd();
    }

    c.TextColour(AccentColour);
    c.MoveCursor(MarkColumn, row);
    if (kind == Calendar::hebrew) {
        // Back three columns so that the length ends just before the leap mark.
        for (int i = 0; i < 3; ++i)
            c.WriteChar(8);
        c.WriteNumber(line.yearLength, 3);
    }
    if (line.leapMark) c.WriteChar(LeapMark);
    c.TextColour(PlainColour);
}

}  // namespace vesk
