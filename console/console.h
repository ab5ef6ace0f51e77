// The text console the screens draw on: an 80 x 25 buffer that behaves as a
// PC text screen, in front of a Terminal. Positions are (column, row) from 1,
// relative to the current window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/screen_buffer.h"
#include "console/terminal.h"

namespace vesk {

class Console {
  public:
    // directVideo on: the buffer is presented when the program waits for a
    // key; off: after every write as well.
    explicit Console(Terminal& terminal, bool directVideo = true);

    // Platform operations.
    void ClearScreen();
    void ClearToLineEnd();
    void MoveCursor(int column, int row);
    int CursorColumn() const;
    int CursorRow() const;
    void SetWindow(int left, int top, int right, int bottom);
    void Write(std::string_view text);  // code page 437 bytes
    void WriteChar(std::uint8_t c);
    // Moves to (column, row) and writes text cut before column 80, so that a
    // long text can never wrap onto the next row or scroll the screen.
    void WriteAt(int column, int row, std::string_view text);
    // Right-aligned in width columns; wider numbers take the room they need.
    void WriteNumber(long long value, int width = 0);
    void TextColour(int colour);      // 0..15
    void TextBackground(int colour);  // 0..7
    void SetCursorShape(std::uint8_t start, std::uint8_t end);

    // Conventions shared by all screens.
    void ColoursNormal();
    void ColoursHighlight();
    void ColourKeyName();
    void ColourKeyText();
    void ColourNotice();
    void ColourHeading();
    KeyPress ReadKeyCode();
    void DropKey();
    void Beep();
    void HideCursor();
    void ShowCursor();

    // Writes a key hint: name in ColourKeyName, text in ColourKeyText, then
    // back to ColoursNormal.
    void WriteKeyHint(std::string_view name, std::string_view text);

    // Sends the buffer to the terminal now.
    void Present();

    const ScreenBuffer& buffer() const { return screen_; }
    int textColour() const { return textColour_; }
    int backgroundColour() const { return background_; }
    int windowLeft() const { return left_; }
    int windowTop() const { return top_; }
    int windowRight() const { return right_; }
    int windowBottom() const { return bottom_; }
    bool isFullScreenWindow() const {
        return left_ == 1 && top_ == 1 && right_ == ScreenColumns && bottom_ == ScreenRows;
    }
    // How many times a window has scrolled since the console was made.
    long scrollCount() const { return scrolls_; }

  private:
    std::uint8_t attribute() const;
    void put(std::uint8_t c);
    void newLine();
    void afterWrite();

    Terminal& terminal_;
    bool directVideo_;
    ScreenBuffer screen_;
    int left_ = 1, top_ = 1, right_ = ScreenColumns, bottom_ = ScreenRows;
    int textColour_ = 7;
    int background_ = 0;
    long scrolls_ = 0;
};

// n blanks, n from 0 to 79.
std::string Blanks(int n);

}  // namespace vesk
