// The command line of vesk-convert. Parsing never aborts or throws (but for
// want of memory): every fault becomes a message for a usage error.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "parse/language_names.h"
#include "tools/vesk_convert/feasts.h"
#include "vesk/records.h"
#include "vesk/vesk.h"

namespace vesk::convert {

enum class Format { Text, Json, Csv, Template };

// By calendar, the Western calendar (its region) too.
using VariantChoice = std::array<std::uint8_t, all_calendar_count>;

constexpr VariantChoice firstVariants() {
    VariantChoice v{};
    v.fill(1);
    return v;
}

struct Options {
    Calendar from = Calendar::day_number;
    VariantChoice variants = firstVariants();
    bool allVariants = false;
    Format format = Format::Text;
    bool formatGiven = false;
    std::string formatTemplate;  // Format::Template: "%d %B %Y"
    // The calendars shown, in this order; empty for all of them (the
    // Western calendar is shown only where a region is named).
    std::vector<Calendar> calendars;
    // For each of calendars: the variant shown there where it is its own, a
    // western region (several may be shown) or the variant key of --to; 0
    // where the variant of `variants` is shown.
    std::vector<std::uint8_t> shownVariants;
    // --to: one calendar, one line an input; its variant key names the
    // variant of the output only, so that --from julian/spanish-era --to
    // julian/anno-domini converts between the two.
    bool hasTo = false;
    Calendar to = Calendar::gregorian;
    std::uint8_t toVariant = 0;
    // --year-start: which count a plain year of a western input follows;
    // without it a year that the two counts read differently is refused.
    bool hasYearStart = false;
    YearCount yearStart = YearCount::january;
    // --style-marks: O.S. and N.S. after western years in text.
    bool styleMarks = false;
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
    FeastOptions feasts;              // --feasts, --year-table
    // --from gedcom: each input is a GEDCOM date value, its calendar from
    // its escape; --from gedcom-file: standard input is a GEDCOM file whose
    // DATE lines are converted.
    bool gedcomInput = false;
    bool gedcomFile = false;
    // --gedcom CALENDAR: each result written as a GEDCOM date value of that
    // calendar, in the grammar of --gedcom-version.
    bool gedcomOutput = false;
    Variant gedcomCalendar;
    GedcomVersion gedcomVersion = GedcomVersion::v551;
    // --ranges: CSV with the first and the last day of each input, for the
    // inputs that name a range of days (always with --from gedcom).
    bool ranges = false;
    // --language: the month and weekday names of the output.
    Language language = Language::en;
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
