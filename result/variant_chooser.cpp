#include "result/variant_chooser.h"

#include <string>

#include "engine/calendar.h"
#include "present/draw.h"
#include "present/names.h"
#include "console/keys.h"

namespace vesk {

namespace {

constexpr int HintColumn = 33;
constexpr int HintWidth = 18;
constexpr int NoteColumn = 38;
constexpr int NoteRow = 24;
constexpr int NoteNumberWidth = 8;

void drawTotalJumpNote(const SessionState& s, Console& c) {
    // Without a base (no date entered yet) there is no total jump to show.
    if (s.totalJumpBase < FirstDay || s.totalJumpBase == s.currentDay) return;
    const long long jump = static_cast<long long>(s.currentDay) - s.totalJumpBase;
    c.MoveCursor(NoteColumn, NoteRow);
    c.WriteKeyHint("F6 ", "Reset total jump   Total jump: ");
    c.ColourKeyName();
    c.WriteNumber(jump, NoteNumberWidth);
    c.ColoursNormal();
}

}  // namespace

void highlightSelection(const SessionState& s, Console& c, CalendarKind selected) {
    if (hasVariants(selected)) {
        c.MoveCursor(HintColumn, 23);
        c.WriteKeyHint("TAB ", "Change variant");
    }
    drawTotalJumpNote(s, c);
    moveToCalendarName(c, selected);
    c.ColoursHighlight();
    c.Write(calendarName(selected));
    c.ColoursNormal();
}

void clearSelection(Console& c, CalendarKind selected) {
    c.ColoursNormal();
    if (hasVariants(selected)) {
        c.MoveCursor(HintColumn, 23);
        c.Write(Blanks(HintWidth));
    }
    moveToCalendarName(c, selected);
    c.Write(calendarName(selected));
}

void moveSelection(const SessionState& s, Console& c, CalendarKind& selected, bool up) {
    clearSelection(c, selected);
    selected = up ? previousCalendar(selected) : nextCalendar(selected);
    highlightSelection(s, c, selected);
}

CalendarKind calendarByInitial(CalendarKind selected, std::uint8_t ch) {
    for (CalendarKind i = nextCalendar(selected); i != selected; i = nextCalendar(i)) {
        if (upperCase(static_cast<std::uint8_t>(calendarName(i).front())) == ch) return i;
    }
    return selected;
}

void selectByInitial(const SessionState& s, Console& c, CalendarKind& selected, std::uint8_t ch) {
    const CalendarKind found = calendarByInitial(selected, ch);
    if (found == selected) return;
    clearSelection(c, selected);
    selected = found;
    highlightSelection(s, c, selected);
}

void changeVariant(SessionState& s, Console& c, CalendarKind selected, std::uint8_t key) {
    if (!hasVariants(selected)) return;
    cycleVariant(s, selected, key);
    CalendarDate scratch = s.currentDate;
    dayToDate(s, selected, s.currentDay, scratch.day, scratch.month, scratch.year);
    drawDateLine(c, s, selected, s.currentDay, scratch);
    if (selected == s.currentCalendar) {
        s.dateInvalid = s.status != Valid;
        if (s.status == Valid) s.currentDate = scratch;
    }
    highlightSelection(s, c, selected);
}

}  // namespace vesk
