#include "present/wording.h"
#include "session/adapter.h"

namespace vesk {

bool leapMarkFor(const SessionState& s, Calendar kind, std::int32_t year) {
    if (kind >= Calendar::day_number) return false;
    return isLeapYear(s, kind, year) || (kind == Calendar::uighur && s.uighurLeapFlag) ||
           (kind == Calendar::maliki && s.variantOf[Calendar::maliki] == 4 && s.malikiLeapFlag);
}

}  // namespace vesk
