// Unit jumps named by the result screen's keys ('D' forward, Alt-D's scan
// code 32 back, ...), as the tests' tables write them.
#pragma once

#include <cstdint>

#include "result/result_keys.h"
#include "session/adapter.h"

namespace vesk::testing {

// The unit jump whose key is code: its letter, or its scan code; nullptr for
// a code that no jump's key has.
inline const ResultKey* jumpKeyOf(std::uint8_t code) {
    for (const ResultKey& k : resultKeys()) {
        if (k.run != nullptr) continue;
        if (k.key.character != 0 ? k.key.character == code : k.key.scan == code) return &k;
    }
    return nullptr;
}

// A code that no key binds is no step (NotRepresentable).
inline void jumpByKey(SessionState& s, Calendar kind, std::uint8_t code, Day& day, std::int32_t& d,
                      std::int32_t& m, std::int32_t& y) {
    const ResultKey* k = jumpKeyOf(code);
    if (k == nullptr) {
        s.status = Status::not_representable;
        return;
    }
    jumpByUnit(s, kind, k->unit, k->sign, day, d, m, y);
}

}  // namespace vesk::testing
