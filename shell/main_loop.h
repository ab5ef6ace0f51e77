// The screen state machine.
#pragma once

#include "shell/console.h"
#include "shell/session_state.h"

namespace vesk {

// Runs the screens by s.screen until Quit or a negative state, then clears
// the screen and shows the cursor.
void runMainLoop(SessionState& s, Console& c);

}  // namespace vesk
