// The text format's line for a calendar of the library only (french ..
// iso_week): laid out as the result screen's lines are (the name, the date
// from column 22, the leap mark at column 78), the date as the library
// writes it for the calendar's users, and what its users add to it:
//   "  French Republican   12 Thermidor an II  Duodi"
//   "  Mayan               9.12.11.5.18  6 Etz'nab 11 Yax"
#pragma once

#include <string>

#include "tools/vesk_convert/converter.h"
#include "tools/vesk_convert/out_buffer.h"

namespace vesk::convert {

class AddedTextLine {
  public:
    explicit AddedTextLine(Variant v);

    void write(OutBuffer& out, Day day, const DateEntry& entry);

  private:
    Variant variant_;
    std::string head_, dash_, era_, leapMark_;
    std::string scratch_, date_;
};

}  // namespace vesk::convert
