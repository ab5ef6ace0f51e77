// The screen state machine.
#pragma once

#include "console/console.h"
#include "session/session_state.h"

namespace vesk {

// Runs the screens by s.screen until Quit or a negative state, then clears
// the screen and shows the cursor.
void runMainLoop(SessionState& s, Console& c);

}  // namespace vesk
