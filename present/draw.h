// Thin drawing of the wording through the console.
#pragma once

#include "engine/types.h"
#include "console/console.h"
#include "engine/session_state.h"

namespace vesk {

struct CalendarLinePosition {
    int row;
    int nameColumn;
};
extern const CalendarLinePosition CalendarLinePositions[CalendarCount];

void moveToCalendarName(Console& c, CalendarKind kind);
// Draws kind's result line (see composeDateLine).
void drawDateLine(Console& c, const SessionState& s, CalendarKind kind, JulianDay day,
                  const CalendarDate& date);
// The era field at row 5, column 34 of the entry form; the cursor stays put.
void drawEraField(Console& c, const SessionState& s, CalendarKind kind, bool before);
// The year help at rows 13 to 15 of the entry form.
void drawYearHelp(Console& c, CalendarKind kind);
// Clears rows 8 to 25 and explains s.status; does not wait for the key.
void showValidationMessage(Console& c, const SessionState& s, CalendarKind kind, int month);

}  // namespace vesk
