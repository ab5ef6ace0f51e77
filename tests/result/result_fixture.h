// The result screen on the scripted terminal, one entry at a time.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"
#include "entry/entry_screens.h"
#include "result/result_screen.h"
#include "tests/support/scripted_session.h"

namespace vesk::testing {

inline std::string rep(char c, int n) {
    return std::string(static_cast<std::size_t>(n), c);
}

// One letter per cell attribute: n yellow on blue, c light cyan on blue,
// g light green on blue, H light cyan on brown, Y yellow on brown.
inline char colourLetter(std::uint8_t attribute) {
    switch (attribute) {
        case 0x1E:
            return 'n';
        case 0x1B:
            return 'c';
        case 0x1A:
            return 'g';
        case 0x6B:
            return 'H';
        case 0x6E:
            return 'Y';
        default:
            return '?';
    }
}

// Colours of (key, label) pairs written back to back: keys n, labels c.
inline std::string pairColours(std::initializer_list<std::pair<int, int>> pairs, char key = 'n',
                               char label = 'c') {
    std::string out;
    for (auto [k, l] : pairs)
        out += rep(key, k) + rep(label, l);
    return out;
}

class ResultScreenTest : public ::testing::Test {
  protected:
    ScriptedSession t;
    SessionState& s = t.s;

    void show(Day day, Calendar kind = Calendar::gregorian) {
        s.screen = ShowResult;
        s.currentDay = day;
        s.currentCalendar = kind;
        s.totalJumpBase = day;
    }

    // Runs the result screen once: true when it returned, false when it was
    // still waiting for a key when the keys ran out.
    bool enter(const std::vector<KeyPress>& keys = {}) {
        t.terminal.add(keys);
        try {
            runResultScreen(s, t.console);
            return true;
        } catch (const ScriptEnded&) {
            return false;
        }
    }

    std::string row(int r) const { return t.screen().rowText(r); }
    std::string text(int column, int r, int count) const {
        return t.screen().text(column, r, count);
    }
    std::string colours(int r, int column = 1, int count = ScreenColumns) const {
        std::string out;
        for (int col = column; col < column + count && col <= ScreenColumns; ++col)
            out.push_back(colourLetter(t.screen().at(col, r).attribute));
        return out;
    }
    int beeps() const { return t.terminal.beeps(); }

    void TearDown() override {
        EXPECT_EQ(t.console.scrollCount(), 0) << "the screen scrolled";
        EXPECT_EQ(t.console.textColour(), 14);
        EXPECT_EQ(t.console.backgroundColour(), 1);
    }
};

}  // namespace vesk::testing
