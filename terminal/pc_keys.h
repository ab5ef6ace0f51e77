// PC keyboard pairs of the keys a terminal names that console/keys.h leaves
// out: the editing keys, and the function keys with their modifiers.
#pragma once

#include <cstdint>

#include "console/keys.h"

namespace vesk {

constexpr KeyPress KeyHome{0, 71};
constexpr KeyPress KeyEnd{0, 79};
constexpr KeyPress KeyInsert{0, 82};
constexpr KeyPress KeyDelete{0, 83};
constexpr KeyPress KeyPageUp{0, 73};
constexpr KeyPress KeyPageDown{0, 81};
constexpr KeyPress KeyPad5{0, 76};

// Modifier bits of a function key.
constexpr int ModShift = 1;
constexpr int ModAlt = 2;
constexpr int ModCtrl = 4;

// F1..F10 with no modifier, Shift, Ctrl or Alt (in that order of
// precedence); F11 and F12, with any modifiers, stand in for Shift-F1 and
// Shift-F2. Nothing ({0, 0}) for other numbers.
KeyPress functionKey(int n, int modifiers);

// The same key pressed with Alt: the Alt codes of F1..F10, nothing for
// other keys (an Alt-arrow means nothing to the screens).
KeyPress withAlt(KeyPress key);

}  // namespace vesk
