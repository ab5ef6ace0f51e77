// Placeholder until the entry form lands.
#include "shell/screens.h"

namespace vesk {
void runEntryForm(SessionState& s, Console&) { s.screen = Quit; }
}  // namespace vesk
