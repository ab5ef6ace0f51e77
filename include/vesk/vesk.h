// VESK: conversions between historical calendars.
//
// Every function here is stateless, thread-safe and noexcept, and is defined
// for every value of every argument: an argument outside its range gives a
// result with a failing status (or an empty name), never undefined
// behaviour. Days are Julian Day Numbers; the calendars are exact on the
// days first_day to last_day.
//
// Conventions of the dates:
// - year is astronomical: 1 is the era's first year, 0 the year before it,
//   -1 the year before that ("2 before the era");
// - month is the calendar's month position in its own year, 1 to
//   month_positions(calendar): Hebrew 7 is Ve-Adar (absent in common years)
//   and Nisan 8; Egyptian, Coptic, Persian and Maliki 13 (Persian 9 in the
//   reordered variants) is the month of extra days; Uighur 13 is the leap
//   month;
// - day is the day of the month from 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#if defined(__GNUC__)
#define VESK_API __attribute__((visibility("default")))
#else
#define VESK_API
#endif

namespace vesk {

// Version of the library.
inline constexpr int version_major = 1;
inline constexpr int version_minor = 2;
inline constexpr int version_patch = 0;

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
};
// The calendars of the program's screens, gregorian to day_number: the ones
// a caller lists by default.
inline constexpr int calendar_count = 11;
// With western.
inline constexpr int extended_calendar_count = 12;

// A variant (era or reckoning) of a calendar, numbered from 1.
// Variants per calendar, in calendar order: 1 2 1 4 2 4 4 3 4 2 1.
struct Variant {
    Calendar calendar = Calendar::gregorian;
    std::uint8_t number = 1;

    friend constexpr bool operator==(const Variant&, const Variant&) = default;
};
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
    day_beyond_month = 1,    // the month has fewer days
    not_leap_year = 2,       // the leap day of a common year
    too_early = 4,           // before first_day
    month_absent = 5,        // a leap month in a common year
    heshvan_short = 6,       // 30 Marheshwan in a year where it has 29 days
    kislev_short = 7,        // 30 Kislew in a year where it has 29 days
    too_late = 8,            // after last_day
    month_of_29_days = 9,    // day 30 of a Uighur month of 29 days
    no_such_day_earlier = 10,  // a month jump back found no day of the same number
    skipped_day = 11,        // western: a day the region skipped at its reform
};

