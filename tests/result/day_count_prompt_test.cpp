#include "result/day_count_prompt.h"

#include <gtest/gtest.h>

#include <string>

#include "console/keys.h"
#include "engine/types.h"
#include "tests/support/scripted_terminal.h"

namespace vesk {
namespace {

struct PromptCase {
    const char* name;
    Day currentDay;
    std::vector<KeyPress> keys;
    std::int32_t result;
    int beeps;
    std::string echo;  // what stands from the prompt's column afterwards
};

std::vector<KeyPress> typed(std::string_view text, KeyPress last = KeyEnter) {
    std::vector<KeyPress> keys = keysFor(text);
    keys.push_back(last);
    return keys;
}

class DayCountPrompt : public ::testing::TestWithParam<PromptCase> {};

TEST_P(DayCountPrompt, TakesOnlyNumbersWithinTheBounds) {
    const PromptCase& p = GetParam();
    ScriptedTerminal terminal(p.keys);
    Console c(terminal);
    c.ColoursNormal();
    c.ClearScreen();
    c.MoveCursor(22, 5);
    const std::int32_t lower = -p.currentDay;
    const std::int32_t n = promptDayCount(c, lower, last_day - p.currentDay);
    EXPECT_EQ(n, p.result);
    EXPECT_EQ(terminal.beeps(), p.beeps);
    EXPECT_EQ(terminal.keysLeft(), 0u);
    std::string echo = c.buffer().text(22, 5, 12);
    echo.erase(echo.find_last_not_of(' ') + 1);
    EXPECT_EQ(echo, p.echo);
    if (n >= lower) {
        EXPECT_GE(p.currentDay + n, first_day);
        EXPECT_LE(p.currentDay + n, last_day);
    }
}

const KeyPress KeyMinus = keyFor('-');

INSTANTIATE_TEST_SUITE_P(
    Cases, DayCountPrompt,
    ::testing::Values(
        PromptCase{"Forward", 100, typed("250"), 250, 0, "250"},
        PromptCase{"DayZeroIgnoresMinus", 0, typed("-5"), 5, 0, "5"},
        PromptCase{"LastDayTakesOnlyZeroForward", 9999999, typed("05"), 0, 1, "0"},
        PromptCase{"LastDayFirstDigitBeeps", 9999999, typed("1-9999999"), -9999999, 1, "-9999999"},
        PromptCase{"BelowLowerBoundBeeps", 100, typed("-1000"), -100, 1, "-100"},
        PromptCase{"AboveUpperBoundBeeps", 9999990, typed("10"), 1, 1, "1"},
        PromptCase{"NoLeadingZero", 500, typed("05"), 0, 1, "0"},
        PromptCase{"NoMinusZero", 500, typed("-0"), 0, 1, "-"},
        PromptCase{"LoneMinusIsZero", 500, typed("-"), 0, 0, "-"},
        PromptCase{"MinusOnlyFirst", 500, typed("3-"), 3, 0, "3"},
        PromptCase{"EnterOnEmptyWaits", 500, {KeyEnter, keyFor('7'), KeyEnter}, 7, 0, "7"},
        PromptCase{"BackspaceErases",
                   500,
                   {keyFor('1'), keyFor('2'), KeyBackspace, keyFor('3'), KeyEnter},
                   13,
                   0,
                   "13"},
        PromptCase{"BackspaceOnEmptyIsSilent",
                   500,
                   {KeyBackspace, KeyBackspace, keyFor('4'), KeyEnter},
                   4,
                   0,
                   "4"},
        PromptCase{"OtherKeysIgnored",
                   500,
                   {keyFor('x'), KeyF1, keyFor('+'), keyFor('9'), KeyEnter},
                   9,
                   0,
                   "9"},
        PromptCase{"EscCancels", 500, {keyFor('4'), KeyEsc}, -501, 0, "4"},
        PromptCase{"WholeRangeBack", 9999999, typed("-9999999"), -9999999, 0, "-9999999"},
        PromptCase{"WholeRangeForward", 0, typed("99999999"), 9999999, 1, "9999999"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DayCountPromptCursor, ShownWhileTypingHiddenAfterEsc) {
    ScriptedTerminal terminal({keyFor('1'), KeyEsc});
    Console c(terminal);
    c.HideCursor();
    bool visibleWhileTyping = false;
    terminal.beforeKey = [&] { visibleWhileTyping = c.buffer().cursorVisible(); };
    promptDayCount(c, -10, 10);
    EXPECT_TRUE(visibleWhileTyping);
    EXPECT_FALSE(c.buffer().cursorVisible());
}

}  // namespace
}  // namespace vesk
