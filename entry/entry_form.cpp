// The date entry form: a small line editor with fixed fields for a day, a
// month and a year (or a Julian Day Number), filled from left to right.
#include "entry/entry_form.h"

#include "entry/entry_screens.h"
#include "present/names.h"

namespace vesk {

EntryForm::EntryForm(SessionState& session, Console& console)
    : s(session),
      c(console),
      kind(indexOf(session.currentCalendar) < calendar_count ? session.currentCalendar
                                                             : Calendar::gregorian) {
    field = kind == Calendar::day_number ? DayNumberField : DayField;
    monthCount = month_positions(kind);
}

int EntryForm::chosenMonth() {
    // The record may still hold a month of the calendar used before.
    if (s.currentDate.month < 1 || s.currentDate.month > monthCount) s.currentDate.month = 1;
    return s.currentDate.month;
}

void EntryForm::choose(int month) {
    s.currentDate.month = month;
    chosenMonth();
}

void runEntryForm(SessionState& s, Console& c) {
    EntryForm f(s, c);
    resetYuan(s);
    c.ColoursNormal();
    drawEntryForm(f);
    c.ShowCursor();
    while (!f.left) {
        handleKey(f, c.ReadKeyCode());
        if (f.field == Committed) commitDate(f);
    }
    c.HideCursor();
}

}  // namespace vesk
