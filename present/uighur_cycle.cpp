#include "engine/calendar.h"
#include "present/wording.h"

namespace vesk {

namespace {

// ((a - 1) mod n) + 1. Every real input is positive (days are never
// negative, the Uighur year of a day is above -6120); the floor keeps any
// other input inside the name tables all the same.
int cyclePlace(long long a, int n) {
    long long r = (a - 1) % n;
    if (r < 0) r += n;
    return static_cast<int>(r) + 1;
}

}  // namespace

UighurCycle uighurCycle(JulianDay day, std::int32_t year) {
    const long long y = static_cast<long long>(year) + 6120;
    UighurCycle c;
    c.cycleYear = cyclePlace(y, 60);
    // ((year + 6119) div 60) mod 3 + 1: the 60-year block of the plain count,
    // whose start lies cycleYear - 1 years back.
    c.yuan = cyclePlace((y - c.cycleYear) / 60 + 1, 3);
    c.dayCycle = cyclePlace(static_cast<long long>(day) + 50, 60);
    c.dayStem = cyclePlace(c.dayCycle, 10);
    c.dayBranch = cyclePlace(c.dayCycle, 12);
    c.animal = cyclePlace(y, 12);
    c.yearStem = cyclePlace(y, 10);
    c.yearBranch = cyclePlace(y, 12);
    return c;
}

bool leapMarkFor(const SessionState& s, CalendarKind kind, std::int32_t year) {
    if (kind >= DayNumber) return false;
    return isLeapYear(s, kind, year) || (kind == Uighur && s.uighurLeapFlag) ||
           (kind == Maliki && s.variantOf[Maliki] == 4 && s.malikiLeapFlag);
}

}  // namespace vesk
