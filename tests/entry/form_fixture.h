// Runs the entry form on the scripted terminal and keeps the screen as it
// stood each time the form waited for a key.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/keys.h"
#include "entry/entry_screens.h"
#include "tests/support/scripted_session.h"

namespace vesk::testing {

inline void addKeys(std::vector<KeyPress>& keys, std::string_view text) {
    const std::vector<KeyPress> typed = keysFor(text);
    keys.insert(keys.end(), typed.begin(), typed.end());
}
inline void addKeys(std::vector<KeyPress>& keys, KeyPress key) {
    keys.push_back(key);
}
inline void addKeys(std::vector<KeyPress>& keys, const std::vector<KeyPress>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
}

// script("15", KeyDown, "2000", KeyEnter): typed text and single keys in order.
template <class... Parts>
std::vector<KeyPress> script(const Parts&... parts) {
    std::vector<KeyPress> keys;
    (addKeys(keys, parts), ...);
    return keys;
}

// A script with checkpoints: mark() is the number of keys so far, and
// FormRun::at(mark) the screen after them.
struct Script {
    std::vector<KeyPress> keys;
    template <class... Parts>
    Script& add(const Parts&... parts) {
        (addKeys(keys, parts), ...);
        return *this;
    }
    std::size_t mark() const { return keys.size(); }
};

// A record as start-up leaves it.
inline SessionState startedSession() {
    SessionState s;
    startSession(s);
    return s;
}

class FormRun {
  public:
    explicit FormRun(Calendar kind, int variant = 1) {
        session.s.currentCalendar = kind;
        session.s.variantOf[kind] = static_cast<std::uint8_t>(variant);
        session.terminal.beforeKey = [this] {
            waits.push_back(session.console.buffer());
            states.push_back(session.s);
        };
    }
    FormRun(const FormRun&) = delete;
    FormRun& operator=(const FormRun&) = delete;

    // Opens the form afresh and types keys; true when the form returned
    // (a date accepted, F1, F10 or Esc) rather than waiting for more keys.
    bool open(const std::vector<KeyPress>& keys) {
        session.s.screen = EnterDate;
        firstWait = waits.size();
        session.terminal.add(keys);
        try {
            runEntryForm(session.s, session.console);
            return true;
        } catch (const ScriptEnded&) {
            return false;
        }
    }

    bool open(const Script& sc) { return open(sc.keys); }

    SessionState& s() { return session.s; }
    // The screen after the first n keys of the last run.
    const ScreenBuffer& at(std::size_t n) const { return waits.at(firstWait + n); }
    // The session record at the same moment.
    const SessionState& stateAt(std::size_t n) const { return states.at(firstWait + n); }
    // The screen while the form waits for the key after the script.
    const ScreenBuffer& now() const { return waits.back(); }
    std::string row(int r) const { return now().rowText(r); }
    std::string text(int column, int r, int count) const { return now().text(column, r, count); }
    int beeps() const { return session.terminal.beeps(); }

    ScriptedSession session;
    std::vector<ScreenBuffer> waits;
    std::vector<SessionState> states;
    std::size_t firstWait = 0;
};

// Attribute of ColoursNormal, ColoursHighlight and of the key-hint texts.
constexpr std::uint8_t NormalAttr = 0x1E;     // yellow on blue
constexpr std::uint8_t HighlightAttr = 0x6B;  // light cyan on brown
constexpr std::uint8_t KeyTextAttr = 0x1B;    // light cyan on blue

inline std::string padRight(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// Every cell from column to column + count - 1 of row has attribute.
inline ::testing::AssertionResult cellsHave(const ScreenBuffer& b, int column, int row, int count,
                                            std::uint8_t attribute) {
    for (int c = column; c < column + count; ++c) {
        if (b.at(c, row).attribute != attribute)
            return ::testing::AssertionFailure()
                   << "cell (" << c << ", " << row << ") has attribute 0x" << std::hex
                   << int(b.at(c, row).attribute) << ", expected 0x" << int(attribute);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace vesk::testing
