// One step by calendar units: days, weeks, months, years, ten years,
// centuries (a yuan of 60 years in the Uighur calendar).
#include "engine/engine.h"
#include "engine/engine_internal.h"
#include "engine/step_parts.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {

namespace {

// Calendars whose year holds a short month of extra days between 30-day months.
bool hasExtraDaysMonth(const detail::VariantRow& row) {
    return row.extra_days != 0;
}

// Month search forward or back through a window of candidate days: the first
// whose date has the saved day of the month wins.
bool searchSameDay(Variant v, std::int64_t first, int count, int sign, std::int32_t savedD,
                   JumpResult& r) {
    for (int i = 0; i < count; ++i) {
        const Day candidate = saturateDay(first + sign * i);
        const DateResult c = to_date(v, candidate);
        if (c.ok() && c.date.day == savedD) {
            r.day = candidate;
            r.date = c.date;
            return true;
        }
    }
    return false;
}

// Month step of a calendar with dates; on failure r holds the day and date
// it was given.
void monthStep(Variant v, const detail::VariantRow& row, int sign, JumpResult& r) {
    const Day savedDay = r.day;
    const std::int32_t savedD = r.date.day, savedM = r.date.month;
    if (hasExtraDaysMonth(row)) {
        if (sign > 0) {
            const bool inShortMonth = tableMonthLength(row, savedM, false) == 5;
            const bool found = inShortMonth
                                   ? searchSameDay(v, std::int64_t{savedDay} + 5, 2, 1, savedD, r)
                                   : searchSameDay(v, std::int64_t{savedDay} + 30, 7, 1, savedD, r);
            r.status = found ? Status::valid : Status::not_representable;
            return;
        }
        // The last day of the previous month gives that month's length.
        const DateResult last = to_date(v, saturateDay(std::int64_t{savedDay} - savedD));
        if (!last.ok()) {
            r.status = last.status;
            return;
        }
        const std::int64_t length = last.date.day;
        const std::int64_t target =
            length >= savedD ? savedDay - length : savedDay - length - 30;  // skip a short month
        const DateResult at = to_date(v, saturateDay(target));
        r.status = at.status;
        if (!at.ok()) return;
        r.day = static_cast<Day>(target);
        r.date = at.date;
        return;
    }
    // Months of 28 to 31 days (Julian-year months) or of 29 and 30 (lunar).
    const bool julianMonths = v.calendar == Calendar::gregorian || v.calendar == Calendar::julian ||
                              v.calendar == Calendar::byzantine;
    const int shortest = julianMonths ? 28 : 29;
    const int count = julianMonths ? 4 : 2;
    const bool found =
        searchSameDay(v, std::int64_t{savedDay} + sign * shortest, count, sign, savedD, r);
    r.status = found      ? Status::valid
               : sign > 0 ? Status::not_representable
                          : Status::no_such_day_earlier;
}

// Day Number steps: 1, 10, 100, 1000, 10000, 100000 days.
void dayNumberStep(Unit unit, int sign, JumpResult& r) {
    static constexpr std::int32_t Amount[] = {1, 10, 100, 1000, 10000, 100000};
    const std::int64_t target = std::int64_t{r.day} + sign * Amount[static_cast<int>(unit)];
    if (inDayRange(target)) {
        r.status = Status::valid;
        r.day = static_cast<Day>(target);
        return;
    }
    r.status = unit == Unit::month && sign > 0 ? Status::too_late : Status::not_representable;
}

}  // namespace

// A unit outside the enumeration or a sign other than +-1 is no step: it
// fails with not_representable.
JumpResult jumpOnce(Variant v, Day from, Date date, Unit unit, int sign) {
    JumpResult r{Status::not_representable, from, date};
    const detail::VariantRow* row = detail::variant_row(v);
    if (row == nullptr || static_cast<unsigned>(unit) > static_cast<unsigned>(Unit::century) ||
        (sign != 1 && sign != -1))
        return r;
    if (v.calendar == Calendar::day_number) {
        dayNumberStep(unit, sign, r);
        return r;
    }
    switch (unit) {
        case Unit::day:
        case Unit::week:
            return stepByDays(v, from, date, sign * (unit == Unit::day ? 1 : 7), to_date);
        case Unit::month:
            monthStep(v, *row, sign, r);
            if (!r.ok()) {
                r.day = from;
                r.date = date;
            }
            return r;
        default: {
            const std::int64_t years = unit == Unit::year               ? 1
                                       : unit == Unit::ten_years        ? 10
                                       : v.calendar == Calendar::uighur ? 60
                                                                        : 100;
            return stepByYears(v, from, date, sign * years, to_day);
        }
    }
}

}  // namespace v1
}  // namespace vesk
