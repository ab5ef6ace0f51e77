// A session with every variant 1 and the toggles as a test sets them.
#pragma once

#include "engine/session_state.h"

namespace vesk::testing {

inline SessionState freshSession() {
    SessionState s{};
    for (auto& v : s.variantOf)
        v = 1;
    s.showMonthNumbers = true;
    s.yuan = 1;
    return s;
}

}  // namespace vesk::testing
