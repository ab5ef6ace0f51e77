#include <string>

#include "present/line_text.h"

namespace vesk {

namespace {

// The place of n in a cycle of length k, from 1.
int placeIn(int n, int k) {
    const int r = (n - 1) % k;
    return (r < 0 ? r + k : r) + 1;
}

std::string stemBranch(int place) {
    std::string text(StemNames[placeIn(place, 10)]);
    text += "-";
    text += BranchNames[placeIn(place, 12)];
    return text;
}

}  // namespace

std::string uighurDayCyclePart(int dayCycle) {
    std::string text = "Day ";
    text += std::to_string(placeIn(dayCycle, 60));
    text += " (";
    text += stemBranch(dayCycle);
    text += "), ";
    return text;
}

std::string uighurYearCyclePart(int cycleYear) {
    std::string text = "Year of the ";
    text += AnimalNames[placeIn(cycleYear, 12)];
    text += " (";
    text += stemBranch(cycleYear);
    text += ")";
    return text;
}

}  // namespace vesk
