// The Indian national calendar: the Saka era, years from 22 March (21 March
// in a Gregorian leap year, when Chaitra has 31 days), Saka year + 78 being
// the Gregorian year it opens in.
#include "engine/calendars/calendars.h"
#include "engine/calendars/year_shape.h"

namespace vesk {
inline namespace v1 {
namespace calendars {

namespace {

constexpr Day Epoch = detail::epoch_of(Calendar::indian_national, 1);

struct Saka {
    Layout layout = Layout::indian;
    bool leaps = true;
    constexpr YearStart start(std::int64_t year) const {
        const std::int64_t g = year + 78;
        return YearStart{Status::valid, gregorianDay(g, 3, gregorianLeap(g) ? 21 : 22)};
    }
    constexpr std::int64_t estimate(std::int64_t day) const {
        return floorDiv(400 * (day - Epoch - 1), 146097) + 1;
    }
};
static_assert(Saka{}.start(1).day == Epoch + 1);

}  // namespace

DateResult indianToDate(Day day) {
    return dateOfDay(Saka{}, day);
}

DayResult indianToDay(Date date) {
    return dayOfDate(Saka{}, date, 12);
}

int indianYearLength(std::int64_t year) {
    return yearLengthOf(Saka{}, year);
}

}  // namespace calendars
}  // namespace v1
}  // namespace vesk
