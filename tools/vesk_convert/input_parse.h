// One input of vesk-convert: a Julian Day Number, or a date of the --from
// calendar. Parsing never aborts or throws, whatever the bytes.
#pragma once

#include <string>
#include <string_view>

#include "engine/types.h"
#include "engine/session_state.h"

namespace vesk::convert {

struct ParsedInput {
    enum class Kind { Day, Date, Error };
    Kind kind = Kind::Error;
    JulianDay day = 0;  // Kind::Day
    CalendarDate date;  // Kind::Date: month is the engine's position
    std::string error;  // Kind::Error: one line, without the input itself
};

// Years beyond this are outside every calendar's days; they are refused as
// too early or too late without reaching the engine.
constexpr std::int32_t YearLimit = 30000;

// text in the calendar from (Day Number: a day number), with the variants
// of s. Blanks around the input are ignored.
ParsedInput parseInput(std::string_view text, CalendarKind from, const SessionState& s);

// Blanks (space, tab, CR, LF, VT, FF) stripped from both ends.
std::string_view trimBlanks(std::string_view text);

}  // namespace vesk::convert
