// Turns parsed inputs into days and days into the dates of every calendar
// shown, through the library's public interface.
#pragma once

#include <string>
#include <vector>

#include "tools/vesk_convert/options.h"
#include "vesk/parse.h"
#include "vesk/vesk.h"

namespace vesk::convert {

// One calendar and variant of the output, with the date of the day in it.
struct DateEntry {
    Variant variant;
    DateResult result;
    // The Western calendar: the region's year and reckoning on the day.
    std::int32_t historicalYear = 0;
    Style style = Style::gregorian;
};

struct Conversion {
    bool ok = false;
    Day day = 0;
    // On failure: the status and the sentence that says why.
    Status status = Status::valid;
    std::string error;
    std::vector<DateEntry> entries;  // in the order shown; Day Number left out
};

// The calendars and variants that options show, in their order.
std::vector<Variant> shownVariants(const Options& options);

class Converter {
  public:
    explicit Converter(const Options& options);

    const std::vector<Variant>& shown() const { return shown_; }

    // Fills c with day in every shown calendar.
    void convertDay(Day day, Conversion& c);
    // A date read (not unreadable) in every shown calendar; false, with the
    // status and its sentence, when the date names no day.
    bool convert(const ParseResult& input, Conversion& c);

  private:
    // Last date of an astronomical calendar, so that the next day can often
    // be had without a new year computation.
    struct Memo {
        bool valid = false;
        Day day = 0;
        DateResult result;
    };
    void convertEntry(Day day, DateEntry& e, Memo& memo);

    std::vector<Variant> shown_;
    std::vector<Memo> memos_;
};

}  // namespace vesk::convert
