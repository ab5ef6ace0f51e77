// A day as a region wrote it and back: one table look-up on top of the
// library's Julian or Gregorian conversion, with Sweden's reckoning of 1700
// to 1712 and the legal years that began on 25 March.
#include <algorithm>

#include "engine/western/region_table.h"
#include "vesk/fast.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {

namespace western {

namespace {

constexpr bool inSwedishStyle(std::int64_t key) {
    return key >= dateKey(SwedishFirstDate) && key <= dateKey(SwedishLastDate);
}

// The date's fit in its month passed; only the range may refuse its day.
constexpr bool fits(Status s) {
    return s == Status::valid || s == Status::too_early || s == Status::too_late;
}

// Inlined into the public call, which is the one that has to be fast.
[[gnu::always_inline]] inline DayResult toDay(const Region& r, Date date) {
    // Past 31 no month has the day, and the key would not order the date.
    if (date.day < 1 || date.month < 1 || date.month > 12) return DayResult{};
    if (date.day > 31) return DayResult{Status::day_beyond_month, 0};
    const std::int64_t key = dateKey(date);
    if (key <= r.lastJulianKey) {
        if (r.swedish && date == SwedishLeftOut) return DayResult{Status::not_leap_year, 0};
        if (r.swedish && date == SwedishLastDate) return DayResult{Status::valid, SwedishLastDay};
        DayResult out = fast::julian_to_day(1, date);
        // Sweden's dates ran one day ahead of the Julian ones.
        if (out.ok() && r.swedish && inSwedishStyle(key)) out.day -= 1;
        return out;
    }
    if (key < r.firstGregorianKey) {
        // Between the two: a Julian date the region left out, unless the
        // Julian calendar has no such date either.
        const DayResult julian = fast::julian_to_day(1, date);
        return DayResult{fits(julian.status) ? Status::skipped_day : julian.status, 0};
    }
    return fast::gregorian_to_day(date);
}

}  // namespace

DayResult regionToDay(const Region& r, Date date) noexcept {
    return toDay(r, date);
}

bool regionHadDate(const Region& r, Date date) noexcept {
    return fits(regionToDay(r, date).status);
}

Style styleOfDate(const Region& r, Date date) noexcept {
    // A day or month outside its bounds sorts as the nearest that exists.
    date.day = std::clamp(date.day, 1, 31);
    date.month = std::clamp(date.month, 1, 12);
    const std::int64_t key = dateKey(date);
    if (key > r.lastJulianKey) return Style::gregorian;
    return r.swedish && inSwedishStyle(key) ? Style::swedish : Style::julian;
}

bool regionLeapYear(const Region& r, std::int32_t year) noexcept {
    return regionHadDate(r, Date{29, 2, year});
}

int regionMonthDays(const Region& r, std::int32_t month, std::int32_t year) noexcept {
    if (month < 1 || month > 12) return 0;
    int count = 0;
    for (int d = 1; d <= 31; ++d)
        if (regionHadDate(r, Date{d, month, year})) ++count;
    return count;
}

int regionLastDayOfMonth(const Region& r, std::int32_t month, std::int32_t year) noexcept {
    if (month < 1 || month > 12) return 0;
    for (int d = 31; d > 28; --d) {
        const Status s = regionToDay(r, Date{d, month, year}).status;
        if (fits(s) || s == Status::skipped_day) return d;
    }
    return 28;
}

}  // namespace western

WesternDateResult western_to_date(int region, Day day) noexcept {
    WesternDateResult out;
    const western::Region* r = western::findRegion(region);
    if (r == nullptr || day < first_day || day > last_day) return out;
    WesternDate& w = out.value;
    if (day >= r->firstGregorianDay) {
        w.date = fast::gregorian_to_date(day).date;
        w.style = Style::gregorian;
    } else if (r->swedish && day >= western::SwedishFirstDay && day <= western::SwedishLastDay) {
        w.date = day == western::SwedishLastDay ? western::SwedishLastDate
                                                : fast::julian_to_date(1, day + 1).date;
        w.style = Style::swedish;
    } else {
        w.date = fast::julian_to_date(1, day).date;
        w.style = Style::julian;
    }
    w.historical_year = western::historicalYear(*r, w.date);
    out.status = Status::valid;
    return out;
}

DayResult western_to_day(int region, Date date, YearCount count) noexcept {
    const western::Region* r = western::findRegion(region);
    if (r == nullptr || (count != YearCount::january && count != YearCount::historical) ||
        date.day < 1 || date.month < 1 || date.month > 12)
        return DayResult{};
    if (count == YearCount::historical && r->legal.fromLadyDay &&
        western::beforeLadyDay(date.month, date.day)) {
        // The last legal year began on 25 March and has no such date.
        if (date.year == r->legal.lastYear) return DayResult{};
        if (date.year < r->legal.lastYear) date.year += 1;
    }
    return western::toDay(*r, date);
}

bool western_year_is_ambiguous(int region, Date date) noexcept {
    const western::Region* r = western::findRegion(region);
    return r != nullptr && r->legal.fromLadyDay && date.year <= r->legal.lastYear &&
           date.day >= 1 && date.day <= 31 && date.month >= 1 &&
           western::beforeLadyDay(date.month, date.day);
}

}  // namespace v1
}  // namespace vesk
