// The painters of the result screen: each draws one region from the state,
// in an order that lets a later region overwrite an earlier one.
#pragma once

#include "result/result_commands.h"

namespace vesk {

// Draws what a command left to be drawn (Screen aside: the screen returns).
void paint(ResultScreen& r, Redraw what);

}  // namespace vesk
