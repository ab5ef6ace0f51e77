// Keys that do not fit a field change nothing; random keys never beep,
// never scroll the screen and never commit a date out of range.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "present/names.h"

namespace vesk {
namespace {

using testing::FormRun;
using testing::script;

struct IgnoredCase {
    const char* what;
    Calendar kind;
    std::vector<KeyPress> prefix;
    std::vector<KeyPress> ignored;
};

const std::vector<KeyPress> SpecialKeys = {KeyF2,    KeyF9,   KeyShiftF1, KeyLeft,
                                           KeyRight, KeyAltM, {0, 0},     {0, 15 + 128}};

TEST(EntryKeysTest, KeysThatDoNotFitAreIgnored) {
    const IgnoredCase cases[] = {
        {"Day Number after a lone 0", Calendar::day_number, script("0"),
         script("50AZ-+", KeyUp, KeyTab)},
        {"Day Number with seven digits", Calendar::day_number, script("1234567"), script("80")},
        {"Day Number, empty", Calendar::day_number, script(),
         script(KeyBackspace, KeyEnter, KeyShiftTab)},
        {"empty day", Calendar::gregorian, script(),
         script("0AJ-+", KeyUp, KeyDown, KeyEnter, KeyBackspace, KeyTab, KeyShiftTab)},
        {"day after a 3", Calendar::gregorian, script("3"), script("23456789")},
        {"day after a 4, back from the month", Calendar::gregorian, script("4", KeyBackspace),
         script("23456789")},
        {"month field", Calendar::gregorian, script("5"), script("0-+QX", KeyTab)},
        {"month field, a 1 pending", Calendar::gregorian, script("5", "1"), script("3456789-+")},
        {"Hebrew month field, a 1 pending", Calendar::hebrew, script("5", "1"), script("456789")},
        {"empty year", Calendar::gregorian, script("5", KeyEnter),
         script("AZ+", KeyUp, KeyDown, KeyTab)},
        {"four year digits", Calendar::gregorian, script("5", KeyEnter, "1234"), script("509")},
        {"year 0", Calendar::gregorian, script("5", KeyEnter, "0"), script("123456789-")},
        {"before the era, no digits", Calendar::gregorian,
         script("5", KeyEnter, "5-", KeyBackspace), script("0")},
        {"minus sign and a digit", Calendar::julian, script("5", KeyEnter, "-5"), script("-")},
        {"Uighur year digit", Calendar::uighur, script("5", KeyEnter, "5"), script("-")},
    };
    for (const IgnoredCase& c : cases) {
        SCOPED_TRACE(c.what);
        FormRun f(c.kind);
        std::vector<KeyPress> keys = c.prefix;
        keys.insert(keys.end(), c.ignored.begin(), c.ignored.end());
        keys.insert(keys.end(), SpecialKeys.begin(), SpecialKeys.end());
        ASSERT_FALSE(f.open(keys));
        const ScreenBuffer& before = f.at(c.prefix.size());
        for (std::size_t i = c.prefix.size() + 1; i <= keys.size(); ++i)
            EXPECT_TRUE(f.at(i) == before) << "key " << i - c.prefix.size();
        EXPECT_EQ(f.beeps(), 0);
    }
}

// Mostly keys the form knows, with now and then any pair at all.
KeyPress randomKey(std::mt19937& random) {
    static const std::string typed = "0123456789012345678901234567890-+-+AJMSTFDNOQ";
    const int pick = static_cast<int>(random() % 100);
    if (pick < 60) return keyFor(static_cast<std::uint8_t>(typed[random() % typed.size()]));
    if (pick < 70) return KeyEnter;
    if (pick < 80) return KeyBackspace;
    if (pick < 84) return KeyTab;
    if (pick < 86) return KeyShiftTab;
    if (pick < 90) return (pick % 2) ? KeyUp : KeyDown;
    if (pick < 99)
        return {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random())};
    const KeyPress leave[] = {KeyF1, KeyF10, KeyEsc};
    return leave[random() % 3];
}

TEST(EntryKeysTest, RandomKeysStayInsideTheScreenAndTheRanges) {
    for (int k = 0; k < calendar_count; ++k) {
        const auto kind = static_cast<Calendar>(k);
        SCOPED_TRACE(calendarName(kind));
        std::mt19937 random(1234u + static_cast<unsigned>(k));
        ScriptedSession session;
        Console& c = session.console;
        int waits = 0, commits = 0;
        session.terminal.beforeKey = [&] {
            ++waits;
            ASSERT_TRUE(c.isFullScreenWindow());
            ASSERT_EQ(c.textColour(), 14);
            ASSERT_EQ(c.backgroundColour(), 1);
            ASSERT_GE(c.buffer().cursorColumn, 1);
            ASSERT_LE(c.buffer().cursorColumn, ScreenColumns);
        };
        std::vector<KeyPress> keys;
        for (int i = 0; i < 4000; ++i)
            keys.push_back(randomKey(random));
        session.terminal.add(keys);
        SessionState& s = session.s;
        try {
            for (;;) {
                s.currentCalendar = kind;
                s.screen = EnterDate;
                runEntryForm(s, c);
                if (s.screen != ShowResult) continue;
                ++commits;
                ASSERT_EQ(s.status, Status::valid);
                ASSERT_GE(s.currentDay, first_day);
                ASSERT_LE(s.currentDay, last_day);
                if (kind == Calendar::day_number) continue;
                ASSERT_GE(s.currentDate.day, 1);
                ASSERT_LE(s.currentDate.day, 31);
                ASSERT_GE(s.currentDate.month, 1);
                ASSERT_LE(s.currentDate.month, month_positions(kind));
                ASSERT_GE(s.currentDate.year, -9999);
                ASSERT_LE(s.currentDate.year, 9999);
            }
        } catch (const ScriptEnded&) {
        }
        EXPECT_GT(commits, 0);
        EXPECT_GT(waits, 3000);
        EXPECT_EQ(session.terminal.beeps(), 0);
        EXPECT_EQ(c.scrollCount(), 0);
    }
}

TEST(EntryKeysTest, ExtremeYearsCommitInRangeOrAreRefused) {
    const std::vector<KeyPress> years[] = {
        script("9999"), script("-9999"),  script("9999-"),
        script("0"),    script("++9999"), script("-++9999"),
    };
    for (int k = 0; k < indexOf(Calendar::day_number); ++k) {
        const auto kind = static_cast<Calendar>(k);
        for (const auto& year : years) {
            for (int day : {1, 30}) {
                SCOPED_TRACE(std::string(calendarName(kind)) + " day " + std::to_string(day));
                FormRun f(kind);
                // Day, the last month, the year; then a key for a message.
                const bool left =
                    f.open(script(std::to_string(day), day == 1 ? script(KeyEnter) : script(),
                                  KeyUp, KeyEnter, year, KeyEnter, "x"));
                if (left) {
                    EXPECT_EQ(f.s().screen, ShowResult);
                    EXPECT_EQ(f.s().status, Status::valid);
                    EXPECT_GE(f.s().currentDay, first_day);
                    EXPECT_LE(f.s().currentDay, last_day);
                } else {
                    EXPECT_EQ(f.s().screen, EnterDate);
                    EXPECT_NE(f.s().status, Status::valid);
                    EXPECT_EQ(f.now().rowText(8).substr(0, 14), "Enter the year");
                }
                EXPECT_EQ(f.session.console.scrollCount(), 0);
            }
        }
    }
}

}  // namespace
}  // namespace vesk
