// The calendars of the library only (french .. iso_week): each calendar's
// pair of conversions and its year lengths, for the public calls of
// engine/public_api.cpp. The variant is valid for its calendar.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vesk/types.h"

namespace vesk {
inline namespace v1 {
namespace calendars {

DateResult frenchToDate(int variant, Day day);
DayResult frenchToDay(int variant, Date date);
int frenchYearLength(int variant, std::int64_t year);

DateResult solarHijriToDate(int variant, Day day);
DayResult solarHijriToDay(int variant, Date date);
int solarHijriYearLength(int variant, std::int64_t year);

DateResult ethiopianToDate(int variant, Day day);
DayResult ethiopianToDay(int variant, Date date);
int ethiopianYearLength(int variant, std::int64_t year);

DateResult armenianToDate(Day day);
DayResult armenianToDay(Date date);

DateResult mayanToDate(int variant, Day day);
DayResult mayanToDay(int variant, Date date);

DateResult indianToDate(Day day);
DayResult indianToDay(Date date);
int indianYearLength(std::int64_t year);

DateResult bahaiToDate(int variant, Day day);
DayResult bahaiToDay(int variant, Date date);
int bahaiYearLength(int variant, std::int64_t year);

DateResult isoWeekToDate(Day day);
DayResult isoWeekToDay(Date date);
int isoWeekYearLength(std::int64_t year);

// The generic calls over the calendars above (v valid, one of them).
DateResult toDate(Variant v, Day day);
DayResult toDay(Variant v, Date date);
// Days of the year; 0 where the year is outside an equinox table.
int yearLength(Variant v, std::int32_t year);
bool leapYear(Variant v, std::int32_t year);
// Days of month position `month` in a common or leap year (0 outside
// 1..month_positions), and in a given year (0 where it cannot be told).
int monthLength(Variant v, int month, bool leap);
int monthLengthInYear(Variant v, int month, std::int32_t year);
JumpResult jumpOnce(Variant v, Day from, Date date, Unit unit, int sign);
// The sentence of a refusal, UTF-8; empty for a status without one.
std::string refusalSentence(Variant v, Status s, Date date);
std::string_view monthName(Variant v, int month);

}  // namespace calendars
}  // namespace v1
}  // namespace vesk
