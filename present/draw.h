// Thin drawing of the wording through the console.
#pragma once

#include "console/console.h"
#include "engine/types.h"
#include "session/session_state.h"

namespace vesk {

struct CalendarLinePosition {
    int row;
    int nameColumn;
};
extern const CalendarLinePosition CalendarLinePositions[calendar_count];

void moveToCalendarName(Console& c, Calendar kind);
// Draws kind's result line (see composeDateLine).
void drawDateLine(Console& c, const SessionState& s, Calendar kind, Day day, const Date& date);
// The era field at row 5, column 34 of the entry form; the cursor stays put.
void drawEraField(Console& c, const SessionState& s, Calendar kind, bool before);
// The year help at rows 13 to 15 of the entry form.
void drawYearHelp(Console& c, Calendar kind);
// Clears rows 8 to 25 and explains s.status; does not wait for the key.
void showValidationMessage(Console& c, const SessionState& s, Calendar kind, int month);

}  // namespace vesk
