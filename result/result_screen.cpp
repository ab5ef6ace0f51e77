#include "result/result_screen.h"

#include <cstdint>

#include "console/keys.h"
#include "result/result_commands.h"
#include "result/result_layout.h"
#include "result/variant_chooser.h"

namespace vesk {

namespace {

struct CommandKey {
    std::uint8_t scan;
    Next (*run)(ResultScreen&);
};

// The special keys (character 0) and their commands; other scan codes do nothing.
constexpr CommandKey CommandKeys[] = {
    {KeyF1.scan, newCalendar},
    {KeyF2.scan, newDate},
    {KeyF3.scan, jumpByDays},
    {KeyF4.scan, saveDate},
    {KeyF5.scan, jumpBackToSaved},
    {KeyF6.scan, resetTotalJump},
    {KeyF7.scan, jumpToEpoch},
    {KeyF8.scan, changeCurrentCalendar},
    {KeyF9.scan, showSpecials},
    {KeyF10.scan, quit},
    {KeyUp.scan, selectionUp},
    {KeyDown.scan, selectionDown},
    {KeyShiftF1.scan, toggleMonthNumbers},
    {KeyShiftF2.scan, toggleAstronomicalCount},
    {KeyShiftF3.scan, toggleNegativeYears},
    {KeyShiftF7.scan, jumpToNewYear},
};

Next commandKey(ResultScreen& r, std::uint8_t scan) {
    for (const CommandKey& k : CommandKeys)
        if (k.scan == scan) return k.run(r);
    return Next::KeepReading;
}

// One key, examined in this order; the first rule that takes it decides.
Next handleKey(ResultScreen& r, KeyPress key) {
    std::uint8_t ch = upperCase(key.character);
    if (r.menuRowsOverwritten) {
        restoreMenuRows(r.s, r.c);
        r.menuRowsOverwritten = false;
    }
    if (r.s.history.depth != 0 && key.scan != KeyF5.scan) r.s.history.depth = 0;
    if (key == KeyShiftTab) ch = 15;

    if (isUnitJumpKey(ch, key.scan)) return unitJump(r, ch != 0 ? ch : key.scan);
    if (ch == 27) {
        r.s.screen = static_cast<ScreenState>(-r.s.screen);
        return Next::Return;
    }
    if (ch == 0) return commandKey(r, key.scan);
    if (ch == 9 || ch == 15) {
        changeVariant(r.s, r.c, r.selected, ch);
        return Next::KeepReading;
    }
    selectByInitial(r.s, r.c, r.selected, ch);
    return Next::KeepReading;
}

}  // namespace

void runResultScreen(SessionState& s, Console& c) {
    c.HideCursor();
    drawResultScreen(s, c);
    ResultScreen r{s, c, s.currentCalendar};
    highlightSelection(s, c, r.selected);
    while (handleKey(r, c.ReadKeyCode()) == Next::KeepReading) {
    }
}

}  // namespace vesk
