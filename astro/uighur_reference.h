// The Uighur conversions computed in extended reals: the reference the
// tables are generated from and checked against, and the source of the years
// beyond them.
#pragma once

#include "astro/extended_real.h"

#if VESK_EXTENDED_REAL

#include <cstdint>

#include "vesk/types.h"

namespace vesk {
inline namespace v1 {

// The conversions as they were before the tables, with the same checks,
// statuses and facts as uighurToDay and uighurToDate.
DayResult referenceUighurToDay(int variant, Date date);
DateResult referenceUighurToDate(int variant, Day day);

}  // namespace v1
}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
