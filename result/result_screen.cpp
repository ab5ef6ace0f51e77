#include <cstdint>

#include "result/result_commands.h"
#include "result/result_layout.h"
#include "result/variant_chooser.h"
#include "shell/screens.h"

namespace vesk {

namespace {

constexpr std::uint8_t ShiftTabScan = 15;
constexpr std::uint8_t F5Scan = 63;

struct CommandKey {
    std::uint8_t scan;
    Next (*run)(ResultScreen&);
};

// The special keys (character 0) and their commands; other scan codes do nothing.
constexpr CommandKey CommandKeys[] = {
    {59, newCalendar},              // F1
    {60, newDate},                  // F2
    {61, jumpByDays},               // F3
    {62, saveDate},                 // F4
    {63, jumpBackToSaved},          // F5
    {64, resetTotalJump},           // F6
    {65, jumpToEpoch},              // F7
    {66, changeCurrentCalendar},    // F8
    {67, showSpecials},             // F9
    {68, quit},                     // F10
    {72, selectionUp},              // Up
    {80, selectionDown},            // Down
    {84, toggleMonthNumbers},       // Shift-F1
    {85, toggleAstronomicalCount},  // Shift-F2
    {86, toggleNegativeYears},      // Shift-F3
    {90, jumpToNewYear},            // Shift-F7
};

std::uint8_t upperCase(std::uint8_t c) {
    return (c >= 'a' && c <= 'z') ? static_cast<std::uint8_t>(c - 'a' + 'A') : c;
}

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
    if (r.s.history.depth != 0 && key.scan != F5Scan) r.s.history.depth = 0;
    if (ch == 0 && key.scan == ShiftTabScan) ch = 15;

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
