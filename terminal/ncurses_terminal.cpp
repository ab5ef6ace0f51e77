#include "terminal/ncurses_terminal.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/cp437.h"
#include "terminal/capability_strings.h"
#include "terminal/entry_check.h"
#include "terminal/terminal_setup.h"
#include "terminal/terminfo_keys.h"

// term.h defines these as macros over the terminfo capabilities.
#undef lines
#undef columns

namespace vesk {

struct NcursesTerminal::Screen {
    SCREEN* handle = nullptr;
};

namespace {

// Text-mode colour number (blue 1, cyan 3, ...) to curses (red 1, yellow 3).
constexpr short CursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

bool startsWith(const char* s, const char* prefix) {
    return s != nullptr && std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

const char* capability(const char* name) {
    return capabilityString(name);
}

// A string the terminal sends as it is, or "" where the entry has none or
// one that only tiparm could expand.
std::string plain(const char* name) {
    return plainString(capability(name)).value_or("");
}

// newterm says only that it failed.
std::string whyNotStarted(const char* term, EntryCheck::Result result) {
    const std::string name = "\"" + printableName(term) + "\"";
    switch (result) {
        case EntryCheck::Loads:
            return "cannot start the terminal of type " + name;
        case EntryCheck::NoDatabase:
            return "no terminal database found for terminal type " + name;
        case EntryCheck::Crashes:
            return "the terminfo entry of terminal type " + name +
                   " is damaged: the terminal library fails reading it";
        case EntryCheck::Unknown:
            break;
    }
    return "unknown terminal type " + name;
}

}  // namespace

NcursesTerminal::NcursesTerminal(NcursesOptions options) : options_(options) {
    std::setlocale(LC_ALL, "");
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    const char* term = options_.term != nullptr ? options_.term : std::getenv("TERM");
    if (term == nullptr || *term == '\0') throw std::runtime_error("TERM is not set");
    linuxConsole_ = startsWith(term, "linux");
    escDelay_ = options_.escDelay >= 0 ? options_.escDelay
                                       : escDelayFrom(std::getenv("ESCDELAY"), DefaultEscDelay);

    // Our handlers first, so that ncurses installs none of its own, and
    // before the library reads a byte of the entry, so that a fault inside
    // it still gives the terminal back.
    if (options_.handleSignals) {
        rescue_ = std::make_unique<FaultRescue>(fileno(options_.out));
        signals_ = std::make_unique<SignalPipe>();
    }
    const EntryCheck entry = checkEntry(term, fileno(options_.out));
    if (entry.result != EntryCheck::Loads)
        throw std::runtime_error(whyNotStarted(term, entry.result));

    screen_ = new Screen;
    bool placesCursor = false;
    {
        const StartingSize size(fileno(options_.out), entry.size);
        screen_->handle = newterm(term, options_.out, options_.in);
        if (screen_->handle != nullptr) {
            set_term(screen_->handle);
            placesCursor = capability("cup") != nullptr;
            // Until it has once come back from endwin, ncurses 6.4 sends its
            // output at every cursor move; coming back now, before anything
            // is drawn and while the size above holds, lets each update
            // leave in one write.
            if (placesCursor) {
                endwin();
                doupdate();
            }
        }
    }
    if (screen_->handle == nullptr) {
        delete screen_;
        screen_ = nullptr;
        throw std::runtime_error(whyNotStarted(term, EntryCheck::Loads));
    }
    if (!placesCursor) {
        endwin();
        delscreen(screen_->handle);
        delete screen_;
        screen_ = nullptr;
        throw std::runtime_error("terminal type \"" + printableName(term) +
                                 "\" cannot place the cursor: a full-screen terminal is needed");
    }
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    // The keypad-transmit mode that the entry's key strings are written
    // for, but with the keypad numeric: in application mode urxvt, st and
    // Eterm send the same ESC O x for keypad 8 and for keypad Up, and
    // nothing can tell them apart; in numeric mode the terminal applies
    // NumLock itself. ncurses is left out of it (keypad off), or it would
    // send the entry's own string again on every return from endwin.
    keypadOn_ = withNumericKeypad(plain("smkx"));
    emit(keypadOn_.c_str());
    keys_ = keysFromTerminfo(capability, utf8_).table;
    stream_ = KeyStream(KeyDecoderOptions{utf8_, &keys_});
    meta(stdscr, TRUE);
    typeahead(-1);  // never cut an update short to look at the keyboard
    findSynchronizedUpdate();

    const char* noColor = std::getenv("NO_COLOR");
    const bool colourWanted = options_.colour && (noColor == nullptr || *noColor == '\0');
    if (colourWanted && has_colors() && start_color() == OK) {
        // Outside the 80 x 25 screen the terminal keeps its own colours
        // where it can; a colour pair that cannot be made leaves no colours.
        use_default_colors();
        if (COLORS >= 16 && COLOR_PAIRS >= 129) {
            mode_ = ColourMode::Full16;
            for (int bg = 0; bg < 8; ++bg)
                for (int fg = 0; fg < 16; ++fg)
                    if (init_pair(static_cast<short>(1 + bg * 16 + fg),
                                  static_cast<short>(CursesColour[fg & 7] + (fg & 8)),
                                  CursesColour[bg]) != OK)
                        mode_ = ColourMode::Mono;
        } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
            mode_ = ColourMode::Bold8;
            // Pair 0 stays the terminal's own: black on black is never drawn.
            for (int bg = 0; bg < 8; ++bg)
                for (int fg = 0; fg < 8; ++fg)
                    if (bg * 8 + fg != 0 && init_pair(static_cast<short>(bg * 8 + fg),
                                                      CursesColour[fg], CursesColour[bg]) != OK)
                        mode_ = ColourMode::Mono;
        }
    }
    if (rescue_)
        rescue_->setFarewell(plain("sgr0") + plain("cnorm") + plain("rmkx") + plain("rmcup"));
    shapeCursor_ = !linuxConsole_ && (capability("Ss") != nullptr || startsWith(term, "xterm") ||
                                      startsWith(term, "tmux"));
    erase();
    checkSize();
}

NcursesTerminal::~NcursesTerminal() {
    restore();
}

// Straight to the terminal in one write: called only when ncurses has
// flushed its own output, so the order holds.
void NcursesTerminal::emit(const char* sequence) {
    const int fd = fileno(options_.out);
    std::size_t left = std::strlen(sequence);
    while (left > 0) {
        const ssize_t n = ::write(fd, sequence, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the terminal is gone; readKey will notice
        sequence += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Sync is tmux's string, taking 1 to begin and 2 to end, or its older flag
// for the DCS form; BSU and ESU are a plain pair.
void NcursesTerminal::findSynchronizedUpdate() {
    // A Sync that asks for anything but one number is left alone: tiparm
    // would read the number as a pointer.
    const char* sync = capability("Sync");
    if (sync != nullptr && takesIntegers(sync, 1)) {
        const char* begin = tiparm(sync, 1);
        if (begin != nullptr) syncBegin_ = begin;
        const char* end = tiparm(sync, 2);
        if (end != nullptr) syncEnd_ = end;
    } else if (!plain("BSU").empty() && !plain("ESU").empty()) {
        syncBegin_ = plain("BSU");
        syncEnd_ = plain("ESU");
    } else if (sync == nullptr && tigetflag(const_cast<char*>("Sync")) > 0) {
        syncBegin_ = "\033P=1s\033\\";
        syncEnd_ = "\033P=2s\033\\";
    }
    if (syncBegin_.empty() || syncEnd_.empty()) {
        syncBegin_.clear();
        syncEnd_.clear();
    }
}

// ncurses offers no way into its own buffer, so the begin and the end go
// on either side of its one write.
void NcursesTerminal::beginUpdate() {
    if (syncBegin_.empty()) return;
    emit(syncBegin_.c_str());
    updateBegun_ = true;
}

void NcursesTerminal::endUpdate() {
    if (!updateBegun_) return;
    emit(syncEnd_.c_str());
    updateBegun_ = false;
}

void NcursesTerminal::restore() {
    if (restored_ || screen_ == nullptr) return;
    restored_ = true;
    set_term(screen_->handle);
    // Without an alternate screen the user's screen cannot come back; leave
    // it cleared in the terminal's own colours rather than in ours.
    if (capability("rmcup") == nullptr) {
        attrset(A_NORMAL);
        bkgdset(' ');
        erase();
        refresh();
    }
    if (linuxConsole_) {
        emit("\033[?0c");
        if (beeped_) emit("\033[10]\033[11]");  // the console's own bell again
    } else if (shapeCursor_) {
        // 0: the shape the user's terminal is set to (terminfo's Se names
        // one fixed shape instead).
        emit("\033[0 q");
    }
    curs_set(1);
    endwin();
    std::fflush(options_.out);
    // An update cut short must not leave the terminal holding the screen
    // back; an end without a begin is an error to some (kitty).
    endUpdate();
    delscreen(screen_->handle);
    delete screen_;
    screen_ = nullptr;
    signals_.reset();
    rescue_.reset();
}

void NcursesTerminal::checkSize() {
    tooSmall_ = LINES < ScreenRows || COLS < ScreenColumns;
}

void NcursesTerminal::drawTooSmall() {
    erase();
    attrset(A_NORMAL);
    mvaddstr(0, 0, "VESK needs a terminal of at least 80 x 25 characters.");
    char line[120];
    std::snprintf(line, sizeof line, "This one has %d x %d. Enlarge it, or press Ctrl-C to leave.",
                  COLS, LINES);
    mvaddstr(1, 0, line);
    leaveok(stdscr, TRUE);
    beginUpdate();
    curs_set(0);
    cursorState_ = -1;
    if (refresh() != OK) throw TerminalExit{0, 1};
    endUpdate();
}

void NcursesTerminal::setCursorShape(bool visible) {
    const int state = visible ? 1 : 0;
    if (state == cursorState_) return;
    cursorState_ = state;
    if (!visible) {
        curs_set(0);
        return;
    }
    curs_set(1);
    // The underline of the text screen, where the terminal can shape it.
    if (linuxConsole_)
        emit("\033[?2c");
    else if (shapeCursor_)
        emit("\033[4 q");
}

void NcursesTerminal::present(const ScreenBuffer& screen) {
    wanted_ = screen;
    render(false);
}

void NcursesTerminal::render(bool force) {
    if (screen_ == nullptr) return;
    if (tooSmall_) {
        drawTooSmall();
        return;
    }
    bool changed = force || !haveLast_;
    for (int r = 1; r <= ScreenRows; ++r) {
        for (int c = 1; c <= ScreenColumns; ++c) {
            const Cell& cell = wanted_.at(c, r);
            if (haveLast_ && !force && cell == last_.at(c, r)) continue;
            changed = true;
            const int fg = textColourOf(cell.attribute), bg = backgroundOf(cell.attribute);
            attr_t attr = A_NORMAL;
            short pair = 0;
            switch (mode_) {
                case ColourMode::Full16:
                    pair = static_cast<short>(1 + bg * 16 + fg);
                    break;
                case ColourMode::Bold8:
                    pair = static_cast<short>(bg * 8 + (fg & 7));
                    if (fg & 8) attr |= A_BOLD;
                    break;
                case ColourMode::Mono:
                    // The blue ground and black are plain; every other ground
                    // is a highlight and must stay visible.
                    if (bg != 0 && bg != 1) attr |= A_REVERSE;
                    break;
            }
            wchar_t text[2] = {L' ', L'\0'};
            if (utf8_) {
                text[0] = static_cast<wchar_t>(cp437ToUnicode(cell.character));
                if (wcwidth(text[0]) != 1)
                    text[0] = static_cast<wchar_t>(cp437ToAscii(cell.character));
            } else {
                text[0] = static_cast<wchar_t>(cp437ToAscii(cell.character));
            }
            cchar_t cc;
            setcchar(&cc, text, attr, pair, nullptr);
            mvwadd_wch(stdscr, r - 1, c - 1, &cc);
        }
    }
    const bool visible = wanted_.cursorVisible();
    // Where a hidden cursor stands is nobody's business.
    const bool cursorChanged = visible != last_.cursorVisible() ||
                               (visible && (wanted_.cursorColumn != last_.cursorColumn ||
                                            wanted_.cursorRow != last_.cursorRow));
    if (!changed && !cursorChanged) return;  // nothing to send
    if (force) cursorState_ = -1;
    leaveok(stdscr, visible ? FALSE : TRUE);
    if (visible) wmove(stdscr, wanted_.cursorRow - 1, wanted_.cursorColumn - 1);
    beginUpdate();
    if (wnoutrefresh(stdscr) != OK || doupdate() != OK) throw TerminalExit{0, 1};
    setCursorShape(visible);
    endUpdate();
    last_ = wanted_;
    haveLast_ = true;
}

void NcursesTerminal::onResize() {
    if (const std::optional<WindowSize> size = windowSizeOf(fileno(options_.out))) {
        const WindowSize use = clampSize(*size);
        if ((use.height != LINES || use.width != COLS) && resizeterm(use.height, use.width) != OK)
            throw std::runtime_error("cannot follow the window to its new size");
    }
    checkSize();
    erase();
    clearok(curscr, TRUE);
    haveLast_ = false;
    cursorState_ = -1;
    render(true);
}

// The shell gets its terminal back while the program is stopped; on
// continuing the screen is drawn again, for the size the window has now.
void NcursesTerminal::suspend() {
    endwin();
    std::fflush(options_.out);
    signals_->stopProcess();
    emit(keypadOn_.c_str());
    onResize();
}

void NcursesTerminal::waitForInput(int timeoutMs, bool& input) {
    input = false;
    for (;;) {
        pollfd fds[2] = {{options_.inFd, POLLIN, 0}, {signals_ ? signals_->fd() : -1, POLLIN, 0}};
        const int n = poll(fds, signals_ ? 2 : 1, timeoutMs);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw TerminalExit{0, 1};
        }
        if (signals_ && (fds[1].revents & POLLIN)) {
            const int sig = signals_->take();
            if (endsProgram(sig)) throw TerminalExit{sig, 0};
            if (sig == SIGTSTP) suspend();
            if (sig == SIGWINCH) onResize();
            continue;
        }
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) input = true;
        return;  // input, or the timeout
    }
}

void NcursesTerminal::readInput() {
    char bytes[4096];
    for (;;) {
        const ssize_t n = read(options_.inFd, bytes, sizeof bytes);
        if (n > 0) {
            stream_.feed(std::string_view(bytes, static_cast<std::size_t>(n)));
            return;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) return;
        throw TerminalExit{0, 1};  // the terminal went away
    }
}

KeyPress NcursesTerminal::readKey() {
    for (;;) {
        KeyPress k;
        KeyStream::Result r = stream_.next(false, k);
        if (r == KeyStream::Waiting) {
            bool input = false;
            waitForInput(escDelay_, input);
            if (input) {
                readInput();  // the rest of the sequence, perhaps
                continue;
            }
            r = stream_.next(true, k);
        }
        if (r == KeyStream::Ready) {
            // Raw mode passes Ctrl-C as character 3: it leaves the program.
            if (k.character == 3) throw TerminalExit{0, 130};
            if (tooSmall_) continue;  // the screen cannot be seen
            return k;
        }
        if (r == KeyStream::Empty) {
            bool input = false;
            while (!input)
                waitForInput(-1, input);
            readInput();
        }
    }
}

void NcursesTerminal::beep() {
    if (screen_ == nullptr) return;
    // The Linux console can sound the text screen's 400 Hz, 50 ms tone.
    if (linuxConsole_) emit("\033[10;400]\033[11;50]");
    beeped_ = true;
    ::beep();
}

}  // namespace vesk
