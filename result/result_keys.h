// The keys of the result screen: one table, the only place that knows which
// key does what.
#pragma once

#include <span>

#include "console/terminal.h"
#include "engine/types.h"
#include "result/result_commands.h"

namespace vesk {

// A key and its command; a key without a command is a unit jump, sign units
// of unit.
struct ResultKey {
    KeyPress key;
    Redraw (*run)(ResultScreen&) = nullptr;
    Unit unit = Unit::day;
    int sign = 0;
};

std::span<const ResultKey> resultKeys();

// The binding of a key press; nullptr for none.
const ResultKey* resultKeyOf(KeyPress key);

// What the key does on the result screen: its binding's command or jump; a
// key that no row binds selects by initial letter.
Redraw runResultKey(ResultScreen& r, KeyPress key);

}  // namespace vesk
