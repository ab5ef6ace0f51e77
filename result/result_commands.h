// The commands of the result screen, one procedure each. A command changes
// the state and returns what must be redrawn; the painters draw it.
#pragma once

#include <cstdint>

#include "console/console.h"
#include "engine/types.h"
#include "session/adapter.h"
#include "session/session_state.h"

namespace vesk {

// What rows 24 and 25 show; anything but the key hints lasts until the next key.
enum class MenuRows { Keys, DateSaved, CalendarChanged, Specials };

// What lives only while the result screen is entered once.
struct ResultScreen {
    SessionState& s;
    Console& c;
    Calendar selected;
    Calendar highlighted;  // where the highlight stands on the screen
    Date selectedDate{};   // the selected calendar's date, for its line
    MenuRows menu = MenuRows::Keys;
};

// What a command leaves to be drawn, as bits. Screen returns from the screen,
// which then runs afresh (or s.screen names another); Refused beeps.
enum class Redraw : std::uint8_t {
    Nothing = 0,
    Refused = 1 << 0,
    DateLine = 1 << 1,       // the selected calendar's line, from selectedDate
    Selection = 1 << 2,      // the highlight, moved from highlighted to selected
    MenuRows = 1 << 3,       // rows 24 and 25 as menu says
    UnitRow = 1 << 4,        // the unit jumps' hints of the current calendar
    TotalJumpNote = 1 << 5,  // the note at the end of row 24
    Screen = 1 << 6,
};

constexpr Redraw operator|(Redraw a, Redraw b) {
    return static_cast<Redraw>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool has(Redraw set, Redraw part) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(part)) != 0;
}

// A step of sign units in the current calendar; silent while the date is
// invalid, refused where the engine refuses it.
Redraw unitJump(ResultScreen& r, Unit unit, int sign);
// Another character on a unit jump's letter key (Ctrl-D, say): a step that
// names no unit, refused like one.
Redraw refusedStep(ResultScreen& r);
// The next calendar whose name begins with ch (upper case), if any.
Redraw selectByInitial(ResultScreen& r, std::uint8_t ch);

Redraw newCalendar(ResultScreen& r);
Redraw newDate(ResultScreen& r);
Redraw jumpByDays(ResultScreen& r);
Redraw saveDate(ResultScreen& r);
Redraw jumpBackToSaved(ResultScreen& r);
Redraw resetTotalJump(ResultScreen& r);
Redraw jumpToEpoch(ResultScreen& r);
Redraw changeCurrentCalendar(ResultScreen& r);
Redraw showSpecials(ResultScreen& r);
Redraw quit(ResultScreen& r);
Redraw back(ResultScreen& r);
Redraw selectionUp(ResultScreen& r);
Redraw selectionDown(ResultScreen& r);
Redraw nextVariant(ResultScreen& r);
Redraw previousVariant(ResultScreen& r);
Redraw toggleMonthNumbers(ResultScreen& r);
Redraw toggleAstronomicalCount(ResultScreen& r);
Redraw toggleNegativeYears(ResultScreen& r);
Redraw jumpToNewYear(ResultScreen& r);

}  // namespace vesk
