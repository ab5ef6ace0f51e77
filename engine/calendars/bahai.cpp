// The Bahai (Badi') calendar: nineteen months of nineteen days from Naw-Ruz,
// with Ayyam-i-Ha before the last month taking the days the year leaves.
// Naw-Ruz falls on 21 March Gregorian by the western rule; by the Tehran
// rule on the day of the vernal equinox at Tehran before sunset (the
// equinox table); as observed, by the first until 171 BE and by the second
// from 172 BE.
#include "astro/equinox_years.h"
#include "engine/calendars/calendars.h"
#include "engine/calendars/year_shape.h"

namespace vesk {
inline namespace v1 {
namespace calendars {

namespace {

constexpr Day Epoch = detail::epoch_of(Calendar::bahai, 2);
// The first year of the Tehran rule in the calendar as observed.
constexpr std::int64_t FirstTehranYear = 172;

struct Western {
    Layout layout = Layout::bahai;
    bool leaps = true;
    constexpr YearStart start(std::int64_t year) const {
        return YearStart{Status::valid, gregorianDay(year + 1843, 3, 21)};
    }
    constexpr std::int64_t estimate(std::int64_t day) const {
        return floorDiv(400 * (day - Epoch - 1), 146097) + 1;
    }
};
static_assert(Western{}.start(1).day == Epoch + 1);

struct Tehran {
    Layout layout = Layout::bahai;
    bool leaps = true;
    YearStart start(std::int64_t year) const {
        const astro::YearSpan span = astro::bahaiTehranYears();
        // The table gives the new year after its last year too.
        if (year < span.first_year || year > std::int64_t{span.last_year} + 1)
            return YearStart{year < span.first_year ? Status::too_early : Status::too_late, 0};
        return tableStart(astro::bahaiTehranNewYear(static_cast<std::int32_t>(year)),
                          year < span.first_year);
    }
    constexpr std::int64_t estimate(std::int64_t day) const { return Western{}.estimate(day); }
};

// Naw-Ruz 172 was 21 March 2015 by both rules, so year 171 ends as the
// western rule has it whether or not the table serves 172.
struct Observed {
    Layout layout = Layout::bahai;
    bool leaps = true;
    YearStart start(std::int64_t year) const {
        return year <= FirstTehranYear ? Western{}.start(year) : Tehran{}.start(year);
    }
    constexpr std::int64_t estimate(std::int64_t day) const { return Western{}.estimate(day); }
};

}  // namespace

DateResult bahaiToDate(int variant, Day day) {
    switch (variant) {
        case 1:
            return dateOfDay(Observed{}, day);
        case 2:
            return dateOfDay(Western{}, day);
        default:
            return dateOfDay(Tehran{}, day);
    }
}

DayResult bahaiToDay(int variant, Date date) {
    switch (variant) {
        case 1:
            return dayOfDate(Observed{}, date, 20);
        case 2:
            return dayOfDate(Western{}, date, 20);
        default:
            return dayOfDate(Tehran{}, date, 20);
    }
}

int bahaiYearLength(int variant, std::int64_t year) {
    switch (variant) {
        case 1:
            return yearLengthOf(Observed{}, year);
        case 2:
            return yearLengthOf(Western{}, year);
        default:
            return yearLengthOf(Tehran{}, year);
    }
}

}  // namespace calendars
}  // namespace v1
}  // namespace vesk
