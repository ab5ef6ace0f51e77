// What the ncurses terminal starts from: the window size it may use, the
// Esc delay, and a terminal name fit to be shown in a message.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace vesk {

struct WindowSize {
    int height = 0;  // rows
    int width = 0;   // columns
};

// The program draws 80 x 25 at the top left; a larger window is used up to
// this size, so that ncurses neither fails (it counts in 16 bits) nor holds
// gigabytes for cells nobody draws.
constexpr int MaxRows = 512;
constexpr int MaxColumns = 512;

WindowSize clampSize(WindowSize size);

// The size the terminal on fd reports, if it does.
std::optional<WindowSize> windowSizeOf(int fd);

// The size ncurses would take, LINES and COLUMNS before the terminal's own
// report and that before the entry's lines# and cols#, clamped; set in LINES
// and COLUMNS while it lives, so that ncurses starts with it and never
// allocates by an unclamped size, and the old values put back after.
class StartingSize {
  public:
    explicit StartingSize(int fd, std::optional<WindowSize> fromEntry = std::nullopt);
    ~StartingSize();
    StartingSize(const StartingSize&) = delete;
    StartingSize& operator=(const StartingSize&) = delete;

  private:
    std::optional<std::string> lines_, columns_;
    bool setLines_ = false;
    bool setColumns_ = false;
};

// Milliseconds of quiet after Esc before it is the Esc key: the value of
// ESCDELAY when it is a number up to 10000, else the fallback.
int escDelayFrom(const char* value, int fallback);

// A name with its control bytes, and any byte past ASCII, written as \xNN;
// one longer than MaxShownName is cut there and ends in "...".
constexpr std::size_t MaxShownName = 64;
std::string printableName(const char* name);

}  // namespace vesk
