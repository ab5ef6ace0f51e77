// The Uighur lunisolar calendar: conversions over one computed year.
#pragma once

#include <cstdint>

#include "engine/types.h"
#include "shell/session_state.h"

namespace vesk {

// Year is the plain count (year 1 begins on day 2182764). Sets status 0, 1,
// 5, 9 or -1, uighurLeapFlag, and on 1 uighurMonthLength.
void uighurDateToDay(SessionState& s, JulianDay& result, std::int32_t d, std::int32_t m,
                     std::int32_t y);
// Sets status 0 or -1 and, for days 0..9999999, uighurLeapFlag.
void dayToUighurDate(SessionState& s, JulianDay day, std::int32_t& d, std::int32_t& m,
                     std::int32_t& y);

}  // namespace vesk
