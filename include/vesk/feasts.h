// Easter, the movable feasts counted from it, the fixed feasts used in
// dating and the days named relative to a feast, for the Julian and
// Gregorian calendars and the Western calendar of each region
// (vesk/western.h). See doc/feasts.md for the rules and the readings chosen.
//
// Every function here is stateless, thread-safe and noexcept, and is defined
// for every value of every argument: a year, region or feast outside its
// range gives a failing status or an empty name, never undefined behaviour.
// Years are astronomical (1 BC is 0), counted from 1 January; the Easter
// tables are proleptic before their churches kept them. A day outside
// first_day..last_day is refused with too_early or too_late.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vesk/detail/api_begin.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {

// The rule by which Easter is found. julian: the Dionysian tables of the
// Western church before each reform, kept by the Orthodox churches; the
// Alexandrian computus of the Coptic and Ethiopian churches gives the same
// Sunday (see coptic_easter). gregorian: the tables of 1582.
enum class Reckoning : std::uint8_t { julian, gregorian };

// "julian", "gregorian"; empty outside the enumeration.
VESK_API std::string_view reckoning_key(Reckoning r) noexcept;

// Easter Sunday of the (Julian or Gregorian) year by the reckoning's own
// rule. Any 32-bit year; the Sunday must lie in first_day..last_day.
VESK_API DayResult easter(Reckoning r, std::int32_t year) noexcept;

// The reckoning in force in a region in a year: Gregorian from the year whose
// Gregorian Easter falls on or after the region's first Gregorian day
// (western_reform), Julian before; always Julian in the regions of the
// Orthodox churches (bg, ru, ro, gr), whose civil reform left Easter to the
// Julian tables. False for a region outside 1..western_region_count().
VESK_API bool western_reckoning(int region, std::int32_t year, Reckoning& out) noexcept;

// Easter Sunday in the region's year, by the reckoning in force there.
VESK_API DayResult western_easter(int region, std::int32_t year) noexcept;

// The Alexandrian Easter of a Coptic year of the Era of the Martyrs (the
// Sunday of that year's spring); the Ethiopian year of the same Easter is
// coptic_year + 276. Read its Coptic date with to_date(Variant{coptic, 2}).
VESK_API DayResult coptic_easter(std::int32_t coptic_year) noexcept;

// The movable feasts, in the order of the year. The days are counted from
// Easter, but for Advent Sunday (the fourth Sunday before Christmas).
enum class Movable : std::uint8_t {
    septuagesima,
    sexagesima,
    quinquagesima,
    ash_wednesday,
    invocavit,  // Quadragesima, the first Sunday of Lent
    reminiscere,
    oculi,
    laetare,
    judica,  // Passion Sunday
    palm_sunday,
    maundy_thursday,
    good_friday,
    holy_saturday,
    easter,
    easter_monday,
    quasimodo,  // Low Sunday
    misericordia,
    jubilate,
    cantate,
    rogate,
    ascension,
    exaudi,
    pentecost,
    whit_monday,
    trinity,
    corpus_christi,
    advent_sunday,
};
inline constexpr int movable_count = 27;

// Names: English ("Septuagesima Sunday"), Latin ("Dominica in
// Septuagesima") and the stable key ("septuagesima"); empty outside the
// enumeration.
VESK_API std::string_view movable_name(Movable f) noexcept;
VESK_API std::string_view movable_latin(Movable f) noexcept;
VESK_API std::string_view movable_key(Movable f) noexcept;
// Reads a key or an English or Latin name, ASCII case ignored; false with out
// unchanged when the text names none.
VESK_API bool parse_movable(std::string_view text, Movable& out) noexcept;

// The day of a movable feast of the year. Advent Sunday is that of the
// Christmas of the same year (in the reckoning's calendar; for a region, its
// calendar of that December).
VESK_API DayResult movable_feast(Reckoning r, std::int32_t year, Movable f) noexcept;
VESK_API DayResult western_movable_feast(int region, std::int32_t year, Movable f) noexcept;

