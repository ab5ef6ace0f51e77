// The engine behind the public interface: what vesk/vesk.h's functions are
// made of, as pure functions of a variant and a day or a date.
#pragma once

#include <cstdint>

#include "engine/types.h"
#include "vesk/detail/calendar_table.h"

namespace vesk {
inline namespace v1 {

// Days of month position month of an arithmetic calendar (and Maliki, whose
// months are the same), in a common (leap false) or leap year; 0 for a
// position outside 1..month_positions and for the other calendars. Hebrew:
// the regular year (Marheshwan 29, Kislew 30).
int tableMonthLength(const detail::VariantRow& row, int month, bool leap);

// The day before 1 Tishri of year (year >= 1; earlier years give the
// proleptic extension), saturating beyond 32 bits.
Day hebrewNewYear(std::int32_t year);
// Days of Hebrew month position month in a year of yearLength days.
std::int16_t hebrewMonthLength(std::int16_t month, std::int16_t yearLength, bool leap);

// One step (sign +1 or -1) by unit from day `from`, whose date in v is
// date; v valid and not western. On failure the day and date are those
// given.
JumpResult jumpOnce(Variant v, Day from, Date date, Unit unit, int sign);

}  // namespace v1
}  // namespace vesk
