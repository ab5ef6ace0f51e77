// The session records tests and benchmarks start from: the one factory.
#pragma once

#include <cstdint>
#include <ostream>

#include "session/adapter.h"
#include "session/session_state.h"

namespace vesk {
// A status in a test's failure message: its number.
inline std::ostream& operator<<(std::ostream& out, Status s) {
    return out << static_cast<int>(s);
}
}  // namespace vesk

namespace vesk::testing {

// The engine started (every variant 1, month numbers on, the other toggles
// off), with one calendar's variant chosen.
inline SessionState engineSession(Calendar kind = Calendar::gregorian, int variant = 1) {
    SessionState s{};
    initCalendarEngine(s);
    if (indexOf(kind) < calendar_count) s.variantOf[kind] = static_cast<std::uint8_t>(variant);
    return s;
}

// The same with the first yuan, as the wording of the screens expects.
inline SessionState freshSession() {
    SessionState s = engineSession();
    s.yuan = 1;
    return s;
}

}  // namespace vesk::testing
