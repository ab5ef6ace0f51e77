// Each arithmetic calendar's pair of conversions, reached only through the
// dispatch of engine/calendar.h. The Gregorian, Julian and Islamic pairs are
// the inline ones of include/vesk/fast.h. Stateless: the variant (1-based, valid) comes
// in, the status goes out. Date to day writes result only on Valid (the day
// before the range checks, saturated to 32 bits); day to date writes the
// date only on Valid.
#pragma once

#include <cstdint>

#include "engine/types.h"

namespace vesk {

#define VESK_CALENDAR_PAIR(name, Name)                                                            \
    ConversionStatus name##DateToDay(int variant, std::int32_t d, std::int32_t m, std::int32_t y, \
                                     JulianDay& result);                                          \
    ConversionStatus dayTo##Name##Date(int variant, JulianDay day, CalendarDate& date)

VESK_CALENDAR_PAIR(egyptian, Egyptian);
VESK_CALENDAR_PAIR(byzantine, Byzantine);
VESK_CALENDAR_PAIR(coptic, Coptic);
VESK_CALENDAR_PAIR(persian, Persian);

#undef VESK_CALENDAR_PAIR

ConversionStatus hebrewDateToDay(int variant, std::int32_t d, std::int32_t m, std::int32_t y,
                                 JulianDay& result);
// Also gives the year's length (353..355, 383..385) on Valid.
ConversionStatus dayToHebrewDate(int variant, JulianDay day, CalendarDate& date,
                                 std::int16_t& yearLength);

// The month lengths of the arithmetic calendars (and Maliki's months) in a
// variant; other calendars give 0. Their leap rules: engine/arithmetic_dispatch.h.
std::int16_t arithmeticMonthLength(CalendarKind kind, int variant, std::int16_t month, bool leap);

}  // namespace vesk
