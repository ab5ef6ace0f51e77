// The three output formats. Each record is appended to a buffer as UTF-8.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/vesk_convert/converter.h"
#include "tools/vesk_convert/options.h"

namespace vesk::convert {

// The status name given to an input that could not be read at all.
constexpr std::string_view InvalidInputStatus = "InvalidInput";

struct Record {
    enum class Kind { Converted, Failed, Invalid };
    Kind kind = Kind::Converted;
    std::string_view input;
    const Conversion* conversion = nullptr;  // Converted and Failed
    std::string_view error;                  // Failed and Invalid
    std::string_view status;                 // Failed and Invalid
};

class Formatter {
  public:
    virtual ~Formatter() = default;
    // Whatever comes before the first record (the CSV header).
    virtual void begin(std::string& out) { (void)out; }
    virtual void record(std::string& out, const Record& r) = 0;
};

std::unique_ptr<Formatter> makeFormatter(const Options& options,
                                         const std::vector<DateEntry>& shown);

// The session the wording reads for entry e: its variant, the status and the
// by-products of its conversion, and the display toggles of base.
void prepareView(SessionState& view, const DateEntry& e);
SessionState viewSession(const Options& options);

}  // namespace vesk::convert
