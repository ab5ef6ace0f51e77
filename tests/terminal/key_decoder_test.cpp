// Terminal byte sequences to PC key pairs by the decoder's own rules, without
// a terminal's table: xterm-like terminals, rxvt, the Linux console.
#include "terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"

namespace vesk {
namespace {

struct Case {
    const char* terminal;
    std::string bytes;
    KeyPress key;
};

std::string esc(const std::string& s) {
    return "\x1b" + s;
}

// One sequence, one key.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        // Plain keys carry their real scan codes.
        {"any", "\r", KeyEnter},
        {"any", "\t", KeyTab},
        {"any", "\x7f", KeyBackspace},
        {"any", "\b", KeyBackspace},
        {"any", "a", {'a', 30}},
        {"any", "D", {'D', 32}},
        {"any", "m", {'m', 50}},
        {"any", "0", {'0', 11}},
        {"any", "7", {'7', 8}},
        {"any", "-", {'-', 12}},
        {"any", "+", {'+', 13}},
        {"any", " ", {' ', 57}},
        {"any", "\x04", {4, 32}},               // Ctrl-D: character 4, the D key
        {"any", "\x17", {23, 17}},              // Ctrl-W
        {"any", "\x03", {3, 46}},               // Ctrl-C (the terminal acts on it)
        {"tmux", "\n", KeyEnter},               // the keypad Enter
        {"any", std::string(1, '\0'), {0, 3}},  // Ctrl-@
        // Function keys.
        {"xterm", esc("OP"), KeyF1},
        {"xterm", esc("OQ"), KeyF2},
        {"xterm", esc("OR"), KeyF3},
        {"xterm", esc("OS"), KeyF4},
        {"xterm", esc("[15~"), KeyF5},
        {"xterm", esc("[17~"), KeyF6},
        {"xterm", esc("[18~"), KeyF7},
        {"xterm", esc("[19~"), KeyF8},
        {"xterm", esc("[20~"), KeyF9},
        {"xterm", esc("[21~"), KeyF10},
        {"vt220/rxvt", esc("[11~"), KeyF1},
        {"vt220/rxvt", esc("[12~"), KeyF2},
        {"vt220/rxvt", esc("[13~"), KeyF3},
        {"vt220/rxvt", esc("[14~"), KeyF4},
        {"linux", esc("[[A"), KeyF1},
        {"linux", esc("[[B"), KeyF2},
        {"linux", esc("[[C"), KeyF3},
        {"linux", esc("[[D"), KeyF4},
        {"linux", esc("[[E"), KeyF5},
        // Shifted function keys.
        {"xterm", esc("[1;2P"), KeyShiftF1},
        {"xterm", esc("[1;2Q"), KeyShiftF2},
        {"xterm", esc("[1;2R"), KeyShiftF3},
        {"xterm", esc("[18;2~"), KeyShiftF7},
        {"old xterm", esc("O2P"), KeyShiftF1},
        {"old xterm", esc("O2R"), KeyShiftF3},
        {"linux/rxvt", esc("[23~"), KeyShiftF1},  // also F11
        {"linux/rxvt", esc("[24~"), KeyShiftF2},  // also F12
        {"linux/rxvt", esc("[25~"), KeyShiftF3},
        {"linux/rxvt", esc("[31~"), KeyShiftF7},
        {"xterm", esc("[23;2~"), KeyShiftF1},
        // Ctrl and Alt with F keys keep the PC's codes.
        {"xterm", esc("[1;5P"), {0, 94}},
        {"xterm", esc("[21;3~"), {0, 113}},
        // Cursor and editing keys, both cursor modes.
        {"xterm", esc("[A"), KeyUp},
        {"xterm", esc("[B"), KeyDown},
        {"xterm", esc("[C"), KeyRight},
        {"xterm", esc("[D"), KeyLeft},
        {"xterm", esc("OA"), KeyUp},
        {"xterm", esc("OB"), KeyDown},
        {"xterm", esc("[1;2A"), KeyUp},
        {"xterm", esc("[H"), {0, 71}},
        {"xterm", esc("[F"), {0, 79}},
        {"linux", esc("[1~"), {0, 71}},
        {"linux", esc("[4~"), {0, 79}},
        {"any", esc("[2~"), {0, 82}},
        {"any", esc("[3~"), {0, 83}},
        {"any", esc("[5~"), {0, 73}},
        {"any", esc("[6~"), {0, 81}},
        {"xterm", esc("OM"), KeyEnter},
        // The keypad in application mode.
        {"vt100", esc("Op"), {'0', 11}},
        {"vt100", esc("Ow"), {'7', 8}},
        {"vt100", esc("Om"), {'-', 12}},
        {"vt100", esc("Ok"), {'+', 13}},
        // rxvt: Shift with "$", Ctrl with "^", both with "@".
        {"rxvt", esc("[25$"), KeyShiftF3},
        {"rxvt", esc("[8$"), {0, 79}},
        {"rxvt", esc("[7$"), {0, 71}},
        {"rxvt", esc("[11^"), {0, 94}},
        {"rxvt", esc("[2@"), {0, 82}},
        {"rxvt", esc("[a"), KeyUp},
        {"rxvt", esc("[b"), KeyDown},
        {"rxvt", esc("Oa"), KeyUp},
        // Esc before a whole sequence is Alt with that key (rxvt).
        {"rxvt", esc(esc("[14~")), {0, 107}},
        {"rxvt", esc(esc("OP")), {0, 104}},
        {"xterm", esc("[Z"), KeyShiftTab},
        // Alt as an Esc prefix.
        {"any", esc("w"), KeyAltW},
        {"any", esc("T"), KeyAltT},
        {"any", esc("y"), KeyAltY},
        {"any", esc("d"), KeyAltD},
        {"any", esc("c"), KeyAltC},
        {"any", esc("M"), KeyAltM},
        {"any", esc("O"), {0, 24}},  // Alt-O alone, not the start of "ESC O P"
        // Alternatives for keys some terminals cannot send.
        {"any", esc("1"), KeyF1},
        {"any", esc("0"), KeyF10},
        {"any", esc("!"), KeyShiftF1},
        {"any", esc("@"), KeyShiftF2},
        {"any", esc("#"), KeyShiftF3},
        {"any", esc("&"), KeyShiftF7},
        {"any", esc("\t"), KeyShiftTab},
        // Alt with other keys: character 0 and the key's scan code, never Esc.
        {"any", esc("\r"), {0, 28}},
        {"any", esc("\x7f"), {0, 14}},
        {"any", esc("-"), {0, 12}},
        {"any", esc("/"), {0, 53}},
        // A lone Esc.
        {"any", "\x1b", KeyEsc},
        // UTF-8 characters as code page 437.
        {"utf-8", "\xc3\xbc", {129, 0}},  // u with diaeresis
        {"utf-8", "\xc2\xb1", {241, 0}},  // plus-minus sign
        // xterm's default Alt in UTF-8: the Latin-1 character of the
        // letter with the eighth bit.
        {"xterm", "\xc3\xa4", KeyAltD},  // U+00E4, 0x80 | 'd'
        {"xterm", "\xc3\xb7", KeyAltW},  // U+00F7, 0x80 | 'w'
        {"xterm", "\xc3\x8d", KeyAltM},  // U+00CD, 0x80 | 'M'
        {"xterm", "\xc3\xb9", KeyAltY},
    };
    return all;
}

