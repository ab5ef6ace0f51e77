// Unit jumps named by the result screen's keys ('D' forward, Alt-D's scan
// code 32 back, ...), as the tests' tables write them.
#pragma once

#include <cstdint>

#include "result/result_commands.h"
#include "session/adapter.h"

namespace vesk::testing {

// A code that no key binds is no step (NotRepresentable).
inline void jumpByKey(SessionState& s, Calendar kind, std::uint8_t code, Day& day, std::int32_t& d,
                      std::int32_t& m, std::int32_t& y) {
    const UnitJumpKey* k = unitJumpOf(code);
    if (k == nullptr) {
        s.status = Status::not_representable;
        return;
    }
    jumpByUnit(s, kind, k->unit, k->sign, day, d, m, y);
}

}  // namespace vesk::testing