// A year's Easter, every movable feast and the counts of its Sundays, as the
// handbooks' tables give them. status is valid only when every day of the
// table lies in first_day..last_day.
struct FeastYear {
    Status status = Status::not_representable;
    std::int32_t year = 0;
    Reckoning reckoning = Reckoning::julian;
    Day days[movable_count] = {};    // by Movable
    int sundays_after_epiphany = 0;  // Sundays from Epiphany to Septuagesima, 1..6
    int sundays_after_trinity = 0;   // Sundays from Trinity to Advent, 22..27
    constexpr Day operator[](Movable f) const noexcept { return days[static_cast<int>(f)]; }
    constexpr bool ok() const noexcept { return status == Status::valid; }
};
VESK_API FeastYear feast_year(Reckoning r, std::int32_t year) noexcept;
VESK_API FeastYear western_feast_year(int region, std::int32_t year) noexcept;

// The name a Sunday bears in the church's year (a day that is not a
// Sunday has none). Counts from 1.
enum class SundayKind : std::uint8_t {
    none,
    after_epiphany,   // 1..6: "2nd Sunday after Epiphany"
    movable,          // Septuagesima..Trinity: the Movable in feast
    after_pentecost,  // 2..28: its count after Pentecost (Roman usage)
    advent,           // 1..4
    after_christmas,  // 1..2: after Christmas to Epiphany (Christmas itself: none)
};
struct SundayName {
    SundayKind kind = SundayKind::none;
    int number = 0;                   // after_epiphany, after_pentecost, advent, after_christmas
    Movable feast = Movable::easter;  // movable
    // after_pentecost: the same Sunday counted after Trinity (number - 1),
    // as the English and Lutheran usage counts.
    constexpr int after_trinity() const noexcept { return number - 1; }
};
VESK_API SundayName sunday_name(Reckoning r, Day day) noexcept;
VESK_API SundayName western_sunday_name(int region, Day day) noexcept;

// The fixed feasts used in dating, numbered 0..fixed_feast_count() - 1 in the
// order of the year. A feast is kept on its day of the Julian or Gregorian
// calendar in use (St Matthias moves to 25 February in a leap year).
struct FixedFeast {
    std::string_view key;     // "michaelmas"
    std::string_view name;    // "Michaelmas (St Michael and All Angels)"
    std::string_view latin;   // "Festum sancti Michaelis archangeli"
    std::string_view source;  // where the day is given
    std::int8_t month = 0;    // 1..12
    std::int8_t day = 0;
    bool quarter_day = false;  // an English quarter day
};
VESK_API int fixed_feast_count() noexcept;
// The entry; an empty entry (key empty) outside the range.
VESK_API FixedFeast fixed_feast(int index) noexcept;
// Reads a feast's key, name, Latin name or a variant historians write
// ("Michaelmas", "St Michael", "festum sancti Michaelis", "Lady Day"),
// ASCII case, "St"/"St."/"Saint"/"S." and a leading "the"/"feast of"
// ignored. -1 when the text names none.
VESK_API int find_fixed_feast(std::string_view text) noexcept;

// A fixed feast's day in a year of a reckoning's calendar, or in a region
// (its calendar on that day; a day the region skipped: skipped_day).
VESK_API DayResult fixed_feast_day(Reckoning r, std::int32_t year, int index) noexcept;
VESK_API DayResult western_fixed_feast_day(int region, std::int32_t year, int index) noexcept;

// The fixed feasts on a day: at most `capacity` indexes written into out
// (which may be null); the count found, which may exceed capacity, is
// returned; 0 for a day outside the range or an unknown reckoning or region.
VESK_API int fixed_feasts_on(Reckoning r, Day day, int* out, int capacity) noexcept;
VESK_API int western_fixed_feasts_on(int region, Day day, int* out, int capacity) noexcept;

