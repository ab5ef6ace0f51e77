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
//
// The calendars of the library only (french .. iso_week, not on the
// screens):
// - french: months 1..12 of 30 days, 13 the sansculottides (5, 6 in a
//   sextile year); french/equinox opens its years at the autumnal equinox at
//   Paris, french/romme by Romme's arithmetic rule;
// - solar_hijri: Farvardin (1) .. Esfand (12); solar-hijri/astronomical
//   opens its years by the vernal equinox before noon at 52.5 degrees east,
//   /33-year and /2820 by their cycles;
// - ethiopian: Meskerem (1) .. Nehase (12), Pagume 13; armenian: Navasard
//   (1) .. Hrotits (12), Aweleac' 13 (always 5 days);
// - mayan: the long count; year is the count of tuns from 13.0.0.0.0
//   (baktun * 400 + katun * 20 + tun, negative before it), month the uinal
//   + 1 (1..18), day the kin + 1 (1..20); no month names;
// - indian_national: Chaitra (1) .. Phalguna (12), Saka years;
// - bahai: months 1..18, Ayyam-i-Ha 19 (4 or 5 days), `Ala' 20;
// - iso_week: year the ISO year, month the week (1..53), day the weekday
//   (1 Monday .. 7 Sunday); no month names; leap: a year of 53 weeks.
// The variants whose years open at an equinox (french/equinox,
// solar-hijri/astronomical, bahai/tehran, and bahai/observed from 172 BE)
// read the equinox tables of the library: outside the years they serve a
// day gives too_early or too_late from to_date, and a date of such a year
// the same from to_day, before its month and day are checked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vesk/detail/api_begin.h"
#include "vesk/detail/library_calls.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {

// The version of the library the program runs with, "1.2.0" (the headers'
// is version_major, version_minor, version_patch of vesk/types.h).
VESK_API std::string_view version() noexcept;

// True for a calendar of the table and a number 1..variant_count.
VESK_API bool is_valid(Variant v) noexcept;
// Variants of a calendar; 0 for a value outside the enumeration.
VESK_API int variant_count(Calendar c) noexcept;
// Month positions of a year; Day Number has none (0).
VESK_API int month_positions(Calendar c) noexcept;

// The date of a day. The arithmetic calendars of the program but the Hebrew,
// and Ethiopian, Armenian, Mayan, Indian national, ISO week and the 33-year
// Solar Hijri, are converted inline (vesk/fast.h), the others by the library.
// Precondition: none. Result: valid for first_day <= day <= last_day (Hebrew
// from day 347998, the day after its epoch), not_representable otherwise and
// for an invalid variant. Day Number gives Date{day, 0, 0}.
DateResult to_date(Variant v, Day day) noexcept;
// Many days at once into columns, and columns of dates into days:
// to_dates and to_days of vesk/batch.h, with the same results.

// The day of a date. Checks in the engine's order: the date's shape
// (not_representable), the calendar's own checks (not_leap_year,
// day_beyond_month, month_absent, heshvan_short, kislev_short,
// month_of_29_days), then the range (too_early, too_late).
// Precondition: none; any 32-bit values. Day Number: date.day is the day,
// checked against the range only.
DayResult to_day(Variant v, Date date) noexcept;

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

// Weekday of a day counted from Monday: 0 Monday .. 6 Sunday, for every
// 32-bit day; the index of weekday_name. std::chrono::weekday counts from
// Sunday: vesk/chrono.h gives that one as chrono_weekday.
constexpr int weekday_from_monday(Day day) noexcept {
    const int r = static_cast<int>(day % 7);
    return r < 0 ? r + 7 : r;
}
// The same count under its first name.
constexpr int weekday(Day day) noexcept {
    return weekday_from_monday(day);
}

// count steps of unit from the day `from`, whose date in v is `date` (pass
// to_date(v, from).date). A day or week step moves the day; a month step
// keeps the day of the month (refused where the next month lacks it, as
// 31 January to February); a year step keeps day and month. The steps are taken one at a time and
// the jump stops at the first that fails, with that status (the day and date of the last step that
// held are returned). count in -jump_count_limit..jump_count_limit, else not_representable.
VESK_API JumpResult jump(Variant v, Day from, Date date, Unit unit, std::int32_t count) noexcept;

// Names as UTF-8: "Gregorian", "Anno Domini", "Tishri". Empty for a value
// outside the tables. The month name of a position follows the variant's
// order of months.
VESK_API std::string_view calendar_name(Calendar c) noexcept;
VESK_API std::string_view variant_name(Variant v) noexcept;
VESK_API std::string_view month_name(Variant v, int month) noexcept;
VESK_API std::string_view weekday_name(int weekday) noexcept;

