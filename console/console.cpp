#include "console/console.h"

#include <algorithm>
#include <cstdio>

namespace vesk {

std::string ScreenBuffer::rowText(int row) const {
    return text(1, row, ScreenColumns);
}

std::string ScreenBuffer::text(int column, int row, int count) const {
    std::string out;
    if (row < 1 || row > ScreenRows) return out;
    for (int c = column; c < column + count && c <= ScreenColumns; ++c)
        if (c >= 1) out.push_back(static_cast<char>(cells[row - 1][c - 1].character));
    return out;
}

Console::Console(Terminal& terminal, bool directVideo)
    : terminal_(terminal), directVideo_(directVideo) {}

std::uint8_t Console::attribute() const {
    return static_cast<std::uint8_t>((background_ << 4) | textColour_);
}

void Console::afterWrite() {
    if (!directVideo_) Present();
}

void Console::Present() {
    terminal_.present(screen_);
}

void Console::ClearScreen() {
    const Cell blank{' ', attribute()};
    for (int r = top_; r <= bottom_; ++r)
        for (int c = left_; c <= right_; ++c)
            screen_.cells[r - 1][c - 1] = blank;
    screen_.cursorColumn = left_;
    screen_.cursorRow = top_;
    afterWrite();
}

void Console::ClearToLineEnd() {
    const Cell blank{' ', attribute()};
    for (int c = screen_.cursorColumn; c <= right_; ++c)
        screen_.cells[screen_.cursorRow - 1][c - 1] = blank;
    afterWrite();
}

void Console::MoveCursor(int column, int row) {
    // Like the PC console, a position outside the window is ignored.
    const int c = left_ + column - 1;
    const int r = top_ + row - 1;
    if (column < 1 || row < 1 || c > right_ || r > bottom_) return;
    screen_.cursorColumn = c;
    screen_.cursorRow = r;
}

int Console::CursorColumn() const {
    return screen_.cursorColumn - left_ + 1;
}
int Console::CursorRow() const {
    return screen_.cursorRow - top_ + 1;
}

void Console::SetWindow(int left, int top, int right, int bottom) {
    if (left < 1 || top < 1 || right > ScreenColumns || bottom > ScreenRows || left > right ||
        top > bottom)
        return;
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    screen_.cursorColumn = left_;
    screen_.cursorRow = top_;
}

void Console::newLine() {
    if (screen_.cursorRow < bottom_) {
        ++screen_.cursorRow;
        return;
    }
    // Scroll the window up by one row.
    for (int r = top_; r < bottom_; ++r)
        for (int c = left_; c <= right_; ++c)
            screen_.cells[r - 1][c - 1] = screen_.cells[r][c - 1];
    const Cell blank{' ', attribute()};
    for (int c = left_; c <= right_; ++c)
        screen_.cells[bottom_ - 1][c - 1] = blank;
    ++scrolls_;
}

void Console::put(std::uint8_t c) {
    switch (c) {
        case 7:
            terminal_.beep();
            return;
        case 8:
            if (screen_.cursorColumn > left_) --screen_.cursorColumn;
            return;
        case 10:
            newLine();
            return;
        case 13:
            screen_.cursorColumn = left_;
            return;
        default:
            break;
    }
    screen_.cells[screen_.cursorRow - 1][screen_.cursorColumn - 1] = Cell{c, attribute()};
    if (screen_.cursorColumn < right_) {
        ++screen_.cursorColumn;
    } else {
        screen_.cursorColumn = left_;
        newLine();
    }
}

void Console::Write(std::string_view text) {
    for (char ch : text)
        put(static_cast<std::uint8_t>(ch));
    afterWrite();
}

void Console::WriteChar(std::uint8_t c) {
    put(c);
    afterWrite();
}

void Console::WriteAt(int column, int row, std::string_view text) {
    MoveCursor(column, row);
    Write(text.substr(0, static_cast<std::size_t>(ScreenColumns - column)));
}

void Console::WriteNumber(long long value, int width) {
    char digits[32];
    const int n = std::snprintf(digits, sizeof digits, "%lld", value);
    std::string text;
    if (width > n) text.assign(static_cast<std::size_t>(width - n), ' ');
    text.append(digits, static_cast<std::size_t>(n));
    Write(text);
}

void Console::TextColour(int colour) {
    textColour_ = colour & 0x0F;
}
void Console::TextBackground(int colour) {
    background_ = colour & 0x07;
}

void Console::SetCursorShape(std::uint8_t start, std::uint8_t end) {
    screen_.cursorStart = start;
    screen_.cursorEnd = end;
    afterWrite();
}

void Console::ColoursNormal() {
    TextBackground(1);
    TextColour(14);
}
void Console::ColoursHighlight() {
    TextBackground(6);
    TextColour(11);
}
void Console::ColourKeyName() {
    TextColour(14);
}
void Console::ColourKeyText() {
    TextColour(11);
}
void Console::ColourNotice() {
    TextColour(10);
}
void Console::ColourHeading() {
    TextColour(11);
}

KeyPress Console::ReadKeyCode() {
    Present();
    return terminal_.readKey();
}

void Console::DropKey() {
    (void)ReadKeyCode();
}

void Console::Beep() {
    terminal_.beep();
}

void Console::HideCursor() {
    SetCursorShape(0x20, 0);
}
void Console::ShowCursor() {
    SetCursorShape(6, 7);
}

void Console::WriteKeyHint(std::string_view name, std::string_view text) {
    ColourKeyName();
    Write(name);
    ColourKeyText();
    Write(text);
    ColoursNormal();
}

std::string Blanks(int n) {
    return std::string(static_cast<std::size_t>(std::clamp(n, 0, 79)), ' ');
}

}  // namespace vesk
