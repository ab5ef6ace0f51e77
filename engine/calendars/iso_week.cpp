// The ISO 8601 week date: years of 52 or 53 weeks from the Monday of the
// week that holds 4 January (Gregorian), days numbered from Monday.
#include "engine/calendars/calendars.h"
#include "engine/calendars/year_shape.h"

namespace vesk {
inline namespace v1 {
namespace calendars {

namespace {

struct IsoWeek {
    Layout layout = Layout::iso_week;
    bool leaps = true;
    constexpr YearStart start(std::int64_t year) const {
        const std::int64_t fourth = gregorianDay(year, 1, 4);
        return YearStart{Status::valid, fourth - floorMod(fourth, 7)};  // day 0 is a Monday
    }
    constexpr std::int64_t estimate(std::int64_t day) const {
        return floorDiv(400 * (day - 1721426), 146097) + 1;
    }
};
static_assert(IsoWeek{}.start(1).day == detail::epoch_of(Calendar::iso_week, 1) + 1);

}  // namespace

DateResult isoWeekToDate(Day day) {
    return dateOfDay(IsoWeek{}, day);
}

DayResult isoWeekToDay(Date date) {
    return dayOfDate(IsoWeek{}, date, 53);
}

int isoWeekYearLength(std::int64_t year) {
    return yearLengthOf(IsoWeek{}, year);
}

}  // namespace calendars
}  // namespace v1
}  // namespace vesk
