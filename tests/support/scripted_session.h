// A whole session on the scripted terminal, for tests: start-up, the keys,
// the main loop until the keys are used up or the program ends.
#pragma once

#include <vector>

#include "app/main_loop.h"
#include "app/startup.h"
#include "console/console.h"
#include "session/session_state.h"
#include "tests/support/scripted_terminal.h"

namespace vesk {

struct ScriptedSession {
    SessionState s;
    ScriptedTerminal terminal;
    Console console{terminal};
    bool programEnded = false;  // the main loop returned (Quit or Esc)

    ScriptedSession() {
        startSession(s);
        console.ColoursNormal();
    }

    // Runs the main loop from the current s.screen with these keys.
    void run(const std::vector<KeyPress>& keys) {
        terminal.add(keys);
        try {
            runMainLoop(s, console);
            programEnded = true;
        } catch (const ScriptEnded&) {
        }
    }
    const ScreenBuffer& screen() const { return console.buffer(); }
};

}  // namespace vesk
