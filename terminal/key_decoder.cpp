#include "terminal/key_decoder.h"

#include "engine/cp437.h"
#include "console/keys.h"

namespace vesk {

namespace {

using Kind = DecodedKey::Kind;

DecodedKey key(KeyPress k, std::size_t length) {
    return {Kind::Key, k, length};
}
DecodedKey skip(std::size_t length) {
    return {Kind::Skip, {}, length};
}
DecodedKey incomplete() {
    return {Kind::Incomplete, {}, 0};
}

KeyPress special(int scan) {
    return KeyPress{0, static_cast<std::uint8_t>(scan)};
}

// PC scan codes of F1..F10 with no modifier, Shift, Ctrl and Alt; F11, F12.
KeyPress functionKey(int n, int modifiers) {
    const bool shift = modifiers & 1, alt = modifiers & 2, ctrl = modifiers & 4;
    if (n == 11 || n == 12) {
        // F11 and F12 stand in for Shift-F1 and Shift-F2.
        return special(84 + (n - 11));
    }
    if (n < 1 || n > 10) return {};
    if (shift) return special(83 + n);
    if (ctrl) return special(93 + n);
    if (alt) return special(103 + n);
    return special(58 + n);
}

// The Fn number of a VT220 "ESC [ code ~" function key; F11 upwards count as
// shifted keys (Shift-F1 is F11 on the Linux console and in rxvt).
struct TildeKey {
    int function;  // 1..10, 0 for an editing key
    bool shifted;
    int scan;  // editing key scan code
};

TildeKey tildeKey(int code) {
    switch (code) {
        case 1:
        case 7:
            return {0, false, 71};  // Home
        case 2:
            return {0, false, 82};  // Insert
        case 3:
            return {0, false, 83};  // Delete
        case 4:
        case 8:
            return {0, false, 79};  // End
        case 5:
            return {0, false, 73};  // Page Up
        case 6:
            return {0, false, 81};  // Page Down
        case 11:
            return {1, false, 0};
        case 12:
            return {2, false, 0};
        case 13:
            return {3, false, 0};
        case 14:
            return {4, false, 0};
        case 15:
            return {5, false, 0};
        case 17:
            return {6, false, 0};
        case 18:
            return {7, false, 0};
        case 19:
            return {8, false, 0};
        case 20:
            return {9, false, 0};
        case 21:
            return {10, false, 0};
        case 23:
            return {1, true, 0};
        case 24:
            return {2, true, 0};
        case 25:
            return {3, true, 0};
        case 26:
            return {4, true, 0};
        case 28:
            return {5, true, 0};
        case 29:
            return {6, true, 0};
        case 31:
            return {7, true, 0};
        case 32:
            return {8, true, 0};
        case 33:
            return {9, true, 0};
        case 34:
            return {10, true, 0};
        default:
            return {-1, false, 0};
    }
}

KeyPress cursorKey(char final) {
    switch (final) {
        case 'A':
            return KeyUp;
        case 'B':
            return KeyDown;
        case 'C':
            return KeyRight;
        case 'D':
            return KeyLeft;
        case 'H':
            return special(71);
        case 'F':
            return special(79);
        case 'E':
            return special(76);  // keypad 5
        case 'Z':
            return KeyShiftTab;
        case 'P':
            return KeyF1;
        case 'Q':
            return KeyF2;
        case 'R':
            return KeyF3;
        case 'S':
            return KeyF4;
        case 'M':
            return KeyEnter;  // keypad Enter (ESC O M)
        default:
            return {};
    }
}

// An xterm modifier parameter m (2 Shift, 3 Alt, 5 Ctrl, ...) as bits
// 1 Shift, 2 Alt, 4 Ctrl.
int modifierBits(int m) {
    return m >= 2 ? (m - 1) & 7 : 0;
}

// "ESC [" or "ESC O" followed by parameters and a final byte, from index 2.
DecodedKey controlSequence(std::string_view b, bool moreMayCome, bool ss3) {
    std::size_t i = 2;
    int params[4] = {0, 0, 0, 0};
    int count = 0;
    bool any = false;
    while (i < b.size()) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (c >= '0' && c <= '9') {
            if (count < 4 && params[count] < 10000) params[count] = params[count] * 10 + (c - '0');
            any = true;
        } else if (c == ';') {
            if (count < 4) ++count;
        } else if (c >= 0x20 && c <= 0x3F) {
            // other parameter or intermediate bytes: keep going
        } else {
            break;
        }
        ++i;
    }
    if (i >= b.size()) return moreMayCome ? incomplete() : key(KeyEsc, 1);
    const auto final = static_cast<unsigned char>(b[i]);
    const std::size_t length = i + 1;
    if (final < 0x40 || final > 0x7E) return key(KeyEsc, 1);  // not a sequence after all
    if (final == '~') {
        const TildeKey t = tildeKey(params[0]);
        if (t.function < 0) return skip(length);
        if (t.function == 0) return key(special(t.scan), length);
        int bits = modifierBits(params[1]);
        if (t.shifted) bits |= 1;
        return key(functionKey(t.function, bits), length);
    }
    const KeyPress k = cursorKey(static_cast<char>(final));
    if (k == KeyPress{} || (final == 'M' && !ss3)) return skip(length);
    // ESC [ 1 ; 2 P, or the older ESC O 2 P, for Shift-F1.
    const int m = count >= 1 ? params[1] : (any ? params[0] : 0);
    if (k == KeyF1 || k == KeyF2 || k == KeyF3 || k == KeyF4)
        return key(functionKey(k.scan - 58, modifierBits(m)), length);
    return key(k, length);
}

// Linux console: ESC [ [ A .. ESC [ [ E for F1 .. F5.
DecodedKey linuxFunctionKey(std::string_view b, bool moreMayCome) {
    if (b.size() < 4) return moreMayCome ? incomplete() : key(KeyEsc, 1);
    const char f = b[3];
    if (f >= 'A' && f <= 'E') return key(functionKey(f - 'A' + 1, 0), 4);
    return skip(4);
}

// Esc followed at once by a character: Alt with that key.
DecodedKey altKey(unsigned char c) {
    if (const std::uint8_t scan = altScanCodeOf(static_cast<char>(c))) return key(special(scan), 2);
    if (c >= '1' && c <= '9') return key(functionKey(c - '0', 0), 2);
    switch (c) {
        case '0':
            return key(KeyF10, 2);
        case '!':
            return key(KeyShiftF1, 2);
        case '@':
            return key(KeyShiftF2, 2);
        case '#':
            return key(KeyShiftF3, 2);
        case '&':
            return key(KeyShiftF7, 2);
        case 9:
            return key(KeyShiftTab, 2);
        default:
            break;
    }
    // Alt with any other key, as the PC gives it: character 0 and the key's
    // scan code. Never the Esc key, which would end the program.
    const std::uint8_t scan = scanCodeOf(c);
    return scan != 0 ? key(special(scan), 2) : skip(2);
}

// A UTF-8 character as code page 437, scan code 0 as for keys that a US
// keyboard has not got.
DecodedKey utf8Character(std::string_view b, bool moreMayCome) {
    const auto lead = static_cast<unsigned char>(b[0]);
    std::size_t length;
    char32_t cp;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07;
    } else {
        return skip(1);
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= b.size()) return moreMayCome ? incomplete() : skip(b.size());
        const auto c = static_cast<unsigned char>(b[i]);
        if ((c & 0xC0) != 0x80) return skip(i);
        cp = (cp << 6) | (c & 0x3F);
    }
    const int c437 = unicodeToCp437(cp);
    if (c437 < 128) return skip(length);
    return key(KeyPress{static_cast<std::uint8_t>(c437), 0}, length);
}

}  // namespace

