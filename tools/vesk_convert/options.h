// The command line of vesk-convert. Parsing never aborts or throws (but for
// want of memory): every fault becomes a message for a usage error.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/vesk.h"

namespace vesk::convert {

enum class Format { Text, Json, Csv, Template };

constexpr std::array<std::uint8_t, calendar_count> firstVariants() {
    std::array<std::uint8_t, calendar_count> v{};
    v.fill(1);
    return v;
}

struct Options {
    Calendar from = Calendar::day_number;
    std::array<std::uint8_t, calendar_count> variants = firstVariants();
    bool allVariants = false;
    Format format = Format::Text;
    bool formatGiven = false;
    std::string formatTemplate;  // Format::Template: "%d %B %Y"
    // The calendars shown, in this order; empty for all of them.
    std::vector<Calendar> calendars;
    // --to: one calendar, one line an input.
    bool hasTo = false;
    Calendar to = Calendar::gregorian;
    // --csv-column: the column by number (from 1) or by its header's name.
    bool csvColumn = false;
    std::size_t csvColumnNumber = 0;
    std::string csvColumnName;
    bool csvHeader = true;
    // The display toggles of the result screen, for the text format.
    bool showMonthNumbers = true;
    bool astronomicalCount = false;
    bool negativeYears = false;
    bool hasRange = false;
    std::string rangeFirst, rangeLast;  // inputs of the --from calendar
    std::int32_t step = 1;
    std::vector<std::string> inputs;  // "-" reads standard input there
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

// The fault of a --format template, or empty when it is sound.
std::string templateError(std::string_view text);

std::string_view usageText();
std::string versionText();

}  // namespace vesk::convert
