// Placeholder until the calendar selection lands.
#include "shell/screens.h"

namespace vesk {
void runCalendarSelection(SessionState& s, Console&) { s.screen = Quit; }
}  // namespace vesk