DecodedKey decodeKey(std::string_view b, bool moreMayCome, KeyDecoderOptions options) {
    if (b.empty()) return incomplete();
    const auto c = static_cast<unsigned char>(b[0]);
    if (c == 27) {
        if (b.size() == 1) return moreMayCome ? incomplete() : key(KeyEsc, 1);
        const auto next = static_cast<unsigned char>(b[1]);
        if (next == '[') {
            if (b.size() >= 3 && b[2] == '[') return linuxFunctionKey(b, moreMayCome);
            if (b.size() == 2 && moreMayCome) return incomplete();
            return controlSequence(b, moreMayCome, false);
        }
        if (next == 'O') {
            if (b.size() == 2)
                return moreMayCome ? incomplete() : key(special(altScanCodeOf('O')), 2);
            return controlSequence(b, moreMayCome, true);
        }
        if (next == 27) return key(KeyEsc, 1);
        return altKey(next);
    }
    if (c == 127) return key(KeyBackspace, 1);
    if (c >= 128) {
        if (options.utf8) return utf8Character(b, moreMayCome);
        const auto plain = static_cast<unsigned char>(c & 0x7F);
        if (plain == 27 || plain < 32 || plain == 127) return skip(1);
        const DecodedKey alt = altKey(plain);
        if (alt.length == 2) return key(alt.key, 1);
        return skip(1);
    }
    return key(keyFor(c), 1);
}

std::vector<KeyPress> decodeKeys(std::string_view bytes, KeyDecoderOptions options) {
    std::vector<KeyPress> keys;
    while (!bytes.empty()) {
        const DecodedKey d = decodeKey(bytes, false, options);
        if (d.kind == DecodedKey::Key) keys.push_back(d.key);
        const std::size_t n = d.length == 0 ? 1 : d.length;
        bytes.remove_prefix(n < bytes.size() ? n : bytes.size());
    }
    return keys;
}

}  // namespace vesk
