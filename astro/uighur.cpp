// Placeholder until the astronomical calendars land.
#include "astro/uighur.h"

namespace vesk {

void uighurDateToDay(SessionState& s, JulianDay&, std::int32_t, std::int32_t, std::int32_t) {
    s.status = NotRepresentable;
}
void dayToUighurDate(SessionState& s, JulianDay, std::int32_t&, std::int32_t&, std::int32_t&) {
    s.status = NotRepresentable;
}

}  // namespace vesk
