// vesk-convert's feasts: "Easter 1352", "the Monday after Michaelmas 1352"
// and Roman dates as inputs, the --feasts fields of JSON and CSV (the
// computus figures, the day's feast and Sunday name, its Roman date) and
// the --year-table of a year's Easter, movable feasts and figures.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vesk/feasts.h"
#include "vesk/parse.h"

namespace vesk::convert {

struct Options;
class Formatter;
class CsvCells;
class Sink;

// The reckoning of the feasts: Julian, Gregorian or a Western region.
struct FeastReckoning {
    Reckoning reckoning = Reckoning::julian;
    int region = 0;  // 1..: western/<region>
};

struct FeastOptions {
    bool fields = false;  // --feasts RECKONING
    FeastReckoning fieldReckoning;
    bool yearTable = false;  // --year-table YEAR
    std::int32_t year = 0;
};

// --feasts and --year-table with their values; the message of a usage
// error, or empty.
std::string readFeastOption(std::string_view name, std::string_view value, FeastOptions& o);

// The text as a feast expression or a Roman date of the --from calendar
// (julian, gregorian or western/<region>), into out. False, out unchanged,
// when the text is neither or the calendar has no feasts.
bool readFeastInput(const Options& options, std::string_view text, ParseResult& out);

// The formatter that make builds for the options, or the CSV cells, with the
// feasts' fields added where --feasts asks for them; else as they are.
using FormatterMaker = std::function<std::unique_ptr<Formatter>(const Options&)>;
std::unique_ptr<Formatter> withFeastFields(const Options& options, const FormatterMaker& make);
std::unique_ptr<CsvCells> withFeastCells(const Options& options, std::unique_ptr<CsvCells> c);

// A template's feast field "%{golden}" at text[i] ('%'): the place of its
// closing brace, or npos for a name that is not one of them.
std::size_t feastTemplateFieldEnd(std::string_view text, std::size_t i);

// --year-table, and the check that --feasts has a format with fields: an
// exit status, or -1 when the run goes on as usual.
int runFeastOptions(const Options& options, Sink& out, Sink& err);

}  // namespace vesk::convert
