// The Uighur lunisolar calendar. The conversions read the generated tables
// of years (astro/uighur_table.h); astro/uighur_reference.h computes them.
// Pure functions of a variant (1 al-Tusi, 2 al-Kashi) and a day or a date,
// with the checks and statuses of the public to_date / to_day.
#pragma once

#include <cstdint>

#include "astro/extended_real.h"
#include "astro/uighur_year.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {

// Year is the plain count (year 1 begins on day 2182764). Days
// first_day..last_day, else not_representable; facts.leap (the year has a
// leap month) and facts.uighur_month_length (29 or 30).
DateResult uighurToDate(int variant, Day day);
// Checks in order: the date's shape (not_representable), a year outside the
// astronomical years (too_early, too_late), the year's own checks
// (month_absent, month_of_29_days, day_beyond_month), then the range.
DayResult uighurToDay(int variant, Date date);
// The year has a leap month; false outside the astronomical years.
bool uighurLeapYear(int variant, std::int32_t year);

// What loadUighurYear is given: a day to find the year of, or a plain year.
enum class UighurLoad : std::uint8_t { ForDay, ForYear };

// Builds the whole year (months, starts, leap month) for a day from 0 or for
// a plain year from -100000 to 100000, in a variant. A build with the extended real computes every
// field; one without fills the whole-number fields from the tables, the
// reals left 0, and for a year beyond the tables only absoluteYear
// (monthsInYear 0).
void loadUighurYear(int variant, UighurYear& u, UighurLoad by, std::int32_t value);

#if VESK_EXTENDED_REAL
// Sets leapMonthIndex of a built year.
void placeLeapMonth(UighurYear& u);
#endif

}  // namespace v1
}  // namespace vesk
