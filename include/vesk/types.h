// VESK's value types: calendars, variants, dates, days, statuses and the
// results of conversions. See vesk/vesk.h for the functions.
#pragma once

#include <cstdint>

#include "vesk/version.h"

namespace vesk {
inline namespace v1 {

// Version of the headers; vesk::version() gives the linked library's.
inline constexpr int version_major = VESK_VERSION_MAJOR;
inline constexpr int version_minor = VESK_VERSION_MINOR;
inline constexpr int version_patch = VESK_VERSION_PATCH;

using Day = std::int32_t;
inline constexpr Day first_day = 0;
inline constexpr Day last_day = 9999999;

// The calendars, in the order of every table and list of the program.
enum class Calendar : std::uint8_t {
    gregorian = 0,
    julian = 1,
    hebrew = 2,
    egyptian = 3,
    byzantine = 4,
    coptic = 5,
    islamic = 6,
    persian = 7,
    maliki = 8,
    uighur = 9,
    day_number = 10,
    western = 11,  // the historical Western calendar by region (vesk/western.h)
    // The calendars of the library only (not on the screens); their dates
    // are described in vesk/vesk.h.
    french = 12,           // French Republican
    solar_hijri = 13,      // Iran and Afghanistan since 1925
    ethiopian = 14,        // Amete Mihret, Amete Alem
    armenian = 15,         // the church year of 365 days from 552
    mayan = 16,            // the long count
    indian_national = 17,  // Saka era
    bahai = 18,            // Badi'
    iso_week = 19,         // ISO 8601 week date
};
// The calendars of the program's screens, gregorian to day_number: the ones
// a caller lists by default.
inline constexpr int calendar_count = 11;
// With western.
inline constexpr int extended_calendar_count = 12;
// Every calendar of the library: the program's, western and french ..
// iso_week. Values 0 .. all_calendar_count - 1 are all calendars.
inline constexpr int all_calendar_count = 20;

// A variant (era or reckoning) of a calendar, numbered from 1.
// Variants per calendar, in calendar order: 1 2 1 4 2 4 4 3 4 2 1 for the
// program's calendars, then (after western's regions) 2 3 2 1 2 1 3 1.
struct Variant {
    Calendar calendar = Calendar::gregorian;
    std::uint8_t number = 1;

    friend constexpr bool operator==(const Variant&, const Variant&) = default;
};
// The variants of the program's calendars, Day Number's aside.
inline constexpr int variant_total = 27;

// A date of a calendar; see the conventions above.
struct Date {
    std::int32_t day = 0;
    std::int32_t month = 0;
    std::int32_t year = 0;

    friend constexpr bool operator==(const Date&, const Date&) = default;
};

// Why a date or a day was refused. The values are stable.
enum class Status : std::int16_t {
    not_representable = -1,  // no such month position, day < 1, or a day outside the range
    valid = 0,
    day_beyond_month = 1,      // the month has fewer days
    not_leap_year = 2,         // the leap day of a common year
    too_early = 4,             // before first_day, or before an equinox table's years
    month_absent = 5,          // a leap month in a common year
    heshvan_short = 6,         // 30 Marheshwan in a year where it has 29 days
    kislev_short = 7,          // 30 Kislew in a year where it has 29 days
    too_late = 8,              // after last_day, or after an equinox table's years
    month_of_29_days = 9,      // day 30 of a Uighur month of 29 days
    no_such_day_earlier = 10,  // a month jump back found no day of the same number
    skipped_day = 11,          // western: a day the region skipped at its reform
};

// Facts of the year of a converted date.
struct YearFacts {
    bool leap = false;                     // the year has the leap day or leap month
    std::uint8_t uighur_month_length = 0;  // Uighur: the date's month, 29 or 30; else 0
    std::int16_t hebrew_year_length = 0;   // Hebrew: 353..355, 383..385; else 0
};

struct DateResult {
    Status status = Status::not_representable;
    Date date;        // meaningful only when ok()
    YearFacts facts;  // meaningful only when ok()
    constexpr bool ok() const noexcept { return status == Status::valid; }
};

struct DayResult {
    Status status = Status::not_representable;
    Day day = 0;  // meaningful only when ok()
    constexpr bool ok() const noexcept { return status == Status::valid; }
};

// Units of a jump; a century of the Uighur calendar is a yuan of 60 years.
// Day Number steps by 1, 10, 100, 1000, 10000 and 100000 days.
enum class Unit : std::uint8_t { day, week, month, year, ten_years, century };

// A jump takes at most this many steps either way.
inline constexpr std::int32_t jump_count_limit = 1000000;

struct JumpResult {
    Status status = Status::not_representable;
    Day day = 0;
    Date date;
    constexpr bool ok() const noexcept { return status == Status::valid; }
};

}  // namespace v1
}  // namespace vesk
