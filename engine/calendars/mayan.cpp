// The Mayan long count: kins, uinals of 20 kins, tuns of 18 uinals, katuns
// of 20 tuns and baktuns of 20 katuns from the day 13.0.0.0.0 that each
// correlation names. A date's year is the count of tuns (negative before
// the epoch), its month the uinal and its day the kin, both from 1.
#include "engine/calendars/calendars.h"
#include "engine/calendars/year_shape.h"

namespace vesk {
inline namespace v1 {
namespace calendars {

namespace {

struct LongCount {
    Day epoch;
    Layout layout = Layout::mayan;
    bool leaps = false;
    constexpr YearStart start(std::int64_t tun) const {
        return YearStart{Status::valid, epoch + 1 + 360 * tun};
    }
    constexpr std::int64_t estimate(std::int64_t day) const {
        return floorDiv(day - epoch - 1, 360);
    }
};

constexpr LongCount correlationOf(int variant) {
    return LongCount{detail::epoch_of(Calendar::mayan, variant)};
}

}  // namespace

DateResult mayanToDate(int variant, Day day) {
    return dateOfDay(correlationOf(variant), day);
}

DayResult mayanToDay(int variant, Date date) {
    return dayOfDate(correlationOf(variant), date, 18);
}

}  // namespace calendars
}  // namespace v1
}  // namespace vesk
