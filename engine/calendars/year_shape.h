// The shape shared by the calendars of the library only: a year opens on a
// day given by the calendar's rule (a formula or an equinox table) and its
// months follow a fixed layout whose one variable month takes what the
// year's length leaves. A calendar file gives the rule; the conversions of
// both directions are made here from it.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/engine_internal.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {
namespace calendars {

// The first day of a year, or why there is none: an equinox year outside its
// table (too_early, too_late).
struct YearStart {
    Status status = Status::valid;
    std::int64_t day = 0;
};

// Which layout of months a calendar's year has.
enum class Layout : std::uint8_t {
    thirties,     // twelve months of 30 days and the extra days (French, Ethiopian, Armenian)
    solar_hijri,  // six of 31, five of 30, the last takes the rest
    mayan,        // eighteen uinals of 20 kins, years of 360 days
    indian,       // Chaitra takes the rest, five of 31, six of 30
    bahai,        // eighteen of 19, Ayyam-i-Ha takes the rest, then `Ala' of 19
    iso_week,     // weeks of 7 days, as many as the year holds
};

// The length of a common year of a layout.
constexpr int commonYearLength(Layout l) {
    switch (l) {
        case Layout::mayan:
            return 360;
        case Layout::iso_week:
            return 364;
        default:
            return 365;
    }
}

// Days of position p (1-based, in range) in a year of `length` days.
constexpr int layoutMonthDays(Layout l, int p, int length) {
    switch (l) {
        case Layout::thirties:
            return p == 13 ? length - 360 : 30;
        case Layout::solar_hijri:
            return p <= 6 ? 31 : p <= 11 ? 30 : length - 336;
        case Layout::mayan:
            return 20;
        case Layout::indian:
            return p == 1 ? length - 335 : p <= 6 ? 31 : 30;
        case Layout::bahai:
            return p == 19 ? length - 361 : 19;
        case Layout::iso_week:
            return p <= length / 7 ? 7 : 0;
    }
    return 0;
}

// Days of the positions before p (1-based, in range).
constexpr int layoutDaysBefore(Layout l, int p, int length) {
    switch (l) {
        case Layout::thirties:
            return 30 * (p - 1);
        case Layout::solar_hijri:
            return p <= 7 ? 31 * (p - 1) : 30 * (p - 1) + 6;
        case Layout::mayan:
            return 20 * (p - 1);
        case Layout::indian:
            return p == 1 ? 0 : (length - 335) + (p <= 7 ? 31 * (p - 2) : 155 + 30 * (p - 7));
        case Layout::bahai:
            return p <= 19 ? 19 * (p - 1) : length - 19;
        case Layout::iso_week:
            return 7 * (p - 1);
    }
    return 0;
}

// The position holding day n (0-based) of a year of `length` days, and the
// day of that position (1-based).
constexpr void layoutPlace(Layout l, int n, int length, int& p, int& d) {
    switch (l) {
        case Layout::thirties:
            p = n / 30 + 1;
            break;
        case Layout::solar_hijri:
            p = n < 186 ? n / 31 + 1 : (n - 6) / 30 + 1;
            break;
        case Layout::mayan:
            p = n / 20 + 1;
            break;
        case Layout::indian: {
            const int first = length - 335;
            p = n < first ? 1 : n < first + 155 ? (n - first) / 31 + 2 : (n - first - 155) / 30 + 7;
            break;
        }
        case Layout::bahai:
            p = n < 342 ? n / 19 + 1 : n < length - 19 ? 19 : 20;
            break;
        case Layout::iso_week:
            p = n / 7 + 1;
            break;
    }
    d = n - layoutDaysBefore(l, p, length) + 1;
}

// The longest a position is in any year of a calendar, so that a day past
// its length in this year but not in a leap year is told apart
// (not_leap_year).
constexpr int layoutLongest(Layout l, int p, bool leaps) {
    const int length = commonYearLength(l) + (!leaps ? 0 : l == Layout::iso_week ? 7 : 1);
    return layoutMonthDays(l, p, length);
}

// A calendar's rule: Rule has `Layout layout`, `bool leaps` (some years are
// longer), `YearStart start(std::int64_t year) const` and `std::int64_t
// estimate(std::int64_t day) const` (a year within one of the day's).
template <class Rule>
DateResult dateOfDay(const Rule& rule, Day day) {
    DateResult r;
    if (!inDayRange(day)) return r;
    std::int64_t y = rule.estimate(day);
    YearStart here = rule.start(y);
    // An estimate just outside a table: the year beside it may hold the day.
    for (int i = 0; i < 2 && here.status != Status::valid; ++i) {
        y += here.status == Status::too_early ? 1 : -1;
        here = rule.start(y);
    }
    if (here.status != Status::valid) {
        r.status = here.status;
        return r;
    }
    // At most a step or two either way.
    for (int i = 0; i < 4 && here.day > day; ++i) {
        here = rule.start(--y);
        if (here.status != Status::valid) {
            r.status = here.status;
            return r;
        }
    }
    YearStart next = rule.start(y + 1);
    for (int i = 0; i < 4 && next.status == Status::valid && next.day <= day; ++i) {
        here = next;
        next = rule.start(++y + 1);
    }
    if (next.status != Status::valid) {
        r.status = next.status;
        return r;
    }
    const int length = static_cast<int>(next.day - here.day);
    int p = 0, d = 0;
    layoutPlace(rule.layout, static_cast<int>(day - here.day), length, p, d);
    r.status = Status::valid;
    r.date = Date{d, p, static_cast<std::int32_t>(y)};
    r.facts.leap = length > commonYearLength(rule.layout);
    return r;
}

// The length of a year, or 0 where its start or its end is not known.
template <class Rule>
int yearLengthOf(const Rule& rule, std::int64_t year) {
    const YearStart a = rule.start(year), b = rule.start(year + 1);
    if (a.status != Status::valid || b.status != Status::valid) return 0;
    return static_cast<int>(b.day - a.day);
}

template <class Rule>
DayResult dayOfDate(const Rule& rule, Date date, int positions) {
    if (date.day < 1 || date.month < 1 || date.month > positions) return DayResult{};
    const YearStart a = rule.start(date.year);
    const YearStart b = a.status == Status::valid ? rule.start(std::int64_t{date.year} + 1) : a;
    if (b.status != Status::valid) return DayResult{b.status, 0};
    const int length = static_cast<int>(b.day - a.day);
    const int days = layoutMonthDays(rule.layout, date.month, length);
    if (date.day > days) {
        const Status s = days == 0 ? Status::month_absent
                         : date.day <= layoutLongest(rule.layout, date.month, rule.leaps)
                             ? Status::not_leap_year
                             : Status::day_beyond_month;
        return DayResult{s, 0};
    }
    const std::int64_t day =
        a.day + layoutDaysBefore(rule.layout, date.month, length) + date.day - 1;
    if (day < first_day) return DayResult{Status::too_early, 0};
    if (day > last_day) return DayResult{Status::too_late, 0};
    return DayResult{Status::valid, static_cast<Day>(day)};
}

// The first day of a year from a table of new years (nullopt outside it).
inline YearStart tableStart(std::optional<Day> day, bool beforeTable) {
    if (day) return YearStart{Status::valid, *day};
    return YearStart{beforeTable ? Status::too_early : Status::too_late, 0};
}

// The Gregorian day (Julian Day Number) of a proleptic Gregorian date, for
// every 64-bit year the callers pass (|year| well below 2^40).
constexpr std::int64_t gregorianDay(std::int64_t y, int m, int d) {
    // From 1 March, so that the leap day ends the year.
    const std::int64_t a = m <= 2 ? y - 1 : y;
    const int mm = m <= 2 ? m + 9 : m - 3;
    return 365 * a + floorDiv(a, 4) - floorDiv(a, 100) + floorDiv(a, 400) + (153 * mm + 2) / 5 + d +
           1721119;
}

// The Gregorian year holding a day.
constexpr std::int64_t gregorianYearOf(std::int64_t day) {
    std::int64_t y = floorDiv(400 * (day - 1721426), 146097) + 1;
    if (gregorianDay(y, 1, 1) > day) --y;
    if (gregorianDay(y + 1, 1, 1) <= day) ++y;
    return y;
}

constexpr bool gregorianLeap(std::int64_t y) {
    return (floorMod(y, 4) == 0 && floorMod(y, 100) != 0) || floorMod(y, 400) == 0;
}

}  // namespace calendars
}  // namespace v1
}  // namespace vesk
