// The formats' records of inputs that name a range of days, and the GEDCOM
// output (--gedcom).
#pragma once

#include <string_view>

#include "tools/vesk_convert/formats.h"
#include "vesk/records.h"

namespace vesk::convert {

// Why a CSV of one day a row cannot hold a range.
constexpr std::string_view RangeInCsv =
    "names a range of days: give --ranges for the CSV columns of its first and last day";

// "partial", "between": the stable keys of JSON and CSV.
std::string_view rangeKindKey(DateKind k);
// "about", "between": the words of the text format.
std::string_view rangeKindWords(DateKind k);

// The formats of one day a record, which the range formats wrap.
std::unique_ptr<Formatter> makePlainFormatter(const Options& options,
                                              const std::vector<Variant>& shown);
std::unique_ptr<CsvCells> makePlainCsvCells(const Options& options,
                                            const std::vector<Variant>& shown);

}  // namespace vesk::convert
