#include "engine/calendar.h"
#include "present/wording.h"

namespace vesk {

bool leapMarkFor(const SessionState& s, CalendarKind kind, std::int32_t year) {
    if (kind >= DayNumber) return false;
    return isLeapYear(s, kind, year) || (kind == Uighur && s.uighurLeapFlag) ||
           (kind == Maliki && s.variantOf[Maliki] == 4 && s.malikiLeapFlag);
}

}  // namespace vesk
