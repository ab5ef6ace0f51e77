// One input of vesk-convert: a Julian Day Number, or a date of the --from
// calendar as people write it: "15 March 44 BC", "March 15, 44 BC",
// "1 Tishri 5784 AM", 2000-01-01, 3/Apr/1582; in the Western calendar also
// "10 February 1750/51 O.S.". Parsing never aborts or throws
// (but for want of memory), whatever the bytes, and never guesses: an input
// that can be read two ways is refused with both readings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "parse/name_lookup.h"
#include "vesk/vesk.h"

namespace vesk::convert {

struct ParsedInput {
    enum class Kind { Day, Date, Error };
    Kind kind = Kind::Error;
    Day day = 0;  // Kind::Day
    // Kind::Date: the library's month position and the astronomical year (or
    // the Uighur plain count), in variant.
    Date date;
    Variant variant;
    // The Western calendar: which count date.year follows.
    YearCount count = YearCount::january;
    std::string error;  // Kind::Error: one line, without the input itself
};

class InputParser {
  public:
    // yearStart: which count a plain year of a western date follows; without
    // it a year that the two counts read differently is refused.
    explicit InputParser(Calendar from, std::optional<YearCount> yearStart = std::nullopt);

    // text in the calendar of the parser, read in variant unless an era
    // word names another. Blanks around the input are ignored.
    ParsedInput parse(std::string_view text, std::uint8_t variant) const;

  private:
    struct Pieces;
    ParsedInput dayFirst(const std::vector<std::string_view>& tokens, std::uint8_t variant) const;
    ParsedInput monthFirst(const std::vector<std::string_view>& tokens, std::uint8_t variant) const;
    ParsedInput separated(std::string_view date, std::string_view era, char separator,
                          std::uint8_t variant) const;
    ParsedInput iso(std::string_view date, std::string_view era, std::uint8_t variant) const;
    ParsedInput finish(const Pieces& p, std::uint8_t variant, bool mayPeelEra) const;

    bool isYear(std::string_view text) const;

    Calendar from_;
    std::optional<YearCount> yearStart_;
    NameIndex names_;
};

// Blanks (space, tab, CR, LF, VT, FF) stripped from both ends.
std::string_view trimBlanks(std::string_view text);

}  // namespace vesk::convert
