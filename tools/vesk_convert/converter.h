// Turns parsed inputs into days and days into the dates of every calendar
// shown, through the library's public interface.
#pragma once

#include <memory>
#include <span>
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
    Conversion() = default;
    // Entries may view the conversion's own storage.
    Conversion(const Conversion&) = delete;
    Conversion& operator=(const Conversion&) = delete;

    bool ok = false;
    Day day = 0;
    // On failure: the status and the sentence that says why.
    Status status = Status::valid;
    std::string error;
    // In the order shown; Day Number left out. They lie in held, or for a
    // day of a range in the converter's block, until its next conversion.
    std::span<const DateEntry> entries;
    std::vector<DateEntry> held;
};

// The calendars and variants that options show, in their order.
std::vector<Variant> shownVariants(const Options& options);

class Converter {
  public:
    explicit Converter(const Options& options);

    const std::vector<Variant>& shown() const { return shown_; }

    // Fills c with day in every shown calendar.
    void convertDay(Day day, Conversion& c);
    // The days first, first + step, ... up to last will be asked for in
    // order: they are converted a block at a time through the batch kernels,
    // and convertDay takes each from its block. Other days are converted
    // one by one as before.
    void expectRange(Day first, Day last, std::int64_t step);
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
    void convertBlock();
    // The entries of the block's days from the k-th, Chunk of them (fewer
    // at the block's end), into chunk_.
    void fillChunk(std::size_t k);

    std::vector<Variant> shown_;
    std::vector<Memo> memos_;

    // The range expected, and its block: the days, and by shown entry that
    // goes through the batch call its columns (Block elements an entry).
    static constexpr std::size_t Block = 1024;
    bool ranged_ = false;
    std::int64_t next_ = 0, last_ = 0, step_ = 1;
    std::vector<Day> blockDays_;
    std::size_t taken_ = 0;                // of blockDays_
    std::vector<std::int32_t> blockSlot_;  // by entry: its column, or -1
    std::vector<std::int32_t> dayColumn_, monthColumn_, yearColumn_;
    std::vector<Status> statusColumn_;
    std::unique_ptr<bool[]> leapColumn_;
    std::vector<std::int16_t> lengthColumn_;
    // The entries of Chunk days of the block, a day's shown entries in a row:
    // few enough to stay in the cache with every variant shown.
    static constexpr std::size_t Chunk = 64;
    std::vector<DateEntry> chunk_;
};

}  // namespace vesk::convert
