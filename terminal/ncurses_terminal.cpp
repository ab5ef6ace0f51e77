#include "terminal/ncurses_terminal.h"

#ifndef _XOPEN_SOURCE_EXTENDED
#define _XOPEN_SOURCE_EXTENDED 1
#endif
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <stdexcept>

#include "engine/cp437.h"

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
    char* s = tigetstr(const_cast<char*>(name));
    if (s == nullptr || s == reinterpret_cast<char*>(-1)) return nullptr;
    return s;
}

}  // namespace

NcursesTerminal::NcursesTerminal(NcursesOptions options) : options_(options) {
    std::setlocale(LC_ALL, "");
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    const char* term = options_.term != nullptr ? options_.term : std::getenv("TERM");
    if (term == nullptr || *term == '\0') throw std::runtime_error("TERM is not set");
    linuxConsole_ = startsWith(term, "linux");

    // Our handlers first, so that ncurses installs none of its own.
    if (options_.handleSignals) signals_ = std::make_unique<SignalPipe>();

    screen_ = new Screen;
    screen_->handle = newterm(term, options_.out, options_.in);
    if (screen_->handle == nullptr) {
        delete screen_;
        screen_ = nullptr;
        throw std::runtime_error(std::string("unknown terminal type \"") + term + "\"");
    }
    set_term(screen_->handle);
    if (capability("cup") == nullptr) {
        endwin();
        delscreen(screen_->handle);
        delete screen_;
        screen_ = nullptr;
        throw std::runtime_error(std::string("terminal type \"") + term +
                                 "\" cannot place the cursor: a full-screen terminal is needed");
    }
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);  // keys are decoded from the raw bytes
    meta(stdscr, TRUE);
    typeahead(-1);  // never cut an update short to look at the keyboard

    const char* noColor = std::getenv("NO_COLOR");
    const bool colourWanted = options_.colour && (noColor == nullptr || *noColor == '\0');
    if (colourWanted && has_colors() && start_color() == OK) {
        // Outside the 80 x 25 screen the terminal keeps its own colours.
        use_default_colors();
        if (COLORS >= 16 && COLOR_PAIRS >= 129) {
            mode_ = ColourMode::Full16;
            for (int bg = 0; bg < 8; ++bg)
                for (int fg = 0; fg < 16; ++fg)
                    init_pair(static_cast<short>(1 + bg * 16 + fg),
                              static_cast<short>(CursesColour[fg & 7] + (fg & 8)),
                              CursesColour[bg]);
        } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
            mode_ = ColourMode::Bold8;
            // Pair 0 stays the terminal's own: black on black is never drawn.
            for (int bg = 0; bg < 8; ++bg)
                for (int fg = 0; fg < 8; ++fg)
                    if (bg * 8 + fg != 0)
                        init_pair(static_cast<short>(bg * 8 + fg), CursesColour[fg],
                                  CursesColour[bg]);
        }
    }
    shapeCursor_ = !linuxConsole_ && (capability("Ss") != nullptr || startsWith(term, "xterm") ||
                                      startsWith(term, "tmux"));
    erase();
    checkSize();
}

NcursesTerminal::~NcursesTerminal() {
    restore();
}

// Straight to the terminal: called only when ncurses has flushed its own
// output, so the order holds.
void NcursesTerminal::emit(const char* sequence) {
    std::fputs(sequence, options_.out);
    std::fflush(options_.out);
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
    delscreen(screen_->handle);
    delete screen_;
    screen_ = nullptr;
    signals_.reset();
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
    curs_set(0);
    cursorState_ = -1;
    refresh();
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
    wnoutrefresh(stdscr);
    doupdate();
    setCursorShape(visible);
    last_ = wanted_;
    haveLast_ = true;
}

void NcursesTerminal::onResize() {
    struct winsize ws {};
    if (ioctl(fileno(options_.out), TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
        resizeterm(ws.ws_row, ws.ws_col);
    checkSize();
    erase();
    clearok(curscr, TRUE);
    haveLast_ = false;
    cursorState_ = -1;
    render(true);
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
            if (sig == SIGWINCH) onResize();
            continue;
        }
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) input = true;
        return;  // input, or the timeout
    }
}

KeyPress NcursesTerminal::readKey() {
    for (;;) {
        while (!pending_.empty()) {
            DecodedKey d = decodeKey(pending_, true, KeyDecoderOptions{utf8_});
            if (d.kind == DecodedKey::Incomplete) {
                bool input = false;
                waitForInput(options_.escDelay, input);
                if (input) break;  // read the rest of the sequence
                d = decodeKey(pending_, false, KeyDecoderOptions{utf8_});
            }
            pending_.erase(0, d.length == 0 ? 1 : d.length);
            if (d.kind != DecodedKey::Key) continue;
            // Raw mode passes Ctrl-C as character 3: it leaves the program.
            if (d.key.character == 3) throw TerminalExit{0, 130};
            if (tooSmall_) continue;  // the screen cannot be seen
            return d.key;
        }
        if (pending_.empty()) {
            bool input = false;
            while (!input)
                waitForInput(-1, input);
        }
        char bytes[256];
        const ssize_t n = read(options_.inFd, bytes, sizeof bytes);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) throw TerminalExit{0, 1};  // the terminal went away
        pending_.append(bytes, static_cast<std::size_t>(n));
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
