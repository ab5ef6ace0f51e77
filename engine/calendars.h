// Each calendar's pair of conversions, reached only through the dispatch of
// engine/calendar.h. Date to day writes result only on success; day to date
// writes the date only on success.
#pragma once

#include <cstdint>

#include "engine/types.h"
#include "shell/session_state.h"

namespace vesk {

#define VESK_CALENDAR_PAIR(Name)                                                         \
    void Name##DateToDay(SessionState& s, JulianDay& result, std::int32_t d, std::int32_t m, \
                         std::int32_t y);                                                \
    void dayTo##Name##Date(SessionState& s, JulianDay day, std::int32_t& d, std::int32_t& m, \
                           std::int32_t& y)

VESK_CALENDAR_PAIR(gregorian);
VESK_CALENDAR_PAIR(julian);
VESK_CALENDAR_PAIR(hebrew);
VESK_CALENDAR_PAIR(egyptian);
VESK_CALENDAR_PAIR(byzantine);
VESK_CALENDAR_PAIR(coptic);
VESK_CALENDAR_PAIR(islamic);
VESK_CALENDAR_PAIR(persian);

#undef VESK_CALENDAR_PAIR

}  // namespace vesk
