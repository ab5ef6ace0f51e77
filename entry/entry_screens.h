// The screens before the result: each draws itself, reads keys in its own
// loop, sets s.screen and returns; returning with s.screen unchanged runs it
// again.
#pragma once

#include "console/console.h"
#include "session/session_state.h"

namespace vesk {

void runTitleScreen(SessionState& s, Console& c);
void runCalendarSelection(SessionState& s, Console& c);
void runEntryForm(SessionState& s, Console& c);

}  // namespace vesk
