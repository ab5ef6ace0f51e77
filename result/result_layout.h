// The drawing of the result screen: the whole screen, its three rows of key
// hints and the notices and panel that stand in rows 24 and 25 for a while.
#pragma once

#include "console/console.h"
#include "session/session_state.h"

namespace vesk {

constexpr int CommandRow = 23;
constexpr int JumpRow = 24;
constexpr int UnitRow = 25;
constexpr int PromptRow = 5;

// Clears the screen and draws it from the record; converts the day into every
// calendar, the current one last, so that currentDate, status and
// dateInvalid describe the current calendar afterwards.
void drawResultScreen(SessionState& s, Console& c);
void drawCommandRow(Console& c);
void drawJumpRow(Console& c);
void drawUnitRow(const SessionState& s, Console& c);
// Rows 24 and 25 back to the key hints after a message or the specials panel;
// also gives the whole screen back as the window.
void restoreMenuRows(const SessionState& s, Console& c);
// The notices in row 24 after F4 and F8, until the next key restores it.
void drawSavedNotice(Console& c);
void drawCalendarNotice(const SessionState& s, Console& c);
// The specials panel in rows 24 and 25, until the next key restores them.
void drawSpecialsPanel(Console& c);

}  // namespace vesk