// Stable machine keys, lower-case ASCII, that never change with the wording:
// calendar_key: "gregorian" .. "uighur", "jd", "western", "french" ..
// "iso-week";
// variant_key: "calendar/variant" ("julian/spanish-era", "islamic/civil-15"),
// the calendar's key alone for the calendars of one variant ("gregorian",
// "hebrew", "jd"); variant_part: the part after the slash, also for those
// ("anno-domini").
VESK_API std::string_view calendar_key(Calendar c) noexcept;
VESK_API std::string_view variant_key(Variant v) noexcept;
VESK_API std::string_view variant_part(Variant v) noexcept;
VESK_API std::string_view status_key(Status s) noexcept;  // "not_leap_year"
VESK_API std::string_view unit_key(Unit u) noexcept;      // "day" .. "ten_years", "century"

// Reads a key: a calendar key (its variant 1; not "western", whose region
// must be named), a full variant key, or "calendar/part". ASCII letter case is ignored. False, with
// out unchanged, when the text names nothing.
VESK_API bool parse_calendar_key(std::string_view text, Calendar& out) noexcept;
VESK_API bool parse_variant_key(std::string_view text, Variant& out) noexcept;
VESK_API bool parse_unit_key(std::string_view text, Unit& out) noexcept;
// The same, the value returned: empty when the text names nothing.
inline std::optional<Calendar> parse_calendar_key(std::string_view text) noexcept;
inline std::optional<Variant> parse_variant_key(std::string_view text) noexcept;
inline std::optional<Unit> parse_unit_key(std::string_view text) noexcept;

// The sentence that explains why date was refused with status s ("The
// month Shebat has only 30 days.", with the month's length in the date's
// year: February 2000 has 29 days), as UTF-8, written into out (cleared
// first). False, out empty, for a status without a sentence (valid,
// not_representable, no_such_day_earlier). The only function that
// allocates: for want of memory it returns false with out empty.
VESK_API bool refusal_message(Variant v, Status s, Date date, std::string& out) noexcept;
// The same sentence returned; empty where the above returns false.
inline std::string refusal_message(Variant v, Status s, Date date) noexcept;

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

// The date as its calendar's users write it, UTF-8, into out (cleared
// first), for the calendars french .. iso_week: "12 Thermidor an II" (years
// 1..3999 in Roman numerals), "1 Farvardin 1403", "9.12.11.5.18" (the long
// count), "2026-W53-4"; false with out empty for the other calendars, an
// invalid variant, a date whose fields are outside the calendar's, and for
// want of memory.
VESK_API bool calendar_date_text(Variant v, Date date, std::string& out) noexcept;

// French Republican: the name of a day, "Primidi" .. "Décadi" by its place
// in the décade, or the complementary day ("Fête du Génie") in month 13;
// empty outside days 1..30 of months 1..12 and 1..6 of month 13.
VESK_API std::string_view french_day_name(Date date) noexcept;

// Mayan: the calendar round of a day by the variant's correlation: the
// tzolk'in (number 1..13, name 1..20 from Imix) and the haab (day 0..19 of
// months 1..18, 0..4 of Wayeb, 19). Valid days of the range, else ok false.
struct MayanRound {
    bool ok = false;
    int tzolkin_number = 0;
    int tzolkin_name = 0;
    int haab_day = 0;
    int haab_month = 0;
};
VESK_API MayanRound mayan_round(Variant v, Day day) noexcept;
VESK_API std::string_view tzolkin_name(int name) noexcept;      // 1 "Imix" .. 20 "Ajaw"
VESK_API std::string_view haab_month_name(int month) noexcept;  // 1 "Pop" .. 19 "Wayeb"

// Bahai: the places of a year (from 1) in the cycles of 19 years (Vahid) and
// 361 years (Kull-i-Shay'), all from 1; zeros for a year below 1.
struct BahaiCycles {
    int kull_i_shay = 0;
    int vahid = 0;
    int year_of_vahid = 0;
};
VESK_API BahaiCycles bahai_cycles(std::int32_t year) noexcept;

// The Hebrew calendar (its one variant) by the library, as to_date and
// to_day give it: days 347998..last_day; dates with any 32-bit values.
inline DateResult hebrew_to_date(Day day) noexcept;
VESK_API DayResult hebrew_to_day(Date date) noexcept;

}  // namespace v1
}  // namespace vesk

#include "vesk/detail/generic_call.h"
#include "vesk/fast.h"

