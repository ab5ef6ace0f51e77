// The Armenian church calendar: a year of 365 days from 11 July 552
// (Julian), twelve months of 30 days and the five days of Aweleacʻ.
#include "engine/calendars/calendars.h"
#include "engine/calendars/year_shape.h"

namespace vesk {
inline namespace v1 {
namespace calendars {

namespace {

constexpr Day Epoch = detail::epoch_of(Calendar::armenian, 1);

struct Armenian {
    Layout layout = Layout::thirties;
    bool leaps = false;
    constexpr YearStart start(std::int64_t year) const {
        return YearStart{Status::valid, Epoch + 1 + 365 * (year - 1)};
    }
    constexpr std::int64_t estimate(std::int64_t day) const {
        return floorDiv(day - Epoch - 1, 365) + 1;
    }
};

}  // namespace

DateResult armenianToDate(Day day) {
    return dateOfDay(Armenian{}, day);
}

DayResult armenianToDay(Date date) {
    return dayOfDate(Armenian{}, date, 13);
}

}  // namespace calendars
}  // namespace v1
}  // namespace vesk
