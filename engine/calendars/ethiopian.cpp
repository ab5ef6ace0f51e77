// The Ethiopian calendar: twelve months of 30 days and Pagume of 5 or 6,
// the leap year before the Julian one as in the Coptic calendar. Amete
// Mihret counts from 29 August 8 (Julian), Amete Alem 5500 years earlier.
#include "engine/calendars/calendars.h"
#include "engine/calendars/year_shape.h"

namespace vesk {
inline namespace v1 {
namespace calendars {

namespace {

struct Ethiopian {
    Day epoch;
    Layout layout = Layout::thirties;
    bool leaps = true;
    // Years 3, 7, 11 ... are leap: floor(year / 4) of them before a year.
    constexpr YearStart start(std::int64_t year) const {
        return YearStart{Status::valid, epoch + 1 + 365 * (year - 1) + floorDiv(year, 4)};
    }
    constexpr std::int64_t estimate(std::int64_t day) const {
        return floorDiv(4 * (day - epoch - 1) + 1463, 1461);
    }
};

constexpr Ethiopian eraOf(int variant) {
    return Ethiopian{detail::epoch_of(Calendar::ethiopian, variant)};
}
// Amete Alem is Amete Mihret 5500 years earlier, a whole number of cycles.
static_assert(detail::epoch_of(Calendar::ethiopian, 1) - detail::epoch_of(Calendar::ethiopian, 2) ==
              5500 * 365 + 5500 / 4);

}  // namespace

DateResult ethiopianToDate(int variant, Day day) {
    return dateOfDay(eraOf(variant), day);
}

DayResult ethiopianToDay(int variant, Date date) {
    return dayOfDate(eraOf(variant), date, 13);
}

int ethiopianYearLength(int variant, std::int64_t year) {
    return yearLengthOf(eraOf(variant), year);
}

}  // namespace calendars
}  // namespace v1
}  // namespace vesk