// A day named relative to another: "the eve of", "the Monday after".
enum class Relation : std::uint8_t {
    on,      // the day itself
    eve,     // the day before (vigil)
    morrow,  // the day after
    octave,  // the eighth day, counting the feast as the first (+7)
    before,  // the nearest given weekday strictly before
    after,   // the nearest given weekday strictly after
};
// The day of the relation to `feast_day`. weekday 0 Monday .. 6 Sunday, used
// by before and after only. "The Sunday after" a feast on a Sunday is the
// next Sunday, seven days on. Any arguments; days outside the range refused.
VESK_API DayResult relative_day(Day feast_day, Relation rel, int weekday) noexcept;

// The English ("2nd Sunday after Trinity", "Septuagesima Sunday") or Latin
// ("Dominica II post Pentecosten") name of a Sunday, into out (cleared
// first); false with out empty for SundayKind::none or for want of memory.
VESK_API bool sunday_name_text(SundayName n, bool latin, std::string& out) noexcept;

// A feast of either table.
struct FeastRef {
    bool movable = false;
    int index = -1;  // a fixed feast's index, or the Movable's value
    constexpr bool valid() const noexcept { return index >= 0; }
};
// Its English or Latin name; empty for an invalid reference.
VESK_API std::string_view feast_name(FeastRef f, bool latin) noexcept;

// A day named relative to a feast, as read from text: "the Monday after
// Michaelmas 1352", "the eve of St John the Baptist 1400", "octave of
// Easter 1352", "the third Sunday after Easter 1352", "Tuesday before
// Candlemas 1400", "in crastino sancti Martini 1352", "Easter 1352". The
// year is that of the feast. ordinal counts the weekdays of before and after
// ("the second Monday after"), 1 otherwise.
struct FeastExpression {
    FeastRef feast;
    Relation relation = Relation::on;
    int weekday = 6;  // 0 Monday .. 6 Sunday: before and after
    int ordinal = 1;  // 1..53
    std::int32_t year = 0;
};
// False, out unchanged, when the text is not such an expression (a year is
// required: digits, optionally "AD"/"A.D." before or after, or "BC" after).
VESK_API bool parse_feast_expression(std::string_view text, FeastExpression& out) noexcept;
// The day of an expression in a reckoning or a region.
VESK_API DayResult feast_expression_day(const FeastExpression& e, Reckoning r) noexcept;
VESK_API DayResult western_feast_expression_day(const FeastExpression& e, int region) noexcept;

// What a handbook gives for a day: its feasts, its Sunday name, and the
// nearest feasts before and after it (of either table, the day itself left
// out).
struct DayFeasts {
    Status status = Status::not_representable;
    FeastRef on[4];  // the feasts of the day, the movable first
    int on_count = 0;
    SundayName sunday;
    FeastRef previous;  // the nearest feast before the day
    Day previous_day = 0;
    FeastRef next;  // the nearest feast after it
    Day next_day = 0;
    FeastRef octave_of;  // a feast seven days before, if any
    constexpr bool ok() const noexcept { return status == Status::valid; }
};
VESK_API DayFeasts day_feasts(Reckoning r, Day day) noexcept;
VESK_API DayFeasts western_day_feasts(int region, Day day) noexcept;

// The expressions of a day as lines of out (cleared first), each ending in
// a newline: the feasts of the day, its Sunday name, "the morrow of",
// "the eve of", "the octave of" where they apply, and "Monday after X",
// "Monday before Y" of the nearest feasts. False with out empty when
// f is not ok or for want of memory.
VESK_API bool day_feasts_text(const DayFeasts& f, Day day, std::string& out) noexcept;

// The Hebrew, Islamic and Coptic holy days: see vesk/holy_days.h. Roman
// dates: vesk/roman.h. The computus figures: vesk/computus.h.

}  // namespace v1
}  // namespace vesk

#include "vesk/detail/api_end.h"
