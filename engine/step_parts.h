// The steps by days and by years that every calendar takes alike, given the
// calendar's own conversions; the month step is each calendar's own.
#ifndef VESK_ENGINE_STEP_PARTS_H
#define VESK_ENGINE_STEP_PARTS_H

#include <cstdint>

#include "engine/engine_internal.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {

template <class ToDate>
JumpResult stepByDays(Variant v, Day from, Date date, std::int64_t days, ToDate toDate) {
    JumpResult r{Status::not_representable, from, date};
    const Day target = saturateDay(std::int64_t{from} + days);
    const DateResult at = toDate(v, target);
    r.status = at.status;
    if (at.ok()) {
        r.day = target;
        r.date = at.date;
    }
    return r;
}

// The same day and month in another year.
template <class ToDay>
JumpResult stepByYears(Variant v, Day from, Date date, std::int64_t years, ToDay toDay) {
    JumpResult r{Status::not_representable, from, date};
    const std::int64_t target = std::int64_t{date.year} + years;
    if (target < INT32_MIN || target > INT32_MAX) {
        r.status = target < 0 ? Status::too_early : Status::too_late;  // beyond 32 bits
        return r;
    }
    const Date moved{date.day, date.month, static_cast<std::int32_t>(target)};
    const DayResult at = toDay(v, moved);
    r.status = at.status;
    if (at.ok()) {
        r.day = at.day;
        r.date = moved;
    }
    return r;
}

}  // namespace v1
}  // namespace vesk

#endif
