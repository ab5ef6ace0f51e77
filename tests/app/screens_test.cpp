// The title screen and the calendar selection on the scripted terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"
#include "entry/entry_screens.h"
#include "present/names.h"
#include "result/result_screen.h"
#include "tests/support/scripted_session.h"

namespace vesk {
namespace {

constexpr std::uint8_t Normal = 0x1E;     // yellow on blue
constexpr std::uint8_t Notice = 0x1A;     // light green on blue
constexpr std::uint8_t KeyText = 0x1B;    // light cyan on blue
constexpr std::uint8_t Highlight = 0x6B;  // light cyan on brown

// Text and colour of a run of cells.
void expectRun(const ScreenBuffer& b, int column, int row, const std::string& text,
               std::uint8_t attribute) {
    EXPECT_EQ(b.text(column, row, static_cast<int>(text.size())), text)
        << "row " << row << " column " << column;
    for (int i = 0; i < static_cast<int>(text.size()); ++i)
        ASSERT_EQ(b.at(column + i, row).attribute, attribute)
            << "row " << row << " column " << column + i;
}

// Every cell not listed is a blank in the normal colours.
void expectBlankElsewhere(const ScreenBuffer& b, const std::vector<std::vector<bool>>& used) {
    for (int r = 1; r <= ScreenRows; ++r)
        for (int col = 1; col <= ScreenColumns; ++col)
            if (!used[r - 1][col - 1]) {
                ASSERT_EQ(b.at(col, r).character, ' ') << "row " << r << " column " << col;
                ASSERT_EQ(b.at(col, r).attribute, Normal) << "row " << r << " column " << col;
            }
}

struct Layout {
    std::vector<std::vector<bool>> used =
        std::vector<std::vector<bool>>(ScreenRows, std::vector<bool>(ScreenColumns, false));
    void check(const ScreenBuffer& b, int column, int row, const std::string& text,
               std::uint8_t attribute) {
        expectRun(b, column, row, text, attribute);
        for (int i = 0; i < static_cast<int>(text.size()); ++i)
            used[row - 1][column - 1 + i] = true;
    }
};

void checkQuitHint(const ScreenBuffer& b, Layout& l) {
    l.check(b, 67, 25, "ESC", Normal);
    l.check(b, 70, 25, "/", KeyText);
    l.check(b, 71, 25, "F10  ", Normal);
    l.check(b, 76, 25, "Quit", KeyText);
}

TEST(TitleScreen, ShowsEveryLineInItsColours) {
    ScriptedSession t;
    t.run({});
    const ScreenBuffer& b = t.terminal.presented();
    Layout l;
    l.check(b, 21, 3, "                  VESK", Normal);
    l.check(b, 21, 5, "      CALENDAR CONVERSION PROGRAM", Normal);
    l.check(b, 21, 6, "           Historical edition", Normal);
    l.check(b, 21, 8, "       Version 1.2  November 1996", Notice);
    l.check(b, 21, 21, "         Press <ENTER> to start.", Notice);
    l.check(b, 1, 25, "ENTER  ", Normal);
    l.check(b, 8, 25, "Start", KeyText);
    checkQuitHint(b, l);
    // The maker lines: column 26, at most 30 characters, normal colours.
    for (int r = 12; r <= 17; ++r) {
        for (int col = 1; col <= 80; ++col) {
            if (b.at(col, r).character == ' ') continue;
            EXPECT_GE(col, 26) << "row " << r;
            EXPECT_LE(col, 55) << "row " << r;
            EXPECT_EQ(b.at(col, r).attribute, Normal);
            l.used[r - 1][col - 1] = true;
        }
    }
    expectBlankElsewhere(b, l.used);
    EXPECT_FALSE(b.cursorVisible());
    EXPECT_EQ(t.console.textColour(), 14);
    EXPECT_EQ(t.console.backgroundColour(), 1);
}

TEST(TitleScreen, OnlyEnterEscAndF10Leave) {
    struct Case {
        KeyPress key;
        ScreenState next;
    } cases[] = {
        {KeyEnter, ChooseCalendar}, {KeyEsc, Quit},  {KeyF10, Quit},
        {{13, 0}, ChooseCalendar},  {{27, 0}, Quit}, {{'D', 68}, Quit},  // scan 68 alone
    };
    for (const Case& k : cases) {
        SessionState s;
        startSession(s);
        ScriptedTerminal term({k.key});
        Console c(term);
        c.ColoursNormal();
        runTitleScreen(s, c);
        EXPECT_EQ(s.screen, k.next) << int(k.key.character) << "/" << int(k.key.scan);
    }
    // Everything else leaves the title on display without a sound.
    ScriptedSession t;
    std::vector<KeyPress> others = {KeyUp,   KeyDown, KeyF1,       KeyF9,       KeyShiftF1,
                                    KeyAltD, KeyTab,  KeyShiftTab, KeyBackspace};
    for (const KeyPress& k : keysFor("aZ09 -+dg"))
        others.push_back(k);
    t.run(others);
    EXPECT_FALSE(t.programEnded);
    EXPECT_EQ(t.s.screen, Title);
    EXPECT_EQ(t.terminal.beeps(), 0);
    EXPECT_EQ(t.terminal.keysRead(), others.size());
    EXPECT_EQ(t.terminal.presented().text(21, 3, 22), "                  VESK");
}

TEST(TitleScreen, EscAndF10EndTheProgramWithTheScreenClearedAndTheCursorShown) {
    for (KeyPress k : {KeyEsc, KeyF10}) {
        ScriptedSession t;
        t.run({k});
        EXPECT_TRUE(t.programEnded);
        const ScreenBuffer& b = t.terminal.presented();
        for (int r = 1; r <= 25; ++r)
            EXPECT_EQ(b.rowText(r), std::string(80, ' '));
        EXPECT_EQ(b.at(40, 12).attribute, Normal);
        EXPECT_TRUE(b.cursorVisible());
        EXPECT_EQ(b.cursorStart, 6);
        EXPECT_EQ(b.cursorEnd, 7);
    }
}

// The selection screen, reached with Enter from the title.
struct Selection : ::testing::Test {
    ScriptedSession t;
    void SetUp() override { t.run({KeyEnter}); }
    const ScreenBuffer& shown() const { return t.terminal.presented(); }
    int highlighted() const {
        int found = -1;
        for (int k = 0; k < calendar_count; ++k)
            if (shown().at(36, 6 + k).attribute == Highlight) {
                EXPECT_EQ(found, -1) << "two bars";
                found = k;
            }
        return found;
    }
    void press(const std::vector<KeyPress>& keys) { t.run(keys); }
};

TEST_F(Selection, ShowsTheListAndTextsWithTheBarOnGregorian) {
    ASSERT_EQ(t.s.screen, ChooseCalendar);
    const ScreenBuffer& b = shown();
    Layout l;
    l.check(b, 14, 2, "Choose the calendar in which you want to enter a date ", Normal);
    l.check(b, 20, 3, "   (our own calendar is the Gregorian)", Normal);
    l.check(b, 20, 21, "Press the first letter of a calendar name,", Normal);
    l.check(b, 9, 22, "or use the arrow keys and press <ENTER> to confirm your choice.", Normal);
    checkQuitHint(b, l);
    const char* names[] = {"Gregorian", "Julian",  "Hebrew", "Egyptian", "Byzantine", "Coptic",
                           "Islamic",   "Persian", "Maliki", "Uighur",   "Day Number"};
    for (int k = 0; k < calendar_count; ++k)
        l.check(b, 36, 6 + k, names[k], k == 0 ? Highlight : Normal);
    expectBlankElsewhere(b, l.used);
    EXPECT_FALSE(b.cursorVisible());
    EXPECT_EQ(t.console.textColour(), 14);
    EXPECT_EQ(t.console.backgroundColour(), 1);
}

TEST_F(Selection, ArrowsMoveTheBarAndWrapAtBothEnds) {
    press({KeyUp});
    EXPECT_EQ(highlighted(), indexOf(Calendar::day_number));
    EXPECT_EQ(t.s.currentCalendar, Calendar::day_number);
    // The bar covers the name only; the old name is back in normal colours.
    EXPECT_EQ(shown().at(45, 16).attribute, Highlight);
    EXPECT_EQ(shown().at(46, 16).attribute, Normal);
    EXPECT_EQ(shown().at(36, 6).attribute, Normal);
    EXPECT_EQ(shown().text(36, 6, 9), "Gregorian");
    press({KeyDown});
    EXPECT_EQ(highlighted(), indexOf(Calendar::gregorian));
    press({KeyDown, KeyDown, KeyDown});
    EXPECT_EQ(highlighted(), indexOf(Calendar::egyptian));
    for (int i = 0; i < 8; ++i)
        press({KeyDown});
    EXPECT_EQ(highlighted(), indexOf(Calendar::gregorian));  // past Day Number
    EXPECT_EQ(t.s.screen, ChooseCalendar);
    press({KeyEnter});
    EXPECT_EQ(t.s.screen, EnterDate);
    EXPECT_EQ(t.s.currentCalendar, Calendar::gregorian);
}

TEST_F(Selection, KeysWithoutMeaningChangeNothing) {
    const ScreenBuffer before = shown();
    std::vector<KeyPress> keys = {KeyTab,  KeyShiftTab, KeyF1,       KeyF2,
                                  KeyLeft, KeyAltD,     KeyBackspace};
    for (const KeyPress& k : keysFor("xXqQ09-+ "))
        keys.push_back(k);
    keys.push_back(KeyUp);  // something to present the screen after them
    press(keys);
    EXPECT_EQ(t.s.screen, ChooseCalendar);
    EXPECT_EQ(highlighted(), indexOf(Calendar::day_number));
    EXPECT_EQ(t.terminal.beeps(), 0);
    press({KeyDown});
    EXPECT_EQ(shown(), before);
}

TEST(SelectionKeys, EachInitialChoosesAndConfirmsItsCalendar) {
    const std::string initials = "GJHEBCIPMUD";
    for (int k = 0; k < calendar_count; ++k) {
        for (char letter : {initials[k], static_cast<char>(initials[k] - 'A' + 'a')}) {
            ScriptedSession t;
            t.run({KeyEnter, keyFor(static_cast<std::uint8_t>(letter))});
            EXPECT_EQ(t.s.screen, EnterDate) << letter;
            EXPECT_EQ(indexOf(t.s.currentCalendar), k) << letter;
        }
    }
}

TEST(SelectionKeys, F10QuitsWhileTheLetterDChoosesDayNumber) {
    ScriptedSession quit;
    quit.s.screen = ChooseCalendar;
    quit.run({KeyF10});
    EXPECT_TRUE(quit.programEnded);
    EXPECT_EQ(quit.s.screen, Quit);

    SessionState s;
    startSession(s);
    s.screen = ChooseCalendar;
    ScriptedTerminal term({{'D', 68}});  // character 68 is D, not F10
    Console c(term);
    runCalendarSelection(s, c);
    EXPECT_EQ(s.screen, EnterDate);
    EXPECT_EQ(s.currentCalendar, Calendar::day_number);
}

TEST(SelectionKeys, EscEndsTheProgramFromThisScreen) {
    SessionState s;
    startSession(s);
    s.screen = ChooseCalendar;
    ScriptedTerminal term({KeyEsc});
    Console c(term);
    runCalendarSelection(s, c);
    EXPECT_EQ(s.screen, -2);

    ScriptedSession t;
    t.run({KeyEnter, KeyEsc});
    EXPECT_TRUE(t.programEnded);
    EXPECT_TRUE(t.terminal.presented().cursorVisible());
}

TEST(SelectionKeys, TheSearchStartsAfterTheCurrentCalendarAndConfirmsItsOwnInitial) {
    // g on Gregorian: the search goes round and stops on Gregorian, which
    // matches, so it is confirmed.
    ScriptedSession g;
    g.run({KeyEnter, keyFor('g')});
    EXPECT_EQ(g.s.screen, EnterDate);
    EXPECT_EQ(g.s.currentCalendar, Calendar::gregorian);
    // From Maliki, m finds Maliki again (no other M); from Uighur, a letter
    // wraps past Day Number to the top.
    ScriptedSession m;
    m.s.currentCalendar = Calendar::maliki;
    m.s.screen = ChooseCalendar;
    m.run({keyFor('m')});
    EXPECT_EQ(m.s.currentCalendar, Calendar::maliki);
    EXPECT_EQ(m.s.screen, EnterDate);
    ScriptedSession u;
    u.s.currentCalendar = Calendar::uighur;
    u.s.screen = ChooseCalendar;
    u.run({keyFor('j')});
    EXPECT_EQ(u.s.currentCalendar, Calendar::julian);
    EXPECT_EQ(u.s.screen, EnterDate);
}

TEST(SelectionKeys, TheScreenStartsOnTheCalendarLastChosen) {
    ScriptedSession t;
    t.s.currentCalendar = Calendar::persian;
    t.s.screen = ChooseCalendar;
    t.run({});
    EXPECT_EQ(t.terminal.presented().at(36, 13).attribute, Highlight);
    EXPECT_EQ(t.terminal.presented().at(36, 6).attribute, Normal);
    t.run({KeyEnter});
    EXPECT_EQ(t.s.currentCalendar, Calendar::persian);
}

}  // namespace
}  // namespace vesk
