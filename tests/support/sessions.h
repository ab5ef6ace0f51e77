// The session records tests and benchmarks start from: the one factory.
#pragma once

#include <cstdint>

#include "engine/calendar.h"
#include "engine/session_state.h"

namespace vesk::testing {

// The engine started (every variant 1, month numbers on, the other toggles
// off), with one calendar's variant chosen.
inline SessionState engineSession(CalendarKind kind = Gregorian, int variant = 1) {
    SessionState s{};
    initCalendarEngine(s);
    if (kind < CalendarCount) s.variantOf[kind] = static_cast<std::uint8_t>(variant);
    return s;
}

// The same with the first yuan, as the wording of the screens expects.
inline SessionState freshSession() {
    SessionState s = engineSession();
    s.yuan = 1;
    return s;
}

}  // namespace vesk::testing
