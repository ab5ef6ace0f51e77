// The typed number of days of the F3 jump.
#pragma once

#include <cstdint>

#include "console/console.h"

namespace vesk {

// Reads a signed number at the cursor, echoing it in the colours in force;
// a digit that would take it outside lower..upper beeps and is not taken.
// Returns the number on Enter, lower - 1 on Esc. Needs lower <= 0 <= upper.
std::int32_t promptDayCount(Console& c, std::int32_t lower, std::int32_t upper);

}  // namespace vesk
