// The text format's line for a region of the Western calendar: laid out as
// the result screen's lines are (the name, the date from column 22), in
// words of its own, since the screens have no Western calendar. The date is
// written as the region wrote it, double-dated where its two counts of the
// year differ, then its era, its reckoning and the region:
//   "  Western             10 February [2] 1750/51  Anno Domini  Julian  Great Britain ..."
#pragma once

#include <array>
#include <string>

#include "tools/vesk_convert/converter.h"
#include "tools/vesk_convert/line_pieces.h"
#include "tools/vesk_convert/options.h"
#include "tools/vesk_convert/out_buffer.h"

namespace vesk::convert {

class WesternTextLine {
  public:
    WesternTextLine(const Options& options, Variant v);

    // The line of entry, the date of a day in the region.
    void write(OutBuffer& out, const DateEntry& entry);

  private:
    DisplayToggles toggles_;
    bool styleMarks_;
    std::string head_, dash_;
    std::array<std::string, 13> months_;  // " February [2] "
    std::string eraAfter_, eraBefore_;    // "  Anno Domini"
    std::array<std::string, 3> marks_;    // " O.S.", by Style
    std::array<std::string, 3> tails_;    // "  Julian  Great Britain and colonies\n"
    DayTexts days_;
    std::string scratch_;
};

}  // namespace vesk::convert
