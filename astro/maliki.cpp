// Placeholder until the astronomical calendars land.
#include "astro/maliki.h"

namespace vesk {

void malikiDateToDay(SessionState& s, JulianDay&, std::int32_t, std::int32_t, std::int32_t) {
    s.status = NotRepresentable;
}
void dayToMalikiDate(SessionState& s, JulianDay, std::int32_t&, std::int32_t&, std::int32_t&) {
    s.status = NotRepresentable;
}
bool isMalikiLeapYear(const SessionState&, std::int32_t) { return false; }
JulianDay malikiYearBase(int, std::int32_t) { return 0; }
JulianDay modernYearBase(std::int32_t) { return 0; }

}  // namespace vesk
