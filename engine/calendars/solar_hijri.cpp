// The Solar Hijri calendar of Iran and Afghanistan: six months of 31 days,
// five of 30 and the last of 29 or 30, from 19 March 622 (Julian). Its years
// open on the day whose noon at 52.5 degrees east follows the vernal equinox
// (the equinox table), or by the 33-year or the 2820-year cycle.
#include "astro/equinox_years.h"
#include "engine/calendars/calendars.h"
#include "engine/calendars/year_shape.h"

namespace vesk {
inline namespace v1 {
namespace calendars {

namespace {

constexpr Day Epoch = detail::epoch_of(Calendar::solar_hijri, 3);
constexpr Day Epoch33 = detail::epoch_of(Calendar::solar_hijri, 2);

// Eight leap years in 33: those with (25 year + 11) mod 33 below 8.
struct Cycle33 {
    Layout layout = Layout::solar_hijri;
    bool leaps = true;
    constexpr YearStart start(std::int64_t year) const {
        return YearStart{Status::valid,
                         Epoch33 + 1 + 365 * (year - 1) + floorDiv(8 * year + 21, 33)};
    }
    constexpr std::int64_t estimate(std::int64_t day) const {
        return floorDiv(33 * (day - Epoch33 - 1) + 3, 12053) + 1;
    }
};

// 683 leap years in 2820, counted from year 475 (Birashk's cycle).
struct Cycle2820 {
    Layout layout = Layout::solar_hijri;
    bool leaps = true;
    constexpr YearStart start(std::int64_t year) const {
        const std::int64_t y = year - 474;
        const std::int64_t inCycle = floorMod(y, 2820) + 474;
        return YearStart{Status::valid, Epoch + 1 + 1029983 * floorDiv(y, 2820) +
                                            365 * (inCycle - 1) + floorDiv(31 * inCycle - 5, 128)};
    }
    constexpr std::int64_t estimate(std::int64_t day) const {
        return floorDiv(2820 * (day - Epoch - 1), 1029983) + 1;
    }
};

struct Astronomical {
    Layout layout = Layout::solar_hijri;
    bool leaps = true;
    YearStart start(std::int64_t year) const {
        const astro::YearSpan span = astro::solarHijriAstronomicalYears();
        // The table gives the new year after its last year too.
        if (year < span.first_year || year > std::int64_t{span.last_year} + 1)
            return YearStart{year < span.first_year ? Status::too_early : Status::too_late, 0};
        return tableStart(astro::solarHijriAstronomicalNewYear(static_cast<std::int32_t>(year)),
                          year < span.first_year);
    }
    constexpr std::int64_t estimate(std::int64_t day) const { return Cycle33{}.estimate(day); }
};

}  // namespace

DateResult solarHijriToDate(int variant, Day day) {
    switch (variant) {
        case 1:
            return dateOfDay(Astronomical{}, day);
        case 2:
            return dateOfDay(Cycle33{}, day);
        default:
            return dateOfDay(Cycle2820{}, day);
    }
}

DayResult solarHijriToDay(int variant, Date date) {
    switch (variant) {
        case 1:
            return dayOfDate(Astronomical{}, date, 12);
        case 2:
            return dayOfDate(Cycle33{}, date, 12);
        default:
            return dayOfDate(Cycle2820{}, date, 12);
    }
}

int solarHijriYearLength(int variant, std::int64_t year) {
    switch (variant) {
        case 1:
            return yearLengthOf(Astronomical{}, year);
        case 2:
            return yearLengthOf(Cycle33{}, year);
        default:
            return yearLengthOf(Cycle2820{}, year);
    }
}

}  // namespace calendars
}  // namespace v1
}  // namespace vesk
