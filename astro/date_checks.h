// The checks a date of an astronomical calendar passes before its year is
// looked at, and the range verdict on the day it gives: the same for the
// tabled conversions and the extended-real ones.
#pragma once

#include <cstdint>

#include "vesk/detail/calendar_table.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {
namespace astro {

// The date's shape (not_representable), then a year outside the calendar's
// years (too_early, too_late). Years beyond them lie wholly before first_day
// or after last_day, so the solar and lunar theories never see years where
// their series, counts and searches were not made to run.
constexpr Status dateShapeStatus(Calendar c, Date date) {
    const detail::CalendarRow& row = detail::calendar_rows[static_cast<int>(c)];
    if (date.day < 1 || date.month < 1 || date.month > row.month_positions)
        return Status::not_representable;
    if (date.year < row.first_year) return Status::too_early;
    if (date.year > row.last_year) return Status::too_late;
    return Status::valid;
}

constexpr DayResult dayInRange(std::int64_t day) {
    DayResult r;
    r.status = day < first_day  ? Status::too_early
               : day > last_day ? Status::too_late
                                : Status::valid;
    if (r.ok()) r.day = static_cast<Day>(day);
    return r;
}

constexpr DayResult refused(Status s) {
    DayResult r;
    r.status = s;
    return r;
}

}  // namespace astro
}  // namespace v1
}  // namespace vesk
