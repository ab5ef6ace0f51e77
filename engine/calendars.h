// Each calendar's pair of conversions, reached only through the dispatch of
// engine/calendar.h. Date to day writes result only on success; day to date
// writes the date only on success.
#pragma once

#include <cstdint>

#include "engine/types.h"
#include "engine/session_state.h"

namespace vesk {

#define VESK_CALENDAR_PAIR(name, Name)                                                       \
    void name##DateToDay(SessionState& s, JulianDay& result, std::int32_t d, std::int32_t m, \
                         std::int32_t y);                                                    \
    void dayTo##Name##Date(SessionState& s, JulianDay day, std::int32_t& d, std::int32_t& m, \
                           std::int32_t& y)

VESK_CALENDAR_PAIR(gregorian, Gregorian);
VESK_CALENDAR_PAIR(julian, Julian);
VESK_CALENDAR_PAIR(hebrew, Hebrew);
VESK_CALENDAR_PAIR(egyptian, Egyptian);
VESK_CALENDAR_PAIR(byzantine, Byzantine);
VESK_CALENDAR_PAIR(coptic, Coptic);
VESK_CALENDAR_PAIR(islamic, Islamic);
VESK_CALENDAR_PAIR(persian, Persian);

#undef VESK_CALENDAR_PAIR

}  // namespace vesk
