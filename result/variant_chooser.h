// The selected calendar of the result screen: its highlight with the variant
// hint and the total-jump note, the moves by arrow and initial letter, and
// the change of its variant.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "engine/types.h"
#include "session/session_state.h"

namespace vesk {

void highlightSelection(const SessionState& s, Console& c, Calendar selected);
void clearSelection(Console& c, Calendar selected);

// Moves the selection one kind up or down.
void moveSelection(const SessionState& s, Console& c, Calendar& selected, bool up);

// The next calendar after selected whose name begins with c (upper case);
// selected itself when none does.
Calendar calendarByInitial(Calendar selected, std::uint8_t c);
void selectByInitial(const SessionState& s, Console& c, Calendar& selected, std::uint8_t ch);

// Tab (9) or Shift-Tab (15) on the selected calendar: steps its variant and
// redraws its line in place.
void changeVariant(SessionState& s, Console& c, Calendar selected, std::uint8_t key);

}  // namespace vesk
