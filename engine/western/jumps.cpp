// Steps by calendar units in a region: days and weeks move the day; months
// and years keep the day of the month and follow the region's own calendar,
// so that a step onto a day the region skipped is refused.
#include <cstdint>

#include "engine/western/region_table.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {

namespace {

using western::Region;

// One step; on success day and date hold the new day, else they are left as
// they were.
Status dayStep(int region, std::int64_t amount, Day& day, Date& date) {
    const std::int64_t target = std::int64_t{day} + amount;
    if (target < first_day || target > last_day) return Status::not_representable;
    const WesternDateResult r = western_to_date(region, static_cast<Day>(target));
    if (!r.ok()) return r.status;
    day = static_cast<Day>(target);
    date = r.value.date;
    return Status::valid;
}

// As the Julian and Gregorian calendars do: a month without the day, or one
// beyond the range, refuses a step forward as not_representable and a step
// back as no_such_day_earlier; a day the region skipped is named as such.
Status monthStep(const Region& r, int region, int sign, Day& day, Date& date) {
    const WesternDateResult here = western_to_date(region, day);
    if (!here.ok()) return sign > 0 ? Status::not_representable : Status::no_such_day_earlier;
    Date target{date.day, here.value.date.month + sign, here.value.date.year};
    if (target.month > 12) {
        target.month = 1;
        ++target.year;
    } else if (target.month < 1) {
        target.month = 12;
        --target.year;
    }
    const DayResult to = western::regionToDay(r, target);
    if (to.status == Status::skipped_day) return to.status;
    if (!to.ok()) return sign > 0 ? Status::not_representable : Status::no_such_day_earlier;
    day = to.day;
    date = target;
    return Status::valid;
}

Status yearStep(int region, std::int64_t years, Day& day, Date& date) {
    const std::int64_t y = std::int64_t{date.year} + years;
    if (y < INT32_MIN || y > INT32_MAX) return y < 0 ? Status::too_early : Status::too_late;
    const Date target{date.day, date.month, static_cast<std::int32_t>(y)};
    const DayResult r = western_to_day(region, target, YearCount::january);
    if (!r.ok()) return r.status;
    day = r.day;
    date = target;
    return Status::valid;
}

}  // namespace

JumpResult western_jump(int region, Day from, Date date, Unit unit, std::int32_t count) noexcept {
    JumpResult out;
    out.day = from;
    out.date = date;
    const Region* r = western::findRegion(region);
    if (r == nullptr || static_cast<unsigned>(unit) > static_cast<unsigned>(Unit::century) ||
        count < -jump_count_limit || count > jump_count_limit)
        return out;
    if (!western_to_date(region, from).ok()) return out;
    if (count == 0) {
        // No step to check them: the day and date given must hold.
        const DayResult at = western_to_day(region, date, YearCount::january);
        out.status = at.ok() && at.day == from ? Status::valid : Status::not_representable;
        return out;
    }
    const int sign = count < 0 ? -1 : 1;
    out.status = Status::valid;
    for (std::int32_t i = 0; i != count; i += sign) {
        Status s = Status::valid;
        switch (unit) {
            case Unit::day:
                s = dayStep(region, sign, out.day, out.date);
                break;
            case Unit::week:
                s = dayStep(region, 7 * sign, out.day, out.date);
                break;
            case Unit::month:
                s = monthStep(*r, region, sign, out.day, out.date);
                break;
            case Unit::year:
                s = yearStep(region, sign, out.day, out.date);
                break;
            case Unit::ten_years:
                s = yearStep(region, 10 * sign, out.day, out.date);
                break;
            case Unit::century:
                s = yearStep(region, 100 * sign, out.day, out.date);
                break;
        }
        if (s != Status::valid) {
            out.status = s;
            break;
        }
    }
    return out;
}

}  // namespace v1
}  // namespace vesk