namespace vesk {
inline namespace v1 {

// A result written field by field where the caller wants it: a result
// written by the library into memory and copied from there costs more than
// the conversion.
inline DateResult hebrew_to_date(Day day) noexcept {
    const detail::PackedDate p = detail::hebrew_to_date_packed(day);
    return DateResult{static_cast<Status>(static_cast<std::int16_t>(p.high & 0xFFFFu)),
                      Date{static_cast<std::int32_t>((p.low >> 32) & 0xFFu),
                           static_cast<std::int32_t>((p.low >> 40) & 0xFFu),
                           static_cast<std::int32_t>(static_cast<std::uint32_t>(p.low))},
                      YearFacts{((p.high >> 16) & 1u) != 0, 0,
                                static_cast<std::int16_t>((p.high >> 32) & 0xFFFFu)}};
}

inline std::optional<Calendar> parse_calendar_key(std::string_view text) noexcept {
    Calendar value{};
    if (!parse_calendar_key(text, value)) return std::nullopt;
    return value;
}
inline std::optional<Variant> parse_variant_key(std::string_view text) noexcept {
    Variant value{};
    if (!parse_variant_key(text, value)) return std::nullopt;
    return value;
}
inline std::optional<Unit> parse_unit_key(std::string_view text) noexcept {
    Unit value{};
    if (!parse_unit_key(text, value)) return std::nullopt;
    return value;
}

inline std::string refusal_message(Variant v, Status s, Date date) noexcept {
    std::string out;
    refusal_message(v, s, date, out);
    return out;
}

// The Gregorian and Julian calendars, the most asked for, are reached by a
// comparison or two, each with its variant fixed; the others through a
// table of jumps.
VESK_ALWAYS_INLINE DateResult to_date(Variant v, Day day) noexcept {
    detail::DateParts r = DateResult{};
    const std::uint16_t key = detail::key_of(v);
    if (key == detail::gregorian_key) {
        r = fast::gregorian_to_date(day);
    } else if (key == detail::anno_domini_key) {
        r = fast::julian_to_date(1, day);
    } else if (key == detail::spanish_era_key) {
        r = fast::julian_to_date(2, day);
    } else {
        switch (v.calendar) {
            case Calendar::gregorian:  // an invalid variant
            case Calendar::julian:
                break;
            case Calendar::hebrew:
                if (v.number == 1) r = hebrew_to_date(day);
                break;
            case Calendar::egyptian:
                r = fast::egyptian_to_date(v.number, day);
                break;
            case Calendar::byzantine:
                r = fast::byzantine_to_date(v.number, day);
                break;
            case Calendar::coptic:
                r = fast::coptic_to_date(v.number, day);
                break;
            case Calendar::islamic:
                r = fast::islamic_to_date(v.number, day);
                break;
            case Calendar::persian:
                r = fast::persian_to_date(v.number, day);
                break;
            default:
                [[unlikely]] r = fast::detail::added_to_date(v, day);
                break;
        }
    }
    return r;
}

VESK_ALWAYS_INLINE DayResult to_day(Variant v, Date date) noexcept {
    DayResult r;
    const std::uint16_t key = detail::key_of(v);
    if (key == detail::gregorian_key) {
        r = fast::gregorian_to_day(date);
    } else if (key == detail::anno_domini_key) {
        r = fast::julian_to_day(1, date);
    } else if (key == detail::spanish_era_key) {
        r = fast::julian_to_day(2, date);
    } else {
        const int number = key >> 8;
        switch (static_cast<Calendar>(key & 0xFFu)) {
            case Calendar::gregorian:  // an invalid variant
            case Calendar::julian:
                break;
            case Calendar::hebrew:
                if (number == 1) r = detail::hebrew_day_of(date.day, date.month, date.year);
                break;
            case Calendar::egyptian:
                r = fast::egyptian_to_day(number, date);
                break;
            case Calendar::byzantine:
                r = fast::byzantine_to_day(number, date);
                break;
            case Calendar::coptic:
                r = fast::coptic_to_day(number, date);
                break;
            case Calendar::islamic:
                r = fast::islamic_to_day(number, date);
                break;
            case Calendar::persian:
                r = fast::persian_to_day(number, date);
                break;
            default:
                [[unlikely]] r = fast::detail::added_day_of(v, date.day, date.month, date.year);
                break;
        }
    }
    return r;
}

}  // namespace v1
}  // namespace vesk

#undef VESK_ALWAYS_INLINE
#include "vesk/detail/api_end.h"
#include "vesk/western.h"
