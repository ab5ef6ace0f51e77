#include "result/result_keys.h"

#include "console/keys.h"

namespace vesk {

namespace {

// Letters step forward, Alt with the same letter back. The rows are tried
// in order and the first that binds the key takes it.
constexpr ResultKey ResultKeys[] = {
    {typedKey('D'), nullptr, Unit::day, 1},
    {KeyAltD, nullptr, Unit::day, -1},
    {typedKey('W'), nullptr, Unit::week, 1},
    {KeyAltW, nullptr, Unit::week, -1},
    {typedKey('M'), nullptr, Unit::month, 1},
    {KeyAltM, nullptr, Unit::month, -1},
    {typedKey('Y'), nullptr, Unit::year, 1},
    {KeyAltY, nullptr, Unit::year, -1},
    {typedKey('T'), nullptr, Unit::ten_years, 1},
    {KeyAltT, nullptr, Unit::ten_years, -1},
    {typedKey('C'), nullptr, Unit::century, 1},
    {KeyAltC, nullptr, Unit::century, -1},
    {KeyEsc, back},
    {KeyF1, newCalendar},
    {KeyF2, newDate},
    {KeyF3, jumpByDays},
    {KeyF4, saveDate},
    {KeyF5, jumpBackToSaved},
    {KeyF6, resetTotalJump},
    {KeyF7, jumpToEpoch},
    {KeyF8, changeCurrentCalendar},
    {KeyF9, showSpecials},
    {KeyF10, quit},
    {KeyUp, selectionUp},
    {KeyDown, selectionDown},
    {KeyShiftF1, toggleMonthNumbers},
    {KeyShiftF2, toggleAstronomicalCount},
    {KeyShiftF3, toggleNegativeYears},
    {KeyShiftF7, jumpToNewYear},
    {KeyTab, nextVariant},
    {KeyShiftTab, previousVariant},
    {KeyCtrlO, previousVariant},  // character 15, as Shift-Tab has always read
};

// A typed character on the key of a unit jump's letter, the letter itself
// aside (Ctrl-D, say).
bool onJumpLetterKey(KeyPress key) {
    if (key.character == 0) return false;
    for (const ResultKey& k : ResultKeys)
        if (k.run == nullptr && k.key.character == 0 && k.key.scan == key.scan) return true;
    return false;
}

}  // namespace

std::span<const ResultKey> resultKeys() {
    return ResultKeys;
}

const ResultKey* resultKeyOf(KeyPress key) {
    for (const ResultKey& k : ResultKeys)
        if (isBoundKey(k.key, key)) return &k;
    return nullptr;
}

Redraw runResultKey(ResultScreen& r, KeyPress key) {
    const ResultKey* k = resultKeyOf(key);
    if (k == nullptr) {
        // Other special keys do nothing; typed characters search the names.
        if (key.character == 0) return Redraw::Nothing;
        if (onJumpLetterKey(key)) return refusedStep(r);
        return selectByInitial(r, upperCase(key.character));
    }
    return k->run != nullptr ? k->run(r) : unitJump(r, k->unit, k->sign);
}

}  // namespace vesk
