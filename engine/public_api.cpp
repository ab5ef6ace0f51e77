// The public conversions: the table's rows and their pairs of conversions.
#include <new>

#include "astro/maliki.h"
#include "astro/uighur.h"
#include "engine/calendars/calendars.h"
#include "engine/cp437.h"
#include "engine/engine.h"
#include "engine/engine_internal.h"
#include "engine/refusal_text.h"
#include "engine/uighur_cycle.h"
#include "engine/western/region_table.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {

namespace {

constexpr bool isWestern(Variant v) {
    return v.calendar == Calendar::western;
}

// The region of a valid western variant.
const western::Region& regionOf(Variant v) {
    return *western::findRegion(v.number);
}

}  // namespace

bool is_valid(Variant v) noexcept {
    if (isWestern(v)) return v.number >= 1 && v.number <= western_region_count();
    return detail::variant_row(v) != nullptr;
}

int variant_count(Calendar c) noexcept {
    if (c == Calendar::western) return western_region_count();
    return detail::table_variant_count(c);
}

int month_positions(Calendar c) noexcept {
    if (c == Calendar::western) return 12;
    const auto k = static_cast<unsigned>(c);
    return k < all_calendar_count ? detail::calendar_rows[k].month_positions : 0;
}

namespace {

// A valid variant of a calendar of the library only: one test of the table.
bool isAddedVariant(Variant v) {
    return detail::is_added_calendar(v.calendar) && v.number >= 1 &&
           v.number <= detail::table_variant_count(v.calendar);
}

}  // namespace

// The calendars that vesk/vesk.h does not convert inline.
DateResult detail::library_to_date(Variant v, Day day) noexcept {
    if (isAddedVariant(v)) return calendars::toDate(v, day);
    DateResult r;
    if (!is_valid(v)) return r;
    switch (v.calendar) {
        case Calendar::western: {
            const WesternDateResult w = western_to_date(v.number, day);
            r.status = w.status;
            if (!r.ok()) return r;
            r.date = w.value.date;
            r.facts.leap = western::regionLeapYear(regionOf(v), w.value.date.year);
            return r;
        }
        case Calendar::maliki:
            return malikiToDate(v.number, day);
        case Calendar::uighur:
            return uighurToDate(v.number, day);
        case Calendar::day_number:
            if (!inDayRange(day)) return r;
            return DateResult{Status::valid, Date{day, 0, 0}, YearFacts{}};
        default:
            return to_date(v, day);
    }
}

DayResult detail::library_day_of(Variant v, std::int32_t day, std::int32_t month,
                                 std::int32_t year) noexcept {
    // The calendars of the library only straight to their pair: the generic
    // checks on the way cost as much as their conversions.
    if (isAddedVariant(v)) return calendars::toDay(v, Date{day, month, year});
    return library_to_day(v, Date{day, month, year});
}

DayResult detail::library_to_day(Variant v, Date date) noexcept {
    if (!is_valid(v)) return DayResult{};
    if (detail::is_added_calendar(v.calendar)) return calendars::toDay(v, date);
    switch (v.calendar) {
        case Calendar::western:
            return western_to_day(v.number, date, YearCount::january);
        case Calendar::maliki:
            return malikiToDay(v.number, date);
        case Calendar::uighur:
            return uighurToDay(v.number, date);
        case Calendar::day_number: {
            const Status s = date.day < first_day  ? Status::too_early
                             : date.day > last_day ? Status::too_late
                                                   : Status::valid;
            return DayResult{s, s == Status::valid ? date.day : 0};
        }
        default:
            return to_day(v, date);
    }
}

bool is_leap_year(Variant v, std::int32_t year) noexcept {
    if (!is_valid(v)) return false;
    if (detail::is_added_calendar(v.calendar)) return calendars::leapYear(v, year);
    switch (v.calendar) {
        case Calendar::western:
            return western::regionLeapYear(regionOf(v), year);
        case Calendar::maliki:
            return malikiLeapYear(v.number, year);
        case Calendar::uighur:
            return uighurLeapYear(v.number, year);
        default:
            return ruleLeapYear(*detail::variant_row(v), year);
    }
}

int month_length(Variant v, int month, bool leap) noexcept {
    if (!is_valid(v) || month < 1 || month > month_positions(v.calendar)) return 0;
    if (isWestern(v)) return julianYearMonthDays(month, leap);
    if (detail::is_added_calendar(v.calendar)) return calendars::monthLength(v, month, leap);
    return tableMonthLength(*detail::variant_row(v), month, leap);
}

