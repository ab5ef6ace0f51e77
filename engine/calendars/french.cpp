// The French Republican calendar: twelve months of 30 days and the
// complementary days from 22 September 1792. Its years open at the true
// autumnal equinox at Paris (the decree of 1793, from the equinox table) or
// by Romme's arithmetic rule.
#include "astro/equinox_years.h"
#include "engine/calendars/calendars.h"
#include "engine/calendars/year_shape.h"

namespace vesk {
inline namespace v1 {
namespace calendars {

namespace {

constexpr Day Epoch = detail::epoch_of(Calendar::french, 2);

// Leap in years divisible by 4 except 100, 200 and 300 of each 400 and 4000.
struct Romme {
    Layout layout = Layout::thirties;
    bool leaps = true;
    constexpr YearStart start(std::int64_t year) const {
        const std::int64_t a = year - 1;
        return YearStart{Status::valid, Epoch + 1 + 365 * a + floorDiv(a, 4) - floorDiv(a, 100) +
                                            floorDiv(a, 400) - floorDiv(a, 4000)};
    }
    constexpr std::int64_t estimate(std::int64_t day) const {
        return floorDiv(4000 * (day - Epoch - 1), 1460969) + 1;
    }
};

// The new years of the equinox table; Romme's years are within one of them.
struct Equinox {
    Layout layout = Layout::thirties;
    bool leaps = true;
    YearStart start(std::int64_t year) const {
        const astro::YearSpan span = astro::frenchEquinoxYears();
        // The table gives the new year after its last year too.
        if (year < span.first_year || year > std::int64_t{span.last_year} + 1)
            return YearStart{year < span.first_year ? Status::too_early : Status::too_late, 0};
        return tableStart(astro::frenchEquinoxNewYear(static_cast<std::int32_t>(year)),
                          year < span.first_year);
    }
    constexpr std::int64_t estimate(std::int64_t day) const { return Romme{}.estimate(day); }
};

}  // namespace

DateResult frenchToDate(int variant, Day day) {
    return variant == 1 ? dateOfDay(Equinox{}, day) : dateOfDay(Romme{}, day);
}

DayResult frenchToDay(int variant, Date date) {
    return variant == 1 ? dayOfDate(Equinox{}, date, 13) : dayOfDate(Romme{}, date, 13);
}

int frenchYearLength(int variant, std::int64_t year) {
    return variant == 1 ? yearLengthOf(Equinox{}, year) : yearLengthOf(Romme{}, year);
}

}  // namespace calendars
}  // namespace v1
}  // namespace vesk
