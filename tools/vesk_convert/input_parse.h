// One input of vesk-convert: a Julian Day Number, or a date of the --from
// calendar as people write it: "15 March 44 BC", "March 15, 44 BC",
// "1 Tishri 5784 AM", 2000-01-01, 3/Apr/1582. Parsing never aborts or throws
// (but for want of memory), whatever the bytes, and never guesses: an input
// that can be read two ways is refused with both readings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/vesk_convert/name_lookup.h"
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
    std::string error;  // Kind::Error: one line, without the input itself
};

class InputParser {
  public:
    explicit InputParser(Calendar from);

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

    Calendar from_;
    NameIndex names_;
};

// Blanks (space, tab, CR, LF, VT, FF) stripped from both ends.
std::string_view trimBlanks(std::string_view text);

}  // namespace vesk::convert
