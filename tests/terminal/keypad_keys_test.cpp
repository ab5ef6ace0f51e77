// The keypad, Alt with a digit and Esc Esc, through the decoder with each
// terminal's own entry: the keypad is a keypad whatever the entry puts on its
// codes, and only Esc and F10 end the program.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "console/keys.h"
#include "terminal/key_decoder.h"
#include "terminal/pc_keys.h"
#include "terminal/terminfo_keys.h"
#include "tests/terminal/terminfo_entry.h"

namespace vesk {
namespace {

std::string esc(const char* rest) {
    return std::string("\x1b") + rest;
}

// What the keypad sends in application mode, by place, and the key each
// place is: a terminal left in that mode by something else still types
// digits, and never a function key.
const std::vector<std::pair<std::string, KeyPress>>& applicationKeypad() {
    static const std::vector<std::pair<std::string, KeyPress>> all = {
        {esc("Op"), keyFor('0')}, {esc("Oq"), keyFor('1')}, {esc("Or"), keyFor('2')},
        {esc("Os"), keyFor('3')}, {esc("Ot"), keyFor('4')}, {esc("Ou"), keyFor('5')},
        {esc("Ov"), keyFor('6')}, {esc("Ow"), keyFor('7')}, {esc("Ox"), keyFor('8')},
        {esc("Oy"), keyFor('9')}, {esc("Ol"), keyFor(',')}, {esc("Om"), keyFor('-')},
        {esc("On"), keyFor('.')}, {esc("Ok"), keyFor('+')}, {esc("Oj"), keyFor('*')},
        {esc("Oo"), keyFor('/')}, {esc("OM"), KeyEnter},
    };
    return all;
}

// The keypad in numeric mode with NumLock off: the cursor keys in either
// cursor mode, and the middle key, which means nothing (as on a PC).
const std::vector<std::pair<std::string, KeyPress>>& numLockOff() {
    static const std::vector<std::pair<std::string, KeyPress>> all = {
        {esc("[A"), KeyUp},   {esc("OA"), KeyUp},   {esc("[B"), KeyDown},  {esc("OB"), KeyDown},
        {esc("[D"), KeyLeft}, {esc("OD"), KeyLeft}, {esc("[C"), KeyRight}, {esc("OC"), KeyRight},
        {esc("[E"), KeyPad5}, {esc("OE"), KeyPad5},
    };
    return all;
}

struct Terminal {
    const char* name;
    // The digits whose Esc-digit stands in for an F key the entry lacks.
    const char* standIns;
    // Extra strings of the entry and what they must give.
    std::vector<std::pair<std::string, KeyPress>> own;
};

const std::vector<Terminal>& terminals() {
    static const std::vector<Terminal> all = {
        {"vt100", "567890", {{esc("OP"), KeyF1}, {esc("OS"), KeyF4}}},
        {"vt102", "567890", {{esc("OP"), KeyF1}}},
        {"vt220", "5", {{esc("[17~"), KeyF6}, {esc("[21~"), KeyF10}}},
        {"xterm-256color", "", {{esc("[1;2A"), KeyUp}, {esc("[1;2B"), KeyDown}}},
        {"rxvt-unicode-256color", "", {{esc("[a"), KeyUp}, {esc("[b"), KeyDown}}},
        {"st-256color", "", {{esc("[1;2A"), KeyUp}, {esc("[1;2B"), KeyDown}}},
        // Its kind and kri name the other direction: its kUP and kDN win.
        {"Eterm", "", {{esc("[a"), KeyUp}, {esc("[b"), KeyDown}, {esc("[21~"), KeyF10}}},
        {"putty", "", {{esc("[11~"), KeyF1}, {esc("[21~"), KeyF10}}},
        {"linux", "", {{esc("[[A"), KeyF1}, {esc("[G"), KeyPad5}}},
        // Shift-F2 is ESC [ Z, Back-Tab's code: Shift-Tab; F12 stands in.
        {"scoansi", "", {{esc("[Z"), KeyShiftTab}, {esc("[X"), KeyShiftF2}, {esc("[V"), KeyF10}}},
    };
    return all;
}

TEST(KeypadKeys, EachTerminalsKeypadAltDigitsAndEscEsc) {
    for (const Terminal& term : terminals()) {
        SCOPED_TRACE(term.name);
        const std::optional<TerminfoEntry> e = loadEntry(term.name);
        if (!e) {
            ADD_FAILURE() << "no terminfo entry " << term.name << " (install ncurses-term)";
            continue;
        }
        const TerminfoKeys keys = keysFromTerminfo(e->lookup(), true);
        const KeyDecoderOptions options{true, &keys.table};
        const auto one = [&](const std::string& bytes) { return decodeKeys(bytes, options); };
        for (char d = '0'; d <= '9'; ++d)
            EXPECT_EQ(one(std::string(1, d)), std::vector<KeyPress>{keyFor(d)}) << d;
        for (const auto& [bytes, want] : applicationKeypad())
            EXPECT_EQ(one(bytes), std::vector<KeyPress>{want}) << bytes.substr(1);
        for (const auto& [bytes, want] : numLockOff())
            EXPECT_EQ(one(bytes), std::vector<KeyPress>{want}) << bytes.substr(1);
        for (const auto& [bytes, want] : term.own)
            EXPECT_EQ(one(bytes), std::vector<KeyPress>{want}) << bytes.substr(1);
        // The entry's own keypad strings are the keypad's keys, by place.
        for (const char* cap : {"ka1", "ka3", "kb2", "kc1", "kc3", "kent", "kf0", "kf5", "kf10"}) {
            const auto s = e->strings.find(cap);
            if (s == e->strings.end()) continue;
            if (const KeyPress place = keypadPlace(s->second); place != KeyPress{}) {
                EXPECT_EQ(one(s->second), std::vector<KeyPress>{place}) << cap;
            }
        }
        // Alt with a digit: the F key where the entry has none, else the
        // PC's Alt-digit, which no screen takes; never F10 where it has F10.
        const std::string standIns = term.standIns;
        for (char d = '0'; d <= '9'; ++d) {
            const int n = d == '0' ? 10 : d - '0';
            const KeyPress f = functionKey(n, 0);
            const KeyPress altDigit{0, static_cast<std::uint8_t>(d == '0' ? 129 : 120 + d - '1')};
            const KeyPress want = standIns.find(d) != std::string::npos ? f : altDigit;
            EXPECT_EQ(one(std::string("\x1b") + d), std::vector<KeyPress>{want}) << "Esc " << d;
        }
        // Esc Esc is Alt-Esc: nothing; a lone Esc is the Esc key.
        EXPECT_TRUE(one("\x1b\x1b").empty());
        EXPECT_EQ(one("\x1b\x1b\x1b"), std::vector<KeyPress>{KeyEsc});
        EXPECT_EQ(one("\x1b"), std::vector<KeyPress>{KeyEsc});
    }
}

}  // namespace
}  // namespace vesk
