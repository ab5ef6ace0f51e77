// The Uighur conversions computed in extended reals: the reference the
// tables are generated from and checked against, and the source of the years
// beyond them.
#pragma once

#include "astro/extended_real.h"

#if VESK_EXTENDED_REAL

#include <cstdint>

#include "engine/session_state.h"
#include "engine/types.h"

namespace vesk {

// The conversions as they were before the tables, with the same statuses and
// side effects as uighurDateToDay and dayToUighurDate.
void referenceUighurDateToDay(SessionState& s, JulianDay& result, std::int32_t d, std::int32_t m,
                              std::int32_t y);
void referenceDayToUighurDate(SessionState& s, JulianDay day, std::int32_t& d, std::int32_t& m,
                              std::int32_t& y);

}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
