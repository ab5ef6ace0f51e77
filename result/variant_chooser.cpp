#include "result/variant_chooser.h"

#include <string>

#include "console/keys.h"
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
    if (s.totalJumpBase < first_day || s.totalJumpBase == s.currentDay) return;
    const long long jump = static_cast<long long>(s.currentDay) - s.totalJumpBase;
    c.MoveCursor(NoteColumn, NoteRow);
    c.WriteKeyHint("F6 ", "Reset total jump   Total jump: ");
    c.ColourKeyName();
    c.WriteNumber(jump, NoteNumberWidth);
    c.ColoursNormal();
}

}  // namespace

void highlightSelection(const SessionState& s, Console& c, Calendar selected) {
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

void clearSelection(Console& c, Calendar selected) {
    c.ColoursNormal();
    if (hasVariants(selected)) {
        c.MoveCursor(HintColumn, 23);
        c.Write(Blanks(HintWidth));
    }
    moveToCalendarName(c, selected);
    c.Write(calendarName(selected));
}

Calendar calendarByInitial(Calendar selected, std::uint8_t ch) {
    for (Calendar i = nextCalendar(selected); i != selected; i = nextCalendar(i)) {
        if (upperCase(static_cast<std::uint8_t>(calendarName(i).front())) == ch) return i;
    }
    return selected;
}

void redrawTotalJumpNote(const SessionState& s, Console& c) {
    c.MoveCursor(NoteColumn, NoteRow);
    c.ClearToLineEnd();
    drawTotalJumpNote(s, c);
}

}  // namespace vesk
