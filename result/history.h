// The ring of saved days behind F4, F5 and F6 of the result screen.
#pragma once

#include <optional>

#include "session/session_state.h"

namespace vesk {

// Makes day the newest saved day; a day held already moves to the newest
// place instead of being held twice. Days outside the valid range are not
// saved, so a saved day never reads as an empty slot.
void saveDay(HistoryRing& h, Day day);

// The next day of the walk back, newest first, or EmptySlot; after the
// oldest saved day the walk starts again at the newest.
Day stepBack(HistoryRing& h);

// The saved day F5 goes to from currentDay, skipping currentDay itself;
// nothing when there is none.
std::optional<Day> jumpBack(HistoryRing& h, Day currentDay);

}  // namespace vesk
