// Start-up of a session: initial values and the command line.
#pragma once

#include <string_view>
#include <vector>

#include "session/session_state.h"

namespace vesk {

// Zeroes the record, starts the engine and sets the initial screen, history
// and total-jump reference.
void startSession(SessionState& s);

// The first of FSA, FAST (on) or JP (off), in any letter case, decides;
// other arguments are skipped. No matching argument: on.
bool directVideoFromArguments(const std::vector<std::string_view>& args);

}  // namespace vesk
