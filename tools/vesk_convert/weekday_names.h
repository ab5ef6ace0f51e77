// The weekday names of the output language, looked up once for the formats
// that write one a row.
#pragma once

#include <array>
#include <string_view>

#include "tools/vesk_convert/language.h"
#include "vesk/vesk.h"

namespace vesk::convert {

class WeekdayNames {
  public:
    explicit WeekdayNames(Language l) {
        for (int k = 0; k < 7; ++k)
            names_[static_cast<std::size_t>(k)] = weekdayText(l, k);
    }
    std::string_view of(Day day) const { return names_[static_cast<std::size_t>(weekday(day))]; }

  private:
    std::array<std::string_view, 7> names_;
};

}  // namespace vesk::convert
