// The bridge between VESK's days and std::chrono: sys_days, the Gregorian
// year_month_day and weekday. Separate from vesk/vesk.h, which does not
// include <chrono>.
//
// std::chrono::sys_days counts days from 1970-01-01, which is Julian Day
// 2440588; its year_month_day is the proleptic Gregorian calendar with
// astronomical years, as Calendar::gregorian here.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "vesk/fast.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {

// The day std::chrono::sys_days counts from (1970-01-01).
inline constexpr Day sys_days_epoch = 2440588;

// The sys_days of a day; every 32-bit day.
constexpr std::chrono::sys_days to_sys_days(Day day) noexcept {
    return std::chrono::sys_days{
        std::chrono::days{static_cast<std::chrono::days::rep>(day) - sys_days_epoch}};
}

// The day of a sys_days: valid for first_day..last_day, too_early or
// too_late outside.
constexpr DayResult from_sys_days(std::chrono::sys_days d) noexcept {
    // Compared before the epoch is added, which could overflow.
    const auto count = d.time_since_epoch().count();
    if (count < first_day - sys_days_epoch) return DayResult{Status::too_early, 0};
    if (count > last_day - sys_days_epoch) return DayResult{Status::too_late, 0};
    return DayResult{Status::valid, static_cast<Day>(count + sys_days_epoch)};
}

// The Gregorian date of a day as a year_month_day; empty outside
// first_day..last_day (as to_date refuses those).
constexpr std::optional<std::chrono::year_month_day> to_year_month_day(Day day) noexcept {
    const DateResult r = fast::gregorian_to_date(day);
    if (!r.ok()) return std::nullopt;
    return std::chrono::year_month_day{std::chrono::year{r.date.year},
                                       std::chrono::month{static_cast<unsigned>(r.date.month)},
                                       std::chrono::day{static_cast<unsigned>(r.date.day)}};
}

// The day of a Gregorian year_month_day, with to_day's statuses: 29
// February of a common year not_leap_year, a day past its month
// day_beyond_month, a month or day outside 1..12, 1..31 not_representable,
// then the range.
constexpr DayResult from_year_month_day(std::chrono::year_month_day ymd) noexcept {
    return fast::gregorian_to_day(
        Date{static_cast<std::int32_t>(static_cast<unsigned>(ymd.day())),
             static_cast<std::int32_t>(static_cast<unsigned>(ymd.month())),
             static_cast<std::int32_t>(ymd.year())});
}

// The weekday of a day as std::chrono counts it (Sunday 0); every 32-bit
// day. weekday_from_monday in vesk/vesk.h counts from Monday.
constexpr std::chrono::weekday chrono_weekday(Day day) noexcept {
    // Julian Day 0 was a Monday: chrono's 1.
    const std::int64_t from_sunday = (static_cast<std::int64_t>(day) % 7 + 8) % 7;
    return std::chrono::weekday{static_cast<unsigned>(from_sunday)};
}

}  // namespace v1
}  // namespace vesk
