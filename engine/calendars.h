// The arithmetic calendars' conversions are the public ones: inline in
// include/vesk/fast.h, the Hebrew pair in engine/hebrew.cpp. What is left
// here serves the screens' month steps.
#pragma once

#include <cstdint>

#include "engine/types.h"

namespace vesk {

// The month lengths of the arithmetic calendars (and Maliki's months) in a
// variant; other calendars give 0. Their leap rules: engine/arithmetic_dispatch.h.
std::int16_t arithmeticMonthLength(CalendarKind kind, int variant, std::int16_t month, bool leap);

}  // namespace vesk
