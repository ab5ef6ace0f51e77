// The output formats. Each record is appended to a buffer as UTF-8.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/vesk_convert/converter.h"
#include "tools/vesk_convert/options.h"
#include "tools/vesk_convert/out_buffer.h"
#include "vesk/records.h"

namespace vesk::convert {

// The status name given to an input that could not be read at all.
constexpr std::string_view InvalidInputStatus = "InvalidInput";

struct Record {
    enum class Kind { Converted, Failed, Invalid, Empty };
    Kind kind = Kind::Converted;
    std::string_view input;
    const Conversion* conversion = nullptr;  // Converted; of a range its first day, if any
    // An input that may name a range of days (read as records write dates):
    // the range, and the conversion of its last day (none for an open end).
    const DateRange* range = nullptr;
    const Conversion* last = nullptr;
    std::string_view error;   // Failed and Invalid
    std::string_view status;  // Failed and Invalid
};

class Formatter {
  public:
    virtual ~Formatter() = default;
    // Whatever comes before the first record (the CSV header).
    virtual void begin(OutBuffer& out) { (void)out; }
    virtual void record(OutBuffer& out, const Record& r) = 0;
    // Why the last record could not be written in this format (an empty
    // line stands for it), or empty.
    virtual std::string_view refusal() const { return {}; }
    // What writes the records of single days (no range, never refused),
    // such as the days of --range: this, or the format a wrapper passes
    // them to unchanged.
    virtual Formatter& dayFormatter() { return *this; }
};

// The CSV columns of a record without its input: what --csv-column adds to
// each row of a file.
class CsvCells {
  public:
    virtual ~CsvCells() = default;
    // The names, each after a comma.
    virtual void header(OutBuffer& out) = 0;
    // The same names, in order, as header() writes them.
    std::vector<std::string> names();
    // The cells, each after a comma; an Empty record has every cell empty.
    virtual void cells(OutBuffer& out, const Record& r) = 0;
};

std::unique_ptr<Formatter> makeFormatter(const Options& options, const std::vector<Variant>& shown);
std::unique_ptr<CsvCells> makeCsvCells(const Options& options, const std::vector<Variant>& shown);

}  // namespace vesk::convert
