#include "engine/uighur_cycle.h"

#include "engine/engine_internal.h"

namespace vesk {
inline namespace v1 {

UighurCycle uighurCycle(Day day, std::int32_t year) {
    const long long y = static_cast<long long>(year) + 6120;
    UighurCycle c;
    c.cycleYear = adjustedMod(y, 60);
    // ((year + 6119) div 60) mod 3 + 1: the 60-year block of the plain count,
    // whose start lies cycleYear - 1 years back.
    c.yuan = adjustedMod((y - c.cycleYear) / 60 + 1, 3);
    c.dayCycle = adjustedMod(static_cast<long long>(day) + 50, 60);
    c.dayStem = adjustedMod(c.dayCycle, 10);
    c.dayBranch = adjustedMod(c.dayCycle, 12);
    c.animal = adjustedMod(y, 12);
    c.yearStem = adjustedMod(y, 10);
    c.yearBranch = adjustedMod(y, 12);
    return c;
}

}  // namespace v1
}  // namespace vesk
