// Unit jumps named by the result screen's keys ('D' forward, Alt-D's scan
// code 32 back, ...), as the tests' tables write them.
#pragma once

#include <cstdint>

#include "engine/calendar.h"
#include "result/result_commands.h"

namespace vesk::testing {

// A code that no key binds is no step (NotRepresentable).
inline void jumpByKey(SessionState& s, CalendarKind kind, std::uint8_t code, JulianDay& day,
                      std::int32_t& d, std::int32_t& m, std::int32_t& y) {
    const UnitJumpKey* k = unitJumpOf(code);
    jumpByUnit(s, kind, k != nullptr ? k->unit : JumpUnit::None, k != nullptr ? k->sign : 0, day,
               d, m, y);
}

}  // namespace vesk::testing
