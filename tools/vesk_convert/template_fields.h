// The fields of a --format template, as date(1) and strftime write them
// where they mean the same (%Y %m %d %e %b %B %h %a %A %j %F %u %w %y %n %t
// %%, with the flags - _ 0 ^ of GNU date), and the calendar's own under
// letters that date(1) leaves free or under its era modifier E: %J the Day
// Number, %K the variant key, %Q the calendar's name, %EC the era's words,
// %Ey the year of the era, %EY both, %L and %EL the year as the region wrote
// it (1750/51), astronomical and of the era, %i the style mark, %EF the
// date in ISO 8601's expanded form, %EW as a Wikidata timestamp, %T the
// date as its calendar's users write it (not date(1)'s time of day).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vesk::convert {

enum class Field {
    Literal,
    Day,                // %d 01..31
    DaySpace,           // %e " 1"..31
    Month,              // %m the shown number, 01..
    MonthName,          // %B
    MonthShort,         // %b %h
    Year,               // %Y astronomical, four digits at least
    YearOfCentury,      // %y 00..99
    IsoDate,            // %F %+4Y-%m-%d
    Weekday,            // %A
    WeekdayShort,       // %a
    DayOfYear,          // %j 001..
    WeekdayFromMonday,  // %u 1..7
    WeekdayFromSunday,  // %w 0..6
    Percent,
    Newline,
    Tab,
    DayNumber,       // %J
    VariantKey,      // %K
    CalendarName,    // %Q
    EraWords,        // %EC
    EraYear,         // %Ey
    EraYearWords,    // %EY
    WrittenYear,     // %L
    WrittenEraYear,  // %EL
    StyleMark,       // %i
    Iso8601,         // %EF +2000-01-01, -0043-03-13
    Wikidata,        // %EW +1582-10-15T00:00:00Z
    CalendarText,    // %T as the calendar's users write it
};

struct TemplatePiece {
    Field field = Field::Literal;
    char flag = 0;          // '-', '_', '0', '^' or 0
    std::string_view text;  // Literal
};

// The pieces of a template, or the fault of the first field that is none
// in error (then the pieces are incomplete). text must outlive the pieces.
std::vector<TemplatePiece> templatePieces(std::string_view text, std::string& error);

}  // namespace vesk::convert
