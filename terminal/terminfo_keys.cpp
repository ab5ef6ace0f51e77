#include "terminal/terminfo_keys.h"

#include <cstring>
#include <string_view>

#include "console/keys.h"
#include "terminal/key_decoder.h"
#include "terminal/pc_keys.h"

namespace vesk {

namespace {

bool screensUse(KeyPress k) {
    static constexpr KeyPress Used[] = {
        KeyEnter, KeyEsc,  KeyBackspace, KeyTab,     KeyShiftTab, KeyF1,      KeyF2,
        KeyF3,    KeyF4,   KeyF5,        KeyF6,      KeyF7,       KeyF8,      KeyF9,
        KeyF10,   KeyUp,   KeyDown,      KeyShiftF1, KeyShiftF2,  KeyShiftF3, KeyShiftF7,
        KeyAltW,  KeyAltT, KeyAltY,      KeyAltD,    KeyAltC,     KeyAltM};
    for (const KeyPress& u : Used)
        if (u == k) return true;
    return false;
}

std::string kf(int n) {
    return "kf" + std::to_string(n);
}

// How an entry numbers its function keys past F10. Twelve a modifier level
// (kf13 is Shift-F1, kf25 Ctrl-F1) in xterm and its descendants, the SCO
// consoles and aixterm, which define 24 keys or more; ten otherwise, as on
// the VT220, the Linux console, rxvt and PuTTY, whose F11 to F20 are what
// Shift-F1 to Shift-F10 send (their kf13 is the VT220's ESC [ 25 ~).
bool twelveALevel(const CapabilityLookup& lookup) {
    int highest = 0;
    for (int n = 1; n <= 63; ++n)
        if (const char* s = lookup(kf(n).c_str()); s != nullptr && *s != '\0') highest = n;
    const char* f13 = lookup("kf13");
    return highest >= 24 && !(f13 != nullptr && std::strcmp(f13, "\x1b[25~") == 0);
}

}  // namespace

std::vector<KeyCapability> keyCapabilities(const CapabilityLookup& lookup) {
    std::vector<KeyCapability> caps;
    const auto add = [&](std::string name, KeyPress k) {
        if (k != KeyPress{}) caps.push_back({std::move(name), k, screensUse(k)});
    };
    add("kbs", KeyBackspace);
    add("kent", KeyEnter);
    for (int n = 1; n <= 10; ++n)
        add(kf(n), functionKey(n, 0));
    add("kcuu1", KeyUp);
    add("kcud1", KeyDown);
    add("kcbt", KeyShiftTab);
    const bool twelve = twelveALevel(lookup);
    constexpr int Levels[] = {0, ModShift, ModCtrl, ModCtrl | ModShift, ModAlt, ModAlt | ModShift};
    for (int n = 11; n <= 63; ++n) {
        if (twelve)
            add(kf(n), functionKey((n - 1) % 12 + 1, Levels[(n - 1) / 12]));
        else if (n <= 20)
            add(kf(n), functionKey(n - 10, ModShift));
    }
    // Keys the screens ignore; xterm's kri and kind are its Shift-Up and
    // Shift-Down.
    add("kcub1", KeyLeft);
    add("kcuf1", KeyRight);
    add("khome", KeyHome);
    add("kend", KeyEnd);
    add("kich1", KeyInsert);
    add("kdch1", KeyDelete);
    add("kpp", KeyPageUp);
    add("knp", KeyPageDown);
    add("kb2", KeyPad5);
    // ncurses' extended names: shifted, then with the modifiers 3 to 7.
    const std::pair<const char*, KeyPress> Extended[] = {
        {"kUP", KeyUp},      {"kDN", KeyDown},     {"kLFT", KeyLeft},  {"kRIT", KeyRight},
        {"kHOM", KeyHome},   {"kEND", KeyEnd},     {"kIC", KeyInsert}, {"kDC", KeyDelete},
        {"kPRV", KeyPageUp}, {"kNXT", KeyPageDown}};
    for (const auto& [name, k] : Extended)
        add(name, k);
    for (int m = 3; m <= 7; ++m)
        for (const auto& [name, k] : Extended)
            add(name + std::to_string(m), k);
    // The scroll keys, Shift-Up and Shift-Down in xterm, after the keys
    // that say which is which: Eterm and aterm scroll the other way round
    // (kind=\E[a, which their kUP names Shift-Up).
    add("kri", KeyUp);
    add("kind", KeyDown);
    return caps;
}

TerminfoKeys keysFromTerminfo(const CapabilityLookup& lookup, bool utf8) {
    TerminfoKeys out;
    for (const KeyCapability& cap : keyCapabilities(lookup)) {
        const char* value = lookup(cap.name.c_str());
        if (value == nullptr || *value == '\0') continue;
        const std::string bytes(value);
        const auto first = static_cast<unsigned char>(bytes[0]);
        const auto refuse = [&](std::string why) {
            out.refused.push_back({cap.name, bytes, std::move(why)});
        };
        if (bytes.size() > MaxSequence) {
            refuse("longer than any sequence the decoder waits for");
        } else if (first >= 0x20 && first <= 0x7E) {
            refuse("begins with a typed character");
        } else if (first >= 0x80 && (utf8 ? first >= 0xC2 && first <= 0xF4 : first >= 0xA0)) {
            refuse("begins with a character of the locale");
        } else if (bytes == "\x1b[" || bytes == "\x1bO") {
            refuse("begins every escape sequence");
        } else if (bytes.size() == 1 && (first == 27 || first == 13 || first == 3 || first == 9 ||
                                         first == 8 || first == 127)) {
            // Esc, Enter, Ctrl-C, Tab and Backspace keep their own bytes:
            // every terminal's keyboard sends them for those keys, and the
            // program cannot do without them.
            if (decodeKeys(bytes, KeyDecoderOptions{utf8, nullptr}) !=
                std::vector<KeyPress>{cap.key})
                refuse("the byte of Esc, Enter, Ctrl-C, Tab or Backspace");
        } else if (const KeyPress place = keypadPlace(bytes);
                   place != KeyPress{} && place != cap.key) {
            // vt100's kf10=\EOx is keypad 8: the keypad is the keypad.
            refuse("a keypad key's code in application mode");
        } else if (!out.table.add(bytes, cap.key)) {
            if (const KeyBinding* b = out.table.find(bytes); b != nullptr && b->key != cap.key)
                refuse("the string of another key of the entry");
        }
    }
    return out;
}

}  // namespace vesk
