// Calendar and month names as users type them: any letter case, a unique
// prefix is enough, marks on letters optional.
#pragma once

#include <string>
#include <string_view>

#include "engine/types.h"
#include "engine/session_state.h"

namespace vesk::convert {

struct NameMatch {
    int value = -1;     // the calendar kind, or the engine's month position
    std::string error;  // why nothing matched, when value is -1
};

// A calendar as the screens spell it; "jd" is the Day Number calendar.
NameMatch findCalendar(std::string_view text);
// A month of kind by name, under the kind's current variant in s.
NameMatch findMonth(const SessionState& s, CalendarKind kind, std::string_view text);

}  // namespace vesk::convert
