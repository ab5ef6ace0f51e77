// Dates as people write them: "15 March 44 BC", "March 15, 44 BC",
// "1 Tishri 5784 AM", "2000-01-01", "3/Apr/1582", "10 February 1750/51 O.S.",
// read into the day they name. The reader of vesk-convert, so that every
// caller reads a date the same way.
//
// The reader never guesses: a text that can be read two ways is refused,
// and the refusal says what to write instead. Month names and era words are
// matched in any letter case, with or without the marks on their letters; a
// unique prefix of a month name is enough.
//
// Every function here is thread-safe and defined for any bytes of text. The
// results carry a std::string: for want of memory a function returns the
// status out_of_memory with an empty message instead of throwing.
#pragma once

#include <string>
#include <string_view>

#include "vesk/detail/api_begin.h"
#include "vesk/types.h"
#include "vesk/western.h"

namespace vesk {
inline namespace v1 {

// What became of a text. The values are stable.
enum class ParseStatus : std::uint8_t {
    ok = 0,             // the text names a day: day, date and variant are set
    unreadable = 1,     // the text is not a date as written, or an invalid variant
    no_such_day = 2,    // read as date, which names no day: date_status says why
    out_of_memory = 3,  // nothing was read
};

// The order of the fields of a date of numbers alone ("05/11/1605",
// "10-03-12"), which differs from country to country.
enum class DateOrder : std::uint8_t {
    unstated = 0,  // a date that can be read in two orders is refused
    dmy = 1,
    mdy = 2,
    ymd = 3,
};

struct ParseOptions {
    // The Western calendar: which count a plain year follows. Without it a
    // year that the region's legal year and the year from 1 January read
    // differently is refused (a double year "1750/51" or a style mark may
    // still settle it).
    bool has_year_count = false;
    YearCount year_count = YearCount::january;
    // The order of a date of numbers alone. A first number with a sign or of
    // three digits or more is always the year ("2000-01-01", "-43-03-15").
    // Stated, a two-digit year is read as it is written (12 is the year 12)
    // unless has_century.
    DateOrder order = DateOrder::unstated;
    // A year of two digits without an era ("10 Mar 12") does not say its
    // century, and is refused unless the order is stated or has_century:
    // then century, a multiple of 100 from 0 to 9900, is the first year of
    // the century it lies in (1900 reads 12 as 1912). Another century makes
    // every date unreadable.
    bool has_century = false;
    std::int32_t century = 0;
};

struct ParseResult {
    ParseStatus status = ParseStatus::unreadable;
    Day day = 0;  // ok: the day the text names
    // ok and no_such_day: the date as read, with the month position and the
    // astronomical year of variant (Day Number: Date{day, 0, 0}). The variant
    // is the one asked for unless the text's era words name another of the
    // calendar ("1420 AH" in a variant of another epoch).
    Date date;
    Variant variant;
    // The Western calendar: the count that date.year follows.
    YearCount count = YearCount::january;
    // no_such_day: the status of the conversion (day_beyond_month,
    // skipped_day, too_early ...).
    Status date_status = Status::valid;
    // unreadable and no_such_day: one line of UTF-8 that says why, without
    // the text itself, free of control characters; empty when ok.
    std::string message;
    bool ok() const noexcept { return status == ParseStatus::ok; }
};

// The variant meant by a calendar named alone, in the converter, the Python
// module and the reader: the calendar's first, but for the Islamic calendar
// the civil reckoning (islamic/civil-16: epoch Friday 16 July 622, the leap
// years of the 16 scheme), as ICU, convertdate and Calendrical Calculations
// reckon it. The screens keep the program's order of variants. Western:
// region 1, which a caller names instead. A value outside the enumeration:
// variant 1 of it (invalid).
VESK_API Variant default_variant(Calendar c) noexcept;

// text as a date of variant v (blanks around it ignored), or as a Julian Day
// Number where v is Day Number. Western: v.number is the region.
// Precondition: none; an invalid variant is unreadable.
VESK_API ParseResult parse_date(Variant v, std::string_view text,
                                const ParseOptions& options = {}) noexcept;
// The calendar's default_variant. The Western calendar has no first region:
// name it with a Variant.
inline ParseResult parse_date(Calendar c, std::string_view text,
                              const ParseOptions& options = {}) noexcept {
    return parse_date(default_variant(c), text, options);
}

// A calendar as users name it: by key ("gregorian", "jd"), by name or a
// unique start of it ("Day Number", "greg"), any letter case; or a variant by
// its key ("islamic/civil-15", "western/gb").
struct CalendarLookup {
    bool ok = false;
    Variant variant;             // ok: the calendar, and the variant if named
    bool variant_named = false;  // the text named a variant, else number is 1
    std::string message;         // not ok: why, with the keys to choose from
};
VESK_API CalendarLookup find_calendar(std::string_view text) noexcept;

}  // namespace v1
}  // namespace vesk

#include "vesk/detail/api_end.h"
