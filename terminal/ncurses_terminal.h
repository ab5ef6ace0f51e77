// The real terminal: the 80 x 25 buffer through ncursesw at the top left of
// the terminal, keys read as raw bytes and decoded by terminal/key_decoder.h
// with the key strings of the terminal's terminfo entry.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "console/screen_buffer.h"
#include "console/terminal.h"
#include "terminal/fault_rescue.h"
#include "terminal/key_stream.h"
#include "terminal/key_table.h"
#include "terminal/terminal_signals.h"

namespace vesk {

constexpr int DefaultEscDelay = 60;

struct NcursesOptions {
    int inFd = 0;
    std::FILE* in = stdin;
    std::FILE* out = stdout;
    const char* term = nullptr;  // nullptr: $TERM
    bool handleSignals = true;
    // Colours unless the terminal has none or NO_COLOR is set.
    bool colour = true;
    // Milliseconds of quiet after Esc before it counts as the Esc key; -1
    // for ESCDELAY, or DefaultEscDelay where that is not set.
    int escDelay = -1;
};

enum class ColourMode { Full16, Bold8, Mono };

class NcursesTerminal : public Terminal {
  public:
    explicit NcursesTerminal(NcursesOptions options = {});
    ~NcursesTerminal() override;
    NcursesTerminal(const NcursesTerminal&) = delete;
    NcursesTerminal& operator=(const NcursesTerminal&) = delete;

    void present(const ScreenBuffer& screen) override;
    // Throws TerminalExit on Ctrl-C, on a signal that ends the program and
    // when the terminal goes away.
    KeyPress readKey() override;
    void beep() override;

    // Gives the terminal back to the user; safe to call twice.
    void restore();

    ColourMode colourMode() const { return mode_; }
    bool unicode() const { return utf8_; }
    bool synchronizedUpdates() const { return !syncBegin_.empty(); }

  private:
    struct Screen;
    void render(bool force);
    void drawTooSmall();
    void checkSize();
    void onResize();
    void waitForInput(int timeoutMs, bool& input);
    void readInput();
    void suspend();
    void setCursorShape(bool visible);
    void emit(const char* sequence);
    void findSynchronizedUpdate();
    void beginUpdate();
    void endUpdate();

    NcursesOptions options_;
    std::unique_ptr<FaultRescue> rescue_;
    std::unique_ptr<SignalPipe> signals_;
    Screen* screen_ = nullptr;
    // The terminal's synchronized-update strings, empty where it has none.
    std::string syncBegin_;
    std::string syncEnd_;
    bool updateBegun_ = false;
    // The entry's keypad-transmit string with the keypad numeric.
    std::string keypadOn_;
    bool utf8_ = false;
    bool linuxConsole_ = false;
    bool shapeCursor_ = false;
    ColourMode mode_ = ColourMode::Mono;
    bool tooSmall_ = false;
    bool restored_ = false;
    bool beeped_ = false;
    bool haveLast_ = false;
    ScreenBuffer wanted_;
    ScreenBuffer last_;
    int cursorState_ = -1;  // -1 unknown, 0 hidden, 1 shown
    int escDelay_ = DefaultEscDelay;
    KeyTable keys_;     // the entry's key strings
    KeyStream stream_;  // bytes read but not yet keys
};

}  // namespace vesk
