// Texts of the engine that the screens and the public interface share, in
// code page 437: the Uighur cycles of a day and a year, and the sentence
// that explains a refused date.
#pragma once

#include <cstdint>
#include <string>

#include "engine/types.h"

namespace vesk {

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

// The sentence for status after a refused date of kind (variant) with month
// position month: one row, or two for NotLeapYear and MonthAbsent. Both empty
// for a status without a sentence. monthDays is the length to quote: the
// month's in a common year (Ve-Adar: in a leap year; Uighur: the year's own).
struct RefusalText {
    std::string firstRow;
    std::string secondRow;
};
RefusalText refusalText(Calendar kind, int variant, Status status, int month, int monthDays);

}  // namespace vesk
