// The key strings of every installed terminfo entry through the decoder, and
// what real terminals send for their keys (from their manuals) through the
// table of their entry.
#include "terminal/terminfo_keys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "console/keys.h"
#include "terminal/key_decoder.h"
#include "tests/terminal/terminfo_entry.h"

namespace vesk {
namespace {

std::string shown(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c == 27) {
            out += "\\E";
        } else if (c < 32) {
            out += '^';
            out += static_cast<char>(c + 64);
        } else if (c >= 127) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string pair(KeyPress k) {
    return std::to_string(k.character) + "/" + std::to_string(k.scan);
}

// Keys the screens use that an entry cannot send, and what the user has
// instead: written beside the tests, counted on the output.
void writeCannotExpress(const std::vector<std::string>& names) {
    struct Need {
        std::string key;
        KeyPress pair;
        std::string alternative;
    };
    std::vector<Need> fkeys;
    for (int n = 1; n <= 10; ++n)
        fkeys.push_back({"F" + std::to_string(n), decodeKeys("\x1b" + std::to_string(n % 10))[0],
                         "Esc " + std::to_string(n % 10)});
    fkeys.push_back({"Shift-F1", KeyShiftF1, "Esc !"});
    fkeys.push_back({"Shift-F2", KeyShiftF2, "Esc @"});
    fkeys.push_back({"Shift-F3", KeyShiftF3, "Esc #"});
    fkeys.push_back({"Shift-F7", KeyShiftF7, "Esc &"});
    const std::vector<Need> arrows = {{"Up", KeyUp, "none but ESC [ A"},
                                      {"Down", KeyDown, "none but ESC [ B"}};
    // Esc with a character, and plain bytes, that a binding takes.
    const std::vector<std::pair<std::string, std::string>> taken = {
        {"\x1b"
         "d",
         "Alt-D: the letter with the eighth bit (a Meta key)"},
        {"\x1bw", "Alt-W: the letter with the eighth bit (a Meta key)"},
        {"\x1bm", "Alt-M: the letter with the eighth bit (a Meta key)"},
        {"\x1by", "Alt-Y: the letter with the eighth bit (a Meta key)"},
        {"\x1bt", "Alt-T: the letter with the eighth bit (a Meta key)"},
        {"\x1b"
         "c",
         "Alt-C: the letter with the eighth bit (a Meta key)"},
        {"\t", "Tab: Shift-Tab, which changes the variant back"}};
    std::map<std::string, std::vector<std::string>> cannot;
    int withoutFunctionKeys = 0;
    for (const std::string& name : names) {
        const std::optional<TerminfoEntry> e = loadEntry(name);
        if (!e) continue;
        const TerminfoKeys keys = keysFromTerminfo(e->lookup(), true);
        const auto has = [&](KeyPress k) {
            for (const KeyBinding& b : keys.table.bindings())
                if (b.key == k) return true;
            return false;
        };
        if (!e->strings.count("kf1")) {
            ++withoutFunctionKeys;
        } else {
            for (const Need& n : fkeys)
                if (!has(n.pair))
                    cannot[n.key + " (instead: " + n.alternative + ")"].push_back(name);
        }
        for (const Need& n : arrows)
            if (!has(n.pair)) cannot[n.key + " (instead: " + n.alternative + ")"].push_back(name);
        const KeyDecoderOptions options{true, &keys.table};
        if (!has(KeyBackspace) &&
            decodeKeys("\x7f", options) != std::vector<KeyPress>{KeyBackspace} &&
            decodeKeys("\b", options) != std::vector<KeyPress>{KeyBackspace})
            cannot["Backspace: none (DEL and Ctrl-H are other keys of the entry)"].push_back(name);
        for (const auto& [bytes, what] : taken)
            if (const KeyBinding* b = keys.table.find(bytes);
                b != nullptr && b->key != decodeKeys(bytes)[0])
                cannot[what + " (taken by a key of the entry)"].push_back(name);
    }
    std::ofstream report(VESK_BINARY_DIR "/terminfo-cannot-express.txt");
    report << withoutFunctionKeys << " entries define no function key (instead: Esc 1 .. Esc 0,"
           << " Esc ! @ # &)\n";
    std::printf("  %d entries without function keys\n", withoutFunctionKeys);
    for (const auto& [what, list] : cannot) {
        std::printf("  %zu entries cannot send %s\n", list.size(), what.c_str());
        report << what << ": " << list.size() << "\n ";
        for (const std::string& n : list)
            report << " " << n;
        report << "\n";
    }
}

TEST(TerminfoKeys, EveryInstalledEntryDecodesEachStringItBindsAndNothingElse) {
    const std::vector<std::string> names = installedEntries();
    ASSERT_FALSE(names.empty()) << "no terminfo entries installed";
    int loaded = 0, withFunctionKeys = 0, failures = 0;
    std::map<std::string, std::vector<std::string>> refusedByReason;
    for (const std::string& name : names) {
        const std::optional<TerminfoEntry> entry = loadEntry(name);
        if (!entry) continue;
        ++loaded;
        if (entry->strings.count("kf1")) ++withFunctionKeys;
        for (bool utf8 : {true, false}) {
            const TerminfoKeys keys = keysFromTerminfo(entry->lookup(), utf8);
            const KeyDecoderOptions options{utf8, &keys.table};
            for (const KeyBinding& b : keys.table.bindings()) {
                // Whole, it is its key and nothing more.
                const std::vector<KeyPress> got = decodeKeys(b.bytes, options);
                if (got != std::vector<KeyPress>{b.key}) {
                    if (++failures <= 20)
                        ADD_FAILURE() << name << ": " << shown(b.bytes) << " should be "
                                      << pair(b.key) << ", gave " << got.size() << " keys"
                                      << (got.empty() ? "" : ", first " + pair(got[0]));
                }
                // In pieces, every piece waits for the rest.
                for (std::size_t n = 1; n < b.bytes.size(); ++n) {
                    const DecodedKey d =
                        decodeKey(std::string_view(b.bytes).substr(0, n), true, options);
                    if (d.kind != DecodedKey::Incomplete && ++failures <= 20)
                        ADD_FAILURE()
                            << name << ": " << shown(b.bytes) << " taken after " << n << " bytes";
                }
            }
            // Every key string is bound, is a byte that is that key anyway, or
            // is left out for a reason.
            std::set<std::string> refusedCaps;
            for (const RefusedBinding& r : keys.refused) {
                refusedCaps.insert(r.capability);
                if (utf8)
                    refusedByReason[r.reason].push_back(name + " " + r.capability + "=" +
                                                        shown(r.bytes));
            }
            for (const KeyCapability& cap : keyCapabilities(entry->lookup())) {
                const auto s = entry->strings.find(cap.name);
                if (s == entry->strings.end() || refusedCaps.count(cap.name)) continue;
                const KeyBinding* b = keys.table.find(s->second);
                const bool bound = b != nullptr && b->key == cap.key;
                if (!bound && decodeKeys(s->second, options) != std::vector<KeyPress>{cap.key} &&
                    ++failures <= 20)
                    ADD_FAILURE() << name << ": " << cap.name << "=" << shown(s->second)
                                  << " neither bound to " << pair(cap.key) << " nor refused";
            }
        }
    }
    std::printf("%d entries loaded of %zu installed, %d with function keys\n", loaded, names.size(),
                withFunctionKeys);
    writeCannotExpress(names);
    // The strings that cannot be a key where the entry would have them, for
    // the manual; written beside the tests.
    std::ofstream report(VESK_BINARY_DIR "/terminfo-refused-keys.txt");
    for (const auto& [reason, list] : refusedByReason) {
        std::printf("  %zu strings %s\n", list.size(), reason.c_str());
        report << reason << ":\n";
        for (const std::string& s : list)
            report << "  " << s << "\n";
    }
}

// What the keys send, from each terminal's own description, and the pair
// the screens must see.
struct Sent {
    const char* terminal;
    const char* key;
    const char* bytes;
    KeyPress pair;
};

const std::vector<Sent>& realKeys() {
    static const std::vector<Sent> all = {
        {"xterm-256color", "F1", "\x1bOP", KeyF1},
        {"xterm-256color", "F4", "\x1bOS", KeyF4},
        {"xterm-256color", "F10", "\x1b[21~", KeyF10},
        {"xterm-256color", "Shift-F1", "\x1b[1;2P", KeyShiftF1},
        {"xterm-256color", "Shift-F3", "\x1b[1;2R", KeyShiftF3},
        {"xterm-256color", "Shift-F7", "\x1b[18;2~", KeyShiftF7},
        {"xterm-256color", "Up (cursor keys in application mode)", "\x1bOA", KeyUp},
        {"xterm-256color", "Up", "\x1b[A", KeyUp},
        {"xterm-256color", "Shift-Tab", "\x1b[Z", KeyShiftTab},
        {"xterm-256color", "keypad Enter", "\x1bOM", KeyEnter},
        {"xterm-256color", "Shift-End", "\x1b[1;2F", {0, 79}},
        {"tmux-256color", "F5", "\x1b[15~", KeyF5},
        {"tmux-256color", "Shift-F7", "\x1b[18;2~", KeyShiftF7},
        {"tmux-256color", "keypad Enter", "\n", KeyEnter},
        {"screen-256color", "F4", "\x1bOS", KeyF4},
        {"screen-256color", "F11", "\x1b[23~", KeyShiftF1},
        {"linux", "F1", "\x1b[[A", KeyF1},
        {"linux", "F5", "\x1b[[E", KeyF5},
        {"linux", "Shift-F1", "\x1b[23~", KeyShiftF1},
        {"linux", "Shift-F3", "\x1b[25~", KeyShiftF3},
        {"linux", "Shift-F7", "\x1b[31~", KeyShiftF7},
        {"linux", "Shift-Tab", "\x1b\t", KeyShiftTab},
        {"rxvt-unicode-256color", "F1", "\x1b[11~", KeyF1},
        {"rxvt-unicode-256color", "F4", "\x1b[14~", KeyF4},
        {"rxvt-unicode-256color", "Shift-F3", "\x1b[25~", KeyShiftF3},
        {"rxvt-unicode-256color", "Shift-F7", "\x1b[31~", KeyShiftF7},
        {"rxvt-unicode-256color", "Shift-End", "\x1b[8$", {0, 79}},
        {"rxvt-unicode-256color", "Shift-Home", "\x1b[7$", {0, 71}},
        {"rxvt-unicode-256color", "Shift-Delete", "\x1b[3$", {0, 83}},
        {"rxvt-unicode-256color", "Shift-PgUp", "\x1b[5$", {0, 73}},
        {"rxvt-unicode-256color", "Shift-Up", "\x1b[a", KeyUp},
        {"rxvt-unicode-256color", "Ctrl-Up", "\x1bOa", KeyUp},
        {"rxvt-unicode-256color", "Alt-Up", "\x1b\x1b[A", {}},
        {"vt220", "F1 (PF1)", "\x1bOP", KeyF1},
        {"vt220", "F6", "\x1b[17~", KeyF6},
        {"vt220", "Shift-F7 (F17)", "\x1b[31~", KeyShiftF7},
        {"putty", "F1", "\x1b[11~", KeyF1},
        {"putty", "F4", "\x1b[14~", KeyF4},
        {"putty", "Shift-F7", "\x1b[31~", KeyShiftF7},
        {"scoansi", "F1", "\x1b[M", KeyF1},
        {"scoansi", "F4", "\x1b[P", KeyF4},
        {"scoansi", "F5", "\x1b[Q", KeyF5},
        {"scoansi", "F8", "\x1b[T", KeyF8},
        {"scoansi", "F10", "\x1b[V", KeyF10},
        {"scoansi", "Shift-F1", "\x1b[Y", KeyShiftF1},
        {"scoansi", "Shift-F3", "\x1b[a", KeyShiftF3},
        {"scoansi", "Shift-F7", "\x1b[e", KeyShiftF7},
        {"scoansi", "Up", "\x1b[A", KeyUp},
        {"cons25", "F4", "\x1b[P", KeyF4},
        {"cons25", "Shift-Tab, also its Shift-F2", "\x1b[Z", KeyShiftTab},
        {"putty-sco", "F7", "\x1b[S", KeyF7},
        {"hpterm", "F8", "\x1bw", KeyF8},
        {"hpterm", "F1", "\x1bp", KeyF1},
        {"wy60", "F1", "\x01@\r", KeyF1},
        {"wy60", "F10", "\x01I\r", KeyF10},
        {"wy60", "Down", "\n", KeyDown},
        {"interix", "F1",
         "\x1b"
         "F1",
         KeyF1},
        {"interix", "F10",
         "\x1b"
         "FA",
         KeyF10},
    };
    return all;
}

TEST(TerminfoKeys, RealTerminalsKeysGiveTheirPairs) {
    std::map<std::string, std::optional<TerminfoKeys>> tables;
    for (const Sent& k : realKeys()) {
        auto& keys = tables[k.terminal];
        if (!keys) {
            const std::optional<TerminfoEntry> e = loadEntry(k.terminal);
            if (!e) {
                ADD_FAILURE() << "no terminfo entry " << k.terminal << " (install ncurses-term)";
                continue;
            }
            keys = keysFromTerminfo(e->lookup(), true);
        }
        const std::vector<KeyPress> got =
            decodeKeys(k.bytes, KeyDecoderOptions{true, &keys->table});
        const std::vector<KeyPress> want =
            k.pair == KeyPress{} ? std::vector<KeyPress>{} : std::vector<KeyPress>{k.pair};
        EXPECT_EQ(got, want) << k.terminal << " " << k.key << " " << shown(k.bytes);
    }
}

TEST(TerminfoKeys, OnlyStringsThatCouldNeverBeTheKeyAreLeftOut) {
    const std::map<std::string, std::string> caps = {
        {"kf1", "1"},         // a digit
        {"kf2", "\x03"},      // Ctrl-C
        {"kf3", "\r"},        // Enter
        {"kf5", "\x1b"},      // Esc
        {"kf6", "\xc3\xa4"},  // a UTF-8 character
        {"kf7", "\x1b["},     // every CSI
        {"kf4", "\t"},        // Tab, which the screens need
        {"kf9", "\x7f"},      // Backspace
        {"kcub1", "\b"},      // Backspace too
        {"kf10", "\x1bOx"},   // keypad 8 in application mode
        {"kb2", "\x1bOu"},    // keypad 5 in application mode
        {"kbs", "\b"},        // Backspace as Backspace: kept
        {"kent", "\x1bOM"},   // the keypad Enter as Enter: kept
        {"khome",
         "\x1b"
         "d"},  // the entry's word: Alt-D is Home
        {"kf8", "\x1bw"},
        {"kend", "\x1bOF"},
    };
    const CapabilityLookup lookup = [&](const char* c) -> const char* {
        const auto it = caps.find(c);
        return it == caps.end() ? nullptr : it->second.c_str();
    };
    const TerminfoKeys keys = keysFromTerminfo(lookup, true);
    std::set<std::string> refused;
    for (const RefusedBinding& r : keys.refused)
        refused.insert(r.capability);
    EXPECT_EQ(refused, (std::set<std::string>{"kf1", "kf2", "kf3", "kf4", "kf5", "kf6", "kf7",
                                              "kf9", "kcub1", "kf10", "kb2"}));
    const KeyDecoderOptions options{true, &keys.table};
    EXPECT_EQ(decodeKeys("\x1b"
                         "d\x1bw",
                         options),
              (std::vector<KeyPress>{{0, 71}, KeyF8}));
    EXPECT_EQ(decodeKeys("1\x03\r\t\x7f\b\x1bOx\x1bOu\x1bOM", options),
              (std::vector<KeyPress>{{'1', 2},
                                     {3, 46},
                                     KeyEnter,
                                     KeyTab,
                                     KeyBackspace,
                                     KeyBackspace,
                                     {'8', 9},
                                     {'5', 6},
                                     KeyEnter}));
}

}  // namespace
}  // namespace vesk
