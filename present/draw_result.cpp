#include <cstdint>

#include "present/draw.h"
#include "present/names.h"
#include "present/wording.h"

namespace vesk {

namespace {
constexpr int Name = dateline::NameColumn;
}  // namespace

// Day Number's name heads the screen, on row 3.
const CalendarLinePosition CalendarLinePositions[calendar_count] = {
    {7, Name},  {8, Name},  {10, Name}, {11, Name}, {12, Name}, {13, Name},
    {14, Name}, {15, Name}, {16, Name}, {17, Name}, {3, 12},
};

namespace {

constexpr int AccentColour = 11;
constexpr int PlainColour = 14;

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
    c.MoveCursor(dateline::DateColumn, row);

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
        c.MoveCursor(dateline::CycleColumn, row + 1);
        c.Write(line.cycleLine);
        c.ClearToLineEnd();
    }

    c.TextColour(AccentColour);
    c.MoveCursor(dateline::LeapMarkColumn, row);
    if (kind == Calendar::hebrew) {
        // Back to the length's column, so that it ends just before the leap mark.
        for (int i = dateline::YearLengthColumn; i < dateline::LeapMarkColumn; ++i)
            c.WriteChar(8);
        c.WriteNumber(line.yearLength, dateline::LeapMarkColumn - dateline::YearLengthColumn);
    }
    if (line.leapMark) c.WriteChar(static_cast<std::uint8_t>(dateline::LeapMark));
    c.TextColour(PlainColour);
}

}  // namespace vesk