int month_length_in_year(Variant v, int month, std::int32_t year) noexcept {
    if (!is_valid(v) || month < 1 || month > month_positions(v.calendar)) return 0;
    if (isWestern(v)) return western::regionMonthDays(regionOf(v), month, year);
    if (detail::is_added_calendar(v.calendar)) return calendars::monthLengthInYear(v, month, year);
    if (v.calendar != Calendar::hebrew && v.calendar != Calendar::uighur &&
        v.calendar != Calendar::maliki) {
        return month_length(v, month, is_leap_year(v, year));
    }
    // The lunisolar and astronomical months: the longest day that converts.
    // A date is checked against its month before the range, so in a year
    // the range reaches in part a day beyond the range still exists.
    const auto reached = [&] {
        const Day first = v.calendar == Calendar::hebrew ? HebrewEpoch + 1 : first_day;
        return year >= to_date(v, first).date.year && year <= to_date(v, last_day).date.year;
    };
    for (int d = 31; d >= 1; --d) {
        const DayResult r = to_day(v, Date{d, month, year});
        if (r.ok()) return d;
        if (r.status == Status::too_early || r.status == Status::too_late) return reached() ? d : 0;
        if (r.status == Status::month_absent || r.status == Status::not_representable) return 0;
    }
    return 0;
}

int year_length(Variant v, std::int32_t year) noexcept {
    if (!is_valid(v)) return 0;
    if (detail::is_added_calendar(v.calendar)) return calendars::yearLength(v, year);
    int total = 0;
    for (int m = 1; m <= month_positions(v.calendar); ++m)
        total += month_length_in_year(v, m, year);
    return total;
}

Day era_first_day(Variant v) noexcept {
    if (!is_valid(v)) return 0;
    if (isWestern(v)) return detail::epoch_of(Calendar::julian, 1) + 1;  // 1 January 1, Julian
    if (v.calendar == Calendar::day_number) return 0;
    return detail::variant_row(v)->epoch + 1;
}

// Every argument is checked whatever the count: the start must be a day of
// the range that the calendar has, and with no step to check it the date
// given must be that day's.
JumpResult jump(Variant v, Day from, Date date, Unit unit, std::int32_t count) noexcept {
    JumpResult r;
    r.day = from;
    r.date = date;
    if (!is_valid(v) || static_cast<unsigned>(unit) > static_cast<unsigned>(Unit::century) ||
        count < -jump_count_limit || count > jump_count_limit)
        return r;
    if (isWestern(v)) return western_jump(v.number, from, date, unit, count);
    if (!to_date(v, from).ok()) return r;
    if (count == 0) {
        const DayResult at = to_day(v, date);
        const bool held = v.calendar == Calendar::day_number || (at.ok() && at.day == from);
        r.status = held ? Status::valid : Status::not_representable;
        return r;
    }
    const int sign = count < 0 ? -1 : 1;
    r.status = Status::valid;
    for (std::int32_t i = 0; i != count; i += sign) {
        const JumpResult step = detail::is_added_calendar(v.calendar)
                                    ? calendars::jumpOnce(v, r.day, r.date, unit, sign)
                                    : jumpOnce(v, r.day, r.date, unit, sign);
        r.status = step.status;
        if (!r.ok()) break;
        r.day = step.day;
        r.date = step.date;
    }
    return r;
}

UighurCycleResult uighur_cycle(Day day, std::int32_t year) noexcept {
    const UighurCycle c = uighurCycle(day, year);
    return UighurCycleResult{c.cycleYear, c.yuan,   c.dayCycle, c.dayStem,
                             c.dayBranch, c.animal, c.yearStem, c.yearBranch};
}

bool refusal_message(Variant v, Status status, Date date, std::string& out) noexcept {
    out.clear();
    if (!is_valid(v)) return false;
    if (isWestern(v)) return western_refusal_message(v.number, status, date, out);
    if (detail::is_added_calendar(v.calendar)) {
        try {
            out = calendars::refusalSentence(v, status, date);
            return !out.empty();
        } catch (const std::bad_alloc&) {
            out.clear();
            return false;
        }
    }
    int days = 0;
    if (date.month >= 1 && date.month <= 13) {
        if (v.calendar == Calendar::uighur) {
            days = month_length_in_year(v, date.month, date.year);
        } else if (v.calendar != Calendar::day_number) {
            // A month too short: its length in the date's year (February 2000
            // has 29 days); a leap day refused: the common year's.
            const detail::VariantRow& row = *detail::variant_row(v);
            const bool leap = status == Status::day_beyond_month && is_leap_year(v, date.year);
            days = tableMonthLength(row, date.month, leap);
            if (days == 0) days = tableMonthLength(row, date.month, false);
            if (days == 0) days = tableMonthLength(row, date.month, true);
        }
    }
    try {
        const RefusalText text = refusalText(v.calendar, v.number, status, date.month, days);
        if (text.firstRow.empty()) return false;
        std::string line = text.firstRow;
        if (!text.secondRow.empty()) line += " " + text.secondRow;
        out = cp437ToUtf8(line);
        return true;
    } catch (const std::bad_alloc&) {
        out.clear();
        return false;
    }
}

}  // namespace v1
}  // namespace vesk
