// The pieces of the text format's lines, taken from the result screen's
// line (present/line_text.h) and encoded once: UTF-8, with their width in
// columns (code page 437 characters, one a column).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "present/line_text.h"

namespace vesk::convert {

struct Piece {
    std::string text;
    std::size_t width = 0;
};

Piece piece(std::string_view cp437);
Piece piece(const std::vector<TextRun>& runs);

// The line's start: the calendar's name (code page 437) at its column,
// blanks up to the date's column.
std::string lineHead(std::string_view name);
// The head, the dash and the line's end.
std::string dashLine(std::string_view head);
// " Tishri [1] ": from after the day to the year.
Piece monthPiece(Variant v, const DisplayToggles& t, int month);
// "  Anno Domini": what follows the year.
Piece eraPiece(Variant v, bool before);

// The days as the line writes them, two columns each.
class DayTexts {
  public:
    DayTexts();
    std::string_view operator()(int day) {
        if (day >= 0 && day < static_cast<int>(texts_.size()))
            return texts_[static_cast<std::size_t>(day)];
        return other(day);
    }

  private:
    std::string_view other(int day);

    std::array<std::string, 100> texts_;
    std::string other_;
};

}  // namespace vesk::convert