TEST(KeyDecoder, EachSequenceGivesItsPair) {
    for (const Case& k : cases()) {
        const std::vector<KeyPress> keys = decodeKeys(k.bytes);
        ASSERT_EQ(keys.size(), 1u) << k.terminal << " " << testing::PrintToString(k.bytes);
        EXPECT_EQ(keys[0], k.key) << k.terminal << " " << testing::PrintToString(k.bytes)
                                  << " gave " << int(keys[0].character) << "/" << int(keys[0].scan);
        // Whole and all at once: nothing left over, no wait needed.
        const DecodedKey d = decodeKey(k.bytes, k.bytes != "\x1b");
        if (k.bytes != "\x1b" && k.bytes != esc("O")) {
            EXPECT_EQ(d.kind, DecodedKey::Key) << testing::PrintToString(k.bytes);
            EXPECT_EQ(d.length, k.bytes.size()) << testing::PrintToString(k.bytes);
        }
    }
}

TEST(KeyDecoder, EveryProperPrefixOfASequenceWaitsForMore) {
    for (const Case& k : cases()) {
        if (k.bytes.size() < 2 || k.bytes[0] != '\x1b') continue;
        for (std::size_t n = 1; n < k.bytes.size(); ++n) {
            const DecodedKey d = decodeKey(std::string_view(k.bytes).substr(0, n), true);
            // Esc + letter is complete at two bytes; only CSI and SS3 go on.
            if (d.kind == DecodedKey::Key) {
                EXPECT_EQ(n, k.bytes.size()) << testing::PrintToString(k.bytes) << " at " << n;
            }
        }
    }
}

