// The Maliki calendar: years begin at a mean or true vernal equinox. The
// conversions read the generated tables of year bases (astro/maliki_table.h).
// Pure functions of a variant (1..4) and a day or a date, with the checks and
// statuses of the public to_date / to_day.
#pragma once

#include <cstdint>

#include "astro/maliki_reference.h"
#include "astro/modern_equinox.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {

// Days first_day..last_day, else not_representable. facts.leap: the year
// has the sixth extra day.
DateResult malikiToDate(int variant, Day day);
// Checks in order: the date's shape (not_representable), a year outside the
// astronomical years (too_early, too_late), the year's own checks
// (not_leap_year, day_beyond_month), then the range of the day.
DayResult malikiToDay(int variant, Date date);
// The year has the sixth extra day; false for years outside the tables.
bool malikiLeapYear(int variant, std::int32_t year);
// For years from -50000 to 50001, from the tables. Beyond them a build with
// the extended real computes the base; one without estimates it from the
// variant's mean year.
Day malikiYearBase(int variant, std::int32_t year);
Day modernYearBase(std::int32_t year);

}  // namespace v1
}  // namespace vesk
