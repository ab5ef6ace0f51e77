// The commands of the result screen, one procedure each. Each tells the key
// loop whether the screen returns (to be run afresh, or for another screen)
// or goes on reading keys.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "engine/types.h"
#include "session/adapter.h"
#include "session/session_state.h"

namespace vesk {

// What lives only while the result screen is entered once.
struct ResultScreen {
    SessionState& s;
    Console& c;
    Calendar selected;
    bool menuRowsOverwritten = false;
};

enum class Next { KeepReading, Return };

// The unit jumps' keys: an upper-case letter steps forward, the Alt scan code
// of the same letter back. The only place that knows which key jumps how.
struct UnitJumpKey {
    std::uint8_t code;  // the letter, or the Alt scan code
    bool letter;        // code is a character, not a scan code
    Unit unit;
    int sign;
};
extern const UnitJumpKey UnitJumpKeys[12];
// The binding of code (a letter or a scan code); nullptr for none.
const UnitJumpKey* unitJumpOf(std::uint8_t code);

// The key is a unit jump's: its character, or its scan code.
bool isUnitJumpKey(std::uint8_t character, std::uint8_t scan);
// A code that is no binding's is a refused step: it beeps.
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
