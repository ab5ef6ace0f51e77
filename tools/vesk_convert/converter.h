// Turns parsed inputs into days and days into the dates of every calendar
// shown, through the engine.
#pragma once

#include <string>
#include <vector>

#include "engine/types.h"
#include "engine/session_state.h"
#include "tools/vesk_convert/input_parse.h"
#include "tools/vesk_convert/options.h"

namespace vesk::convert {

// One calendar and variant of the output, with what its conversion left.
struct DateEntry {
    CalendarKind kind = Gregorian;
    int variant = 1;
    std::int16_t status = Valid;
    CalendarDate date;
    std::int32_t hebrewYearLength = 0;
    bool malikiLeapFlag = false;
    bool uighurLeapFlag = false;
};

struct Conversion {
    bool ok = false;
    JulianDay day = 0;
    // On failure: the status and its message as the entry form words it.
    std::int16_t status = Valid;
    std::string error;
    std::vector<DateEntry> entries;  // in calendar order; Day Number left out
};

class Converter {
  public:
    explicit Converter(const Options& options);

    // A session holding the chosen variants, for parsing inputs.
    const SessionState& session() const { return parseSession_; }
    const std::vector<DateEntry>& shown() const { return shown_; }

    // A parsed day or date (not an error) to its day; false with the status
    // and message when the date cannot be converted.
    bool toDay(const ParsedInput& input, JulianDay& day, std::int16_t& status,
               std::string& message);
    // Fills c with day in every shown calendar.
    void convertDay(JulianDay day, Conversion& c);
    // Both steps; false when the date cannot be converted.
    bool convert(const ParsedInput& input, Conversion& c);

  private:
    // Last result of an astronomical calendar, so that the next day can
    // often be had without a new year computation.
    struct Memo {
        bool valid = false;
        JulianDay day = 0;
        DateEntry entry;
    };
    void convertEntry(JulianDay day, DateEntry& e, Memo& memo);

    SessionState s_;
    SessionState parseSession_;
    CalendarKind from_;
    std::uint8_t inputVariant_;
    std::vector<DateEntry> shown_;
    std::vector<Memo> memos_;
};

}  // namespace vesk::convert
