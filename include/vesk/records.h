// Dates as records give them: a whole year or month, an approximate date, a
// date before or after another, a range between two, a period, and the
// GEDCOM date grammar (5.5.1 and 7.0) in both directions.
//
// Every such date is a DateRange: the earliest and the latest day it can
// name, what kind of date it is, and the calendar it was written in. An
// exact date is a range of one day.
//
// Readings taken (doc/records.md says why):
// - a year alone names every day of that year of its own calendar; in the
//   Western calendar by region, the year as the region counted it ("1750" in
//   western/gb runs from 25 March 1750 to 24 March 1750/51);
// - a month names its days in that year: Hebrew "ADR" is Adar, the first
//   Adar of a leap year, and "ADS" Adar Sheni; a month of the Western
//   calendar that the region's year start cuts in two is refused;
// - "ABT", "CAL", "EST" and "INT" keep the days of the date they qualify;
// - "BEF x" ends the day before x begins, "AFT x" begins the day after x
//   ends, and both are open on their other side;
// - a GEDCOM dual year "1731/32" is the later year: 11 FEB 1731/32 is
//   11 February 1732 of the escape's calendar, and "1731/32" alone the days
//   1 January to 24 March 1732 that such a year can name.
//
// Every function is stateless, thread-safe and noexcept, and defined for
// every argument; the only allocation is the text of results and messages
// (for want of memory: not_representable with an empty message).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vesk/detail/api_begin.h"
#include "vesk/parse.h"
#include "vesk/types.h"
#include "vesk/western.h"

namespace vesk {
inline namespace v1 {

enum class DateKind : std::uint8_t {
    exact,        // one day
    partial,      // a whole month or year: "1750", "MAR 1750"
    approximate,  // ABT, "c. 1200", "circa", "about", "1750?"
    calculated,   // CAL
    estimated,    // EST
    before,       // BEF, "before"
    after,        // AFT, "after"
    between,      // BET ... AND ..., "1750-1752"
    from_to,      // FROM ... TO ...
    from,         // FROM ... (a period that began then)
    to,           // TO ... (a period that ended then)
    interpreted,  // INT date (phrase)
    phrase,       // (phrase) alone: text, no day
};

// How much of a date was written.
enum class Precision : std::uint8_t { day, month, year };

// One date as written: its fields (month and day 0 where left out, the year
// astronomical) and the first and last day it names.
struct DatePoint {
    Date date;
    Precision precision = Precision::day;
    Day first = 0;
    Day last = 0;
};

struct DateRange {
    Status status = Status::not_representable;
    DateKind kind = DateKind::exact;
    Variant variant;  // the calendar the (first) date was written in
    // The earliest and the latest day; an open side (before, after, from,
    // to) holds first_day or last_day and says so in open_start / open_end.
    Day first = 0;
    Day last = 0;
    bool open_start = false;
    bool open_end = false;
    DatePoint start;  // the date written first
    DatePoint end;    // between, from_to: the second date; else as start
    Variant end_variant;
    std::string phrase;   // INT or a phrase alone: the text in parentheses
    std::string message;  // when refused: why, and what to write instead
    bool ok() const noexcept { return status == Status::valid; }
};

// The days of a year of a calendar. Western variants (Calendar::western,
// number = region) take count: the region's own year (historical, the
// default reading) or the year from 1 January.
VESK_API DateRange year_range(Variant v, std::int32_t year,
                              YearCount count = YearCount::historical) noexcept;
// The days of month position `month` of a year.
VESK_API DateRange month_range(Variant v, int month, std::int32_t year,
                               YearCount count = YearCount::january) noexcept;

// A date as records write it outside GEDCOM, in calendar v: a date as
// parse_date reads it, a year or a month and year alone ("1750", "March
// 1750", "1750-03", "1750/51"), with a qualifier ("c. 1200", "ca.",
// "circa", "about", "1750?", "before", "after", "calculated",
// "estimated"), or two dates joined ("between 1750 and 1752", "from 1750 to
// 1752", "1750-1752", "1750 - 1752", "1750–1752"). The GEDCOM keywords
// (ABT, BEF, BET ... AND ...) are read too. A month of a Western region
// that the two counts of the year read differently is refused unless
// options give the count or the year is double ("February 1750/51").
VESK_API DateRange read_record_date(Variant v, std::string_view text,
                                    const ParseOptions& options = {}) noexcept;

// The GEDCOM grammars: 5.5.1 ("@#DJULIAN@ 15 MAR 44 B.C.") and 7.0
// ("JULIAN 15 MAR 44 BCE"). Reading takes either.
enum class GedcomVersion : std::uint8_t { v551, v70 };

// A GEDCOM DATE value. Keywords and month codes in any letter case; the
// calendar from the escape (Gregorian without one). Refused, with a
// sentence that says what to write: an unknown or unsupported calendar
// (ROMAN, UNKNOWN, extension calendars), a month code of another calendar,
// a day the calendar lacks, a range that ends before it begins.
VESK_API DateRange read_gedcom_date(std::string_view text) noexcept;

// A day written as a GEDCOM date of calendar v: Gregorian, Julian (either
// variant is written in the era of Christ), Hebrew, French Republican, and
// western/<region> (Julian with the dual year where the region still began
// its year in March, Gregorian from its reform). Empty for a calendar GEDCOM
// cannot name or a day out of range.
VESK_API std::string gedcom_date(Variant v, Day day,
                                 GedcomVersion version = GedcomVersion::v551) noexcept;

// A range written as a GEDCOM date value with its days in calendar v: the
// kind kept where the grammar can say it ("BEF 23 MAR 1750"), a date that
// spans days as "BET first AND last". Empty where gedcom_date is.
VESK_API std::string gedcom_range(const DateRange& range, Variant v,
                                  GedcomVersion version = GedcomVersion::v551) noexcept;

// True for the calendars gedcom_date writes.
VESK_API bool gedcom_writes(Variant v) noexcept;

}  // namespace v1
}  // namespace vesk

#include "vesk/detail/api_end.h"
