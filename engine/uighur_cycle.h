// The Uighur places of a day and a year in the sixty-day and sixty-year
// cycles: shared by the public interface and the screens.
#pragma once

#include <cstdint>

#include "engine/types.h"

namespace vesk {
inline namespace v1 {

// The Uighur places of a day and of a year (the plain count) in the sixty-day
// and sixty-year cycles, with the yuan and the indices of the cycle names.
struct UighurCycle {
    int cycleYear = 1;  // 1..60
    int yuan = 1;       // 1..3, YuanNames
    int dayCycle = 1;   // 1..60
    int dayStem = 1;    // 1..10, StemNames
    int dayBranch = 1;  // 1..12, BranchNames
    int animal = 1;     // 1..12, AnimalNames
    int yearStem = 1;
    int yearBranch = 1;
};
UighurCycle uighurCycle(Day day, std::int32_t year);

}  // namespace v1
}  // namespace vesk
