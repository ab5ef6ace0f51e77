// The 80 x 25 text screen as cells of code page 437 and colour attributes.
#pragma once

#include <cstdint>
#include <string>

namespace vesk {

constexpr int ScreenColumns = 80;
constexpr int ScreenRows = 25;

// attribute: background (0..7) in bits 4..6, text colour (0..15) in bits 0..3.
struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t attribute = 0x07;

    friend bool operator==(const Cell&, const Cell&) = default;
};

struct ScreenBuffer {
    Cell cells[ScreenRows][ScreenColumns];  // [row - 1][column - 1]
    int cursorColumn = 1;                   // absolute, 1..80
    int cursorRow = 1;                      // absolute, 1..25
    std::uint8_t cursorStart = 6;           // bit 5 set hides the cursor
    std::uint8_t cursorEnd = 7;

    bool cursorVisible() const { return (cursorStart & 0x20) == 0; }
    const Cell& at(int column, int row) const { return cells[row - 1][column - 1]; }
    // The 80 characters of a row (1..25), as code page 437 bytes.
    std::string rowText(int row) const;
    // The characters of a row from column for count cells.
    std::string text(int column, int row, int count) const;
    friend bool operator==(const ScreenBuffer&, const ScreenBuffer&) = default;
};

inline int textColourOf(std::uint8_t attribute) {
    return attribute & 0x0F;
}
inline int backgroundOf(std::uint8_t attribute) {
    return (attribute >> 4) & 0x07;
}

}  // namespace vesk
