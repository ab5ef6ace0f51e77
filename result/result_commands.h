// The commands of the result screen, one procedure each. Each tells the key
// loop whether the screen returns (to be run afresh, or for another screen)
// or goes on reading keys.
#pragma once

#include <cstdint>

#include "engine/types.h"
#include "console/console.h"
#include "engine/session_state.h"

namespace vesk {

// What lives only while the result screen is entered once.
struct ResultScreen {
    SessionState& s;
    Console& c;
    CalendarKind selected;
    bool menuRowsOverwritten = false;
};

enum class Next { KeepReading, Return };

bool isUnitJumpKey(std::uint8_t character, std::uint8_t scan);
Next unitJump(ResultScreen& r, std::uint8_t code);

Next newCalendar(ResultScreen& r);
Next newDate(ResultScreen& r);
Next jumpByDays(ResultScreen& r);
Next saveDate(ResultScreen& r);
Next jumpBackToSaved(ResultScreen& r);
Next resetTotalJump(ResultScreen& r);
Next jumpToEpoch(ResultScreen& r);
Next changeCurrentCalendar(ResultScreen& r);
Next showSpecials(ResultScreen& r);
Next quit(ResultScreen& r);
Next selectionUp(ResultScreen& r);
Next selectionDown(ResultScreen& r);
Next toggleMonthNumbers(ResultScreen& r);
Next toggleAstronomicalCount(ResultScreen& r);
Next toggleNegativeYears(ResultScreen& r);
Next jumpToNewYear(ResultScreen& r);

}  // namespace vesk