// Facts of the year of a converted date.
struct YearFacts {
    bool leap = false;                     // the year has the leap day or leap month
    std::int16_t hebrew_year_length = 0;  // Hebrew: 353..355, 383..385; else 0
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

// True for a calendar of the table and a number 1..variant_count.
VESK_API bool is_valid(Variant v) noexcept;
// Variants of a calendar; 0 for a value outside the enumeration.
VESK_API int variant_count(Calendar c) noexcept;
// Month positions of a year; Day Number has none (0).
VESK_API int month_positions(Calendar c) noexcept;

// The date of a day.
// Precondition: none. Result: valid for first_day <= day <= last_day (Hebrew
// from day 347998, the day after its epoch), not_representable otherwise and
// for an invalid variant. Day Number gives Date{day, 0, 0}.
VESK_API DateResult to_date(Variant v, Day day) noexcept;

// The day of a date. Checks in the engine's order: the date's shape
// (not_representable), the calendar's own checks (not_leap_year,
// day_beyond_month, month_absent, heshvan_short, kislev_short,
// month_of_29_days), then the range (too_early, too_late).
// Precondition: none; any 32-bit values. Day Number: date.day is the day,
// checked against the range only.
VESK_API DayResult to_day(Variant v, Date date) noexcept;

// The year has the calendar's leap day or month. Any 32-bit year; false for
// calendars without leap years and for an invalid variant. Uighur years are
// computed (the leap month is astronomical): years -10000..30000, else false.
VESK_API bool is_leap_year(Variant v, std::int32_t year) noexcept;

// Days of month position month in a common (leap = false) or leap year;
// 0 for a position the year lacks (Hebrew 7 of a common year) or outside
// 1..month_positions. Hebrew: the regular year (Marheshwan 29, Kislew 30).
// Uighur months are astronomical: use month_length_in_year.
VESK_API int month_length(Variant v, int month, bool leap) noexcept;

// Days of month position month of the given year; 0 where the year has no
// such month or the year cannot be converted. Every calendar.
VESK_API int month_length_in_year(Variant v, int month, std::int32_t year) noexcept;

// Days of the year; 0 where the year cannot be converted.
VESK_API int year_length(Variant v, std::int32_t year) noexcept;

// First day of year 1 of the variant's era (may lie before first_day);
// 0 for Day Number and an invalid variant.
VESK_API Day era_first_day(Variant v) noexcept;

// Weekday of a day: 0 Monday .. 6 Sunday, for every 32-bit day.
constexpr int weekday(Day day) noexcept {
    const int r = static_cast<int>(day % 7);
    return r < 0 ? r + 7 : r;
}

// Units of a jump; a century of the Uighur calendar is a yuan of 60 years.
// Day Number steps by 1, 10, 100, 1000, 10000 and 100000 days.
enum class Unit : std::uint8_t { day, week, month, year, ten_years, century };

struct JumpResult {
    Status status = Status::not_representable;
    Day day = 0;
    Date date;
    constexpr bool ok() const noexcept { return status == Status::valid; }
};

// count steps of unit from the day `from`, whose date in v is `date` (pass
// to_date(v, from).date). A day or week step moves the day; a month step
// keeps the day of the month (searching the next month that has it); a year
// step keeps day and month. The steps are taken one at a time and the jump
// stops at the first that fails, with that status (the day and date of the
// last step that held are returned). count in -1000000..1000000, else
// not_representable.
VESK_API JumpResult jump(Variant v, Day from, Date date, Unit unit, std::int32_t count) noexcept;

// Names as UTF-8: "Gregorian", "Anno Domini", "Tishri". Empty for a value
// outside the tables. The month name of a position follows the variant's
// order of months.
VESK_API std::string_view calendar_name(Calendar c) noexcept;
VESK_API std::string_view variant_name(Variant v) noexcept;
VESK_API std::string_view month_name(Variant v, int month) noexcept;
VESK_API std::string_view weekday_name(int weekday) noexcept;

// Stable machine keys, lower-case ASCII, that never change with the wording:
// calendar_key: "gregorian" .. "uighur", "jd";
// variant_key: "calendar/variant" ("julian/spanish-era", "islamic/civil-15"),
// the calendar's key alone for the calendars of one variant ("gregorian",
// "hebrew", "jd"); variant_part: the part after the slash, also for those
// ("anno-domini").
VESK_API std::string_view calendar_key(Calendar c) noexcept;
VESK_API std::string_view variant_key(Variant v) noexcept;
VESK_API std::string_view variant_part(Variant v) noexcept;
VESK_API std::string_view status_key(Status s) noexcept;  // "not_leap_year"

// Reads a key: a calendar key (its variant 1), a full variant key, or
// "calendar/part". ASCII letter case is ignored. False, with out unchanged,
// when the text names nothing.
VESK_API bool parse_calendar_key(std::string_view text, Calendar& out) noexcept;
VESK_API bool parse_variant_key(std::string_view text, Variant& out) noexcept;

// The sentence that explains why date was refused with status s ("The
// month Shebat has only 30 days."), as UTF-8, written into out (cleared
// first). False, out empty, for a status without a sentence (valid,
// not_representable, no_such_day_earlier). The only function that
// allocates: for want of memory it returns false with out empty.
VESK_API bool refusal_message(Variant v, Status s, Date date, std::string& out) noexcept;

// The Uighur places of a day and of a year (the plain count) in the sixty-day
// and sixty-year cycles. Any 32-bit values.
struct UighurCycleResult {
    int cycle_year = 1;   // 1..60
    int yuan = 1;         // 1..3
    int day_cycle = 1;    // 1..60
    int day_stem = 1;     // 1..10
    int day_branch = 1;   // 1..12
    int animal = 1;       // 1..12
    int year_stem = 1;    // 1..10
    int year_branch = 1;  // 1..12
};
VESK_API UighurCycleResult uighur_cycle(Day day, std::int32_t year) noexcept;
// The names of the places above, UTF-8; empty outside their ranges.
VESK_API std::string_view stem_name(int stem) noexcept;
VESK_API std::string_view branch_name(int branch) noexcept;
VESK_API std::string_view animal_name(int animal) noexcept;
VESK_API std::string_view yuan_name(int yuan) noexcept;

}  // namespace vesk

#include "vesk/western.h"
