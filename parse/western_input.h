// What a date of the Western calendar may hold beyond the other calendars'
// dates: a double year ("10 February 1750/51"), a style mark ("O.S."), and
// a plain year that the region's legal year and the year from 1 January
// read differently, which is refused unless the input says which count it
// uses. Never a guess.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vesk/vesk.h"

namespace vesk::convert {

// A style mark at either end of the era words ("AD O.S.", "(New Style)"),
// and the words without it.
struct StyleMarkSplit {
    bool found = false;
    Style style = Style::julian;
    std::string rest;
};
StyleMarkSplit splitStyleMark(std::string_view era);

// The fault of a double year, or empty: the second year must be the year
// after the first, in full or by its last digits ("1750/51", "1750/1751",
// "1750/1"). first is the year as written: of the era where eraGiven
// (counted back where before), else astronomical; second the digits after
// the slash, with any sign; firstText the first year's digits as written.
// A year of more digits than a year holds is read as MaxYearDigitsValue.
inline constexpr std::int32_t MaxYearDigitsValue = 1000000000;
std::string doubleYearError(std::int32_t first, std::string_view firstText, std::string_view second,
                            bool eraGiven, bool before);

// How a western date was written.
struct WesternWriting {
    bool doubleDated = false;  // date.year is then the year from 1 January
    bool hasMark = false;
    Style mark = Style::julian;
    bool eraGiven = false;     // the years were written as an era counts them
    std::string_view eraText;  // the era's words as given
};

// Settles which count a parsed date of region v follows, into count, or
// says why the date cannot be read as written: a double year that the
// region did not write on that day, a plain year that the two counts read
// differently when yearStart is not given, a style mark that the region's
// reckoning on that day contradicts. A date that names no day in any
// reading is left to the conversion, which says why.
std::string westernProblem(Variant v, const Date& date, const WesternWriting& w,
                           const std::optional<YearCount>& yearStart, YearCount& count);

}  // namespace vesk::convert
