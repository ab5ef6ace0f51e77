// One step by calendar units in the calendars of the library only. A month
// step keeps the day of the month: it passes over a month that the year
// lacks (ISO week 53) and a month of extra days too short for the day (the
// sansculottides, Pagume, Aweleacʻ, Ayyam-i-Ha), and is refused where an
// ordinary month lacks the day, as the other calendars refuse it.
#include "engine/calendars/calendars.h"
#include "engine/calendars/year_shape.h"
#include "engine/step_parts.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {
namespace calendars {

namespace {

// The month of extra days of a calendar's year, 0 for none.
int extraDaysPosition(Calendar c) {
    switch (c) {
        case Calendar::french:
        case Calendar::ethiopian:
        case Calendar::armenian:
            return 13;
        case Calendar::bahai:
            return 19;
        default:
            return 0;
    }
}

void monthStep(Variant v, int sign, JumpResult& r) {
    const int positions = month_positions(v.calendar);
    Date target = r.date;
    // A year has at most one month to pass over, so three moves suffice.
    for (int i = 0; i < 3; ++i) {
        target.month += sign;
        if (target.month > positions) {
            target.month = 1;
            ++target.year;
        } else if (target.month < 1) {
            target.month = positions;
            --target.year;
        }
        const DayResult at = toDay(v, target);
        if (at.ok()) {
            r.status = Status::valid;
            r.day = at.day;
            r.date = target;
            return;
        }
        const bool passOver =
            at.status == Status::month_absent ||
            ((at.status == Status::day_beyond_month || at.status == Status::not_leap_year) &&
             target.month == extraDaysPosition(v.calendar));
        if (!passOver) {
            r.status = at.status == Status::too_early || at.status == Status::too_late ? at.status
                       : sign > 0 ? Status::not_representable
                                  : Status::no_such_day_earlier;
            return;
        }
    }
    r.status = Status::not_representable;
}

}  // namespace

JumpResult jumpOnce(Variant v, Day from, Date date, Unit unit, int sign) {
    JumpResult r{Status::not_representable, from, date};
    switch (unit) {
        case Unit::day:
        case Unit::week:
            return stepByDays(v, from, date, sign * (unit == Unit::day ? 1 : 7), toDate);
        case Unit::month:
            monthStep(v, sign, r);
            if (!r.ok()) {
                r.day = from;
                r.date = date;
            }
            return r;
        default: {
            const std::int64_t years = unit == Unit::year ? 1 : unit == Unit::ten_years ? 10 : 100;
            return stepByYears(v, from, date, sign * years, toDay);
        }
    }
}

}  // namespace calendars
}  // namespace v1
}  // namespace vesk
