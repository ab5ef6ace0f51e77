// Placeholder until the result screen lands.
#include "shell/screens.h"

namespace vesk {
void runResultScreen(SessionState& s, Console&) { s.screen = Quit; }
}  // namespace vesk
