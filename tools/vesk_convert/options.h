// The command line of vesk-convert. Parsing never aborts or throws: every
// fault becomes a message for a usage error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"

namespace vesk::convert {

enum class Format { Text, Json, Csv };

struct Options {
    CalendarKind from = DayNumber;
    std::uint8_t variants[CalendarCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    bool allVariants = false;
    Format format = Format::Text;
    // The display toggles of the result screen, for the text format.
    bool showMonthNumbers = true;
    bool astronomicalCount = false;
    bool negativeYears = false;
    bool hasRange = false;
    std::string rangeFirst, rangeLast;  // inputs of the --from calendar
    std::int32_t step = 1;
    std::vector<std::string> inputs;
    bool help = false;
    bool version = false;
};

struct ParsedOptions {
    bool ok = false;
    std::string error;  // one line, for a usage error
    Options options;
};

// The arguments after the program name.
ParsedOptions parseArguments(const std::vector<std::string_view>& args);

std::string_view usageText();
std::string_view versionText();

}  // namespace vesk::convert
