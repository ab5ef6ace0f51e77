#include "result/variant_chooser.h"

#include <string>

#include "engine/calendar.h"
#include "present/draw.h"
#include "present/names.h"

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
    c.ColourKeyName();
    c.Write("F6 ");
    c.ColourKeyText();
    c.Write("Reset total jump   Total jump: ");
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

CalendarKind previousKind(CalendarKind kind) {
    return static_cast<CalendarKind>((kind + CalendarCount - 1) % CalendarCount);
}

CalendarKind nextKind(CalendarKind kind) {
    return static_cast<CalendarKind>((kind + 1) % CalendarCount);
}

void moveSelection(const SessionState& s, Console& c, CalendarKind& selected, bool up) {
    clearSelection(c, selected);
    selected = up ? previousKind(selected) : nextKind(selected);
    highlightSelection(s, c, selected);
}

CalendarKind calendarByInitial(CalendarKind selected, std::uint8_t ch) {
    for (CalendarKind i = nextKind(selected); i != selected; i = nextKind(i)) {
        std::uint8_t first = static_cast<std::uint8_t>(calendarName(i).front());
        if (first >= 'a' && first <= 'z') first = static_cast<std::uint8_t>(first - 'a' + 'A');
        if (first == ch) return i;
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
