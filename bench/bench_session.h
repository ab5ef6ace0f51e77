// A started session with one calendar's variant chosen, for the benchmarks.
#pragma once

#include <cstdint>

#include "engine/calendar.h"
#include "engine/session_state.h"

namespace vesk {

inline SessionState benchSession(CalendarKind kind, int variant) {
    SessionState s{};
    initCalendarEngine(s);
    s.variantOf[kind] = static_cast<std::uint8_t>(variant);
    return s;
}

}  // namespace vesk
