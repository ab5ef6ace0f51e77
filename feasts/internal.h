// What the feasts' files share: the two calendars of a reckoning, the
// region's calendar on a day, and floor division.
#pragma once

#include <cstdint>

#include "vesk/fast.h"
#include "vesk/feasts.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {
namespace feasts {

constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) noexcept {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
constexpr std::int64_t floorMod(std::int64_t a, std::int64_t b) noexcept {
    return a - floorDiv(a, b) * b;
}

constexpr bool isReckoning(Reckoning r) noexcept {
    return r == Reckoning::julian || r == Reckoning::gregorian;
}

// The day of a date of the reckoning's calendar.
constexpr DayResult dayOf(Reckoning r, std::int32_t year, std::int32_t month,
                          std::int32_t day) noexcept {
    const Date d{day, month, year};
    return r == Reckoning::gregorian ? fast::gregorian_to_day(d) : fast::julian_to_day(1, d);
}
constexpr DateResult dateOf(Reckoning r, Day day) noexcept {
    return r == Reckoning::gregorian ? fast::gregorian_to_date(day) : fast::julian_to_date(1, day);
}

// A day refused as outside the range, by side.
constexpr DayResult outside(std::int64_t day) noexcept {
    return DayResult{day < first_day ? Status::too_early : Status::too_late, 0};
}
constexpr DayResult dayIn(std::int64_t day) noexcept {
    if (day < first_day || day > last_day) return outside(day);
    return DayResult{Status::valid, static_cast<Day>(day)};
}

// Easter's month and day of the reckoning's calendar (any year).
struct MonthDay {
    int month;
    int day;
};
constexpr MonthDay julianEasterDate(std::int64_t y) noexcept {
    const std::int64_t a = floorMod(y, 4), b = floorMod(y, 7), c = floorMod(y, 19);
    const std::int64_t d = (19 * c + 15) % 30;
    const std::int64_t e = floorMod(2 * a + 4 * b - d + 34, 7);
    const std::int64_t n = d + e + 114;
    return MonthDay{static_cast<int>(n / 31), static_cast<int>(n % 31 + 1)};
}
constexpr MonthDay gregorianEasterDate(std::int64_t y) noexcept {
    const std::int64_t a = floorMod(y, 19), b = floorDiv(y, 100), c = floorMod(y, 100);
    const std::int64_t d = floorDiv(b, 4), e = floorMod(b, 4);
    const std::int64_t f = floorDiv(b + 8, 25), g = floorDiv(b - f + 1, 3);
    const std::int64_t h = floorMod(19 * a + b - d - g + 15, 30);
    const std::int64_t i = c / 4, k = c % 4;
    const std::int64_t l = floorMod(32 + 2 * e + 2 * i - h - k, 7);
    const std::int64_t m = (a + 11 * h + 22 * l) / 451;
    const std::int64_t n = h + l - 7 * m + 114;
    return MonthDay{static_cast<int>(n / 31), static_cast<int>(n % 31 + 1)};
}

// The reckoning of a region's year; false for an unknown region.
bool regionReckoning(int region, std::int32_t year, Reckoning& out) noexcept;

// The calendar a region wrote on a day: Julian up to its last Julian day.
Reckoning regionCalendarOn(int region, Day day) noexcept;

// The day of a date written in the region (Sweden's own days included),
// January year count.
DayResult regionDayOf(int region, std::int32_t year, std::int32_t month, std::int32_t day) noexcept;

// Advent Sunday: the Sunday on or before the 22nd day before Christmas.
constexpr Day adventSunday(Day christmas) noexcept {
    const Day d = christmas - 22;
    return d - (weekday(d) + 1) % 7;
}

}  // namespace feasts
}  // namespace v1
}  // namespace vesk
