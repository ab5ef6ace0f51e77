// Placeholder until the title screen lands.
#include "shell/screens.h"

namespace vesk {
void runTitleScreen(SessionState& s, Console&) { s.screen = Quit; }
}  // namespace vesk
