// The selected calendar of the result screen: its highlight with the variant
// hint and the total-jump note, and the search by initial letter.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "engine/types.h"
#include "session/session_state.h"

namespace vesk {

void highlightSelection(const SessionState& s, Console& c, Calendar selected);
void clearSelection(Console& c, Calendar selected);

// The next calendar after selected whose name begins with c (upper case);
// selected itself when none does.
Calendar calendarByInitial(Calendar selected, std::uint8_t c);

// The total-jump note at the end of row 24, cleared and drawn afresh.
void redrawTotalJumpNote(const SessionState& s, Console& c);

}  // namespace vesk
