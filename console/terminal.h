// Where the screen model meets a terminal: a real one (ncursesw) or a script.
#pragma once

#include <cstdint>

#include "console/screen_buffer.h"

namespace vesk {

// A key press as the PC keyboard delivers it; character 0 marks a special key.
struct KeyPress {
    std::uint8_t character = 0;
    std::uint8_t scan = 0;

    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

class Terminal {
  public:
    virtual ~Terminal() = default;
    // Puts the buffer before the user; only what changed needs to be sent.
    virtual void present(const ScreenBuffer& screen) = 0;
    // Waits for one key press.
    virtual KeyPress readKey() = 0;
    // A short tone (400 Hz, 50 ms where the terminal can) or the bell.
    virtual void beep() = 0;
};

}  // namespace vesk