TEST(KeyDecoder, KeysArrivingTogetherAreSplit) {
    const std::string burst = esc("[A") + esc("[B") + "g" + esc("OP") + esc("[[E") + "\r" +
                              esc("d") + esc("[1;2R") + "\x7f";
    const std::vector<KeyPress> want = {KeyUp,    KeyDown, {'g', 34},  KeyF1,       KeyF5,
                                        KeyEnter, KeyAltD, KeyShiftF3, KeyBackspace};
    EXPECT_EQ(decodeKeys(burst), want);
}

TEST(KeyDecoder, EscFollowedByEscIsAltEscWhichMeansNothing) {
    EXPECT_TRUE(decodeKeys("\x1b\x1b").empty());
    EXPECT_EQ(decodeKeys("\x1b\x1b"
                         "d"),
              (std::vector<KeyPress>{{'d', 32}}));
    // One Esc after Alt-Esc is an Esc key of its own: one, never two.
    EXPECT_EQ(decodeKeys("\x1b\x1b\x1b"), (std::vector<KeyPress>{KeyEsc}));
    // Esc then Esc with a pause between is two Esc keys.
    EXPECT_EQ(decodeKey("\x1b", false).key, KeyEsc);
    EXPECT_EQ(decodeKey("\x1b\x1b", true).kind, DecodedKey::Incomplete);
    // rxvt's Alt-Up: nothing the screens know, and never Esc.
    EXPECT_TRUE(decodeKeys("\x1b\x1b[A").empty());
    EXPECT_TRUE(decodeKeys("\x1b\x1b[8$").empty());
}

TEST(KeyDecoder, UnknownSequencesAreDroppedWhole) {
    // Focus reports, mouse reports, unknown tilde codes: nothing, and no
    // stray characters after them.
    EXPECT_TRUE(decodeKeys(esc("[I") + esc("[O") + esc("[99~") + esc("[[Z")).empty());
    EXPECT_EQ(decodeKeys(esc("[200~") + "x"), (std::vector<KeyPress>{{'x', 45}}));
}

TEST(KeyDecoder, TheEighthBitIsAltWithALetterOnlyOutsideUtf8) {
    const KeyDecoderOptions latin{false};
    EXPECT_EQ(decodeKeys("\xe4", latin), (std::vector<KeyPress>{KeyAltD}));  // 0x80 | 'd'
    EXPECT_EQ(decodeKeys("\xcd", latin), (std::vector<KeyPress>{KeyAltM}));  // 0x80 | 'M'
    // Not with a digit or a sign: B0 is the degree sign of Latin-1, not
    // Alt-0 and so F10; B1 (plus-minus) is not F1.
    for (const char* b : {"\xb0", "\xb1", "\xa7", "\xbd", "\x9b", "\xff"})
        EXPECT_TRUE(decodeKeys(b, latin).empty()) << testing::PrintToString(b);
    // A UTF-8 terminal under LANG=C sends whole characters: the degree sign
    // is that character, not Alt-B and F10, and U+00E4 is xterm's Alt-d.
    EXPECT_EQ(decodeKeys("\xc2\xb0", latin), (std::vector<KeyPress>{{248, 0}}));
    // Greek alpha is in code page 437, Cyrillic be is not.
    EXPECT_EQ(decodeKeys("\xce\xb1"
                         "\xd0\xb1",
                         latin),
              (std::vector<KeyPress>{{224, 0}}));
    EXPECT_EQ(decodeKeys("\xc3\xa4", latin), (std::vector<KeyPress>{KeyAltD}));
    // In UTF-8 a broken or unshowable character is dropped, not misread.
    EXPECT_TRUE(decodeKeys("\xe4").empty());
    EXPECT_TRUE(decodeKeys("\xe2\x82\xac").empty());  // euro sign: not in code page 437
    EXPECT_EQ(decodeKeys("\xff"
                         "a"),
              (std::vector<KeyPress>{{'a', 30}}));
}

TEST(KeyDecoder, OnlyALoneEscAfterTheDelayIsEsc) {
    // The terminal went quiet after "ESC [": Alt-[, which means nothing.
    EXPECT_EQ(decodeKeys(esc("[")), (std::vector<KeyPress>{{0, 26}}));
    // Longer sequences cut off by the quiet are dropped whole.
    for (const char* cut : {"\x1b[1;", "\x1b[[", "\x1b[15", "\x1bO2", "\x1b]0;title", "\x1bP1$r"})
        EXPECT_TRUE(decodeKeys(cut).empty()) << testing::PrintToString(cut);
    const DecodedKey wait = decodeKey("\x1b", true);
    EXPECT_EQ(wait.kind, DecodedKey::Incomplete);
    const DecodedKey lone = decodeKey("\x1b", false);
    EXPECT_EQ(lone.kind, DecodedKey::Key);
    EXPECT_EQ(lone.key, KeyEsc);
}

}  // namespace
}  // namespace vesk
