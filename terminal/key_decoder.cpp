#include "terminal/key_decoder.h"

#include <algorithm>

#include "console/keys.h"
#include "engine/cp437.h"
#include "terminal/pc_keys.h"

namespace vesk {

namespace {

using Kind = DecodedKey::Kind;
using Rest = DecodedKey::Rest;

DecodedKey key(KeyPress k, std::size_t length) {
    return {Kind::Key, k, length, Rest::Nothing};
}
DecodedKey skip(std::size_t length, Rest rest = Rest::Nothing) {
    return {Kind::Skip, {}, length, rest};
}
DecodedKey incomplete() {
    return {Kind::Incomplete, {}, 0, Rest::Nothing};
}
DecodedKey keyOrSkip(KeyPress k, std::size_t length) {
    return k == KeyPress{} ? skip(length) : key(k, length);
}

KeyPress special(int scan) {
    return KeyPress{0, static_cast<std::uint8_t>(scan)};
}

bool isLetter(unsigned c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

KeyPress altLetter(unsigned c) {
    return special(altScanCodeOf(static_cast<char>(c)));
}

// One UTF-8 character at the start of the bytes.
struct Utf8 {
    enum State { Done, Short, Bad };
    State state = Bad;
    char32_t cp = 0;
    std::size_t length = 1;  // Done: the character; Short: all bytes; Bad: to drop
};

Utf8 readUtf8(std::string_view b) {
    const auto lead = static_cast<unsigned char>(b[0]);
    std::size_t n;
    char32_t cp;
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3, cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4, cp = lead & 0x07;
    } else {
        return {};
    }
    for (std::size_t i = 1; i < n; ++i) {
        if (i >= b.size()) return {Utf8::Short, 0, b.size()};
        const auto c = static_cast<unsigned char>(b[i]);
        // The second byte also rules out overlong forms, surrogates and
        // code points past U+10FFFF.
        const bool fits = (c & 0xC0) == 0x80 && !(i == 1 && lead == 0xE0 && c < 0xA0) &&
                          !(i == 1 && lead == 0xED && c >= 0xA0) &&
                          !(i == 1 && lead == 0xF0 && c < 0x90) &&
                          !(i == 1 && lead == 0xF4 && c >= 0x90);
        if (!fits) return {Utf8::Bad, 0, i};
        cp = (cp << 6) | (c & 0x3F);
    }
    return {Utf8::Done, cp, n};
}

// A typed character: code page 437, scan code 0 as for keys that a US
// keyboard has not got. The Latin-1 letters that stand for a letter with the
// eighth bit are Alt with that letter: xterm's default Alt (U+00E4 for
// Alt-d). Characters that code page 437 lacks mean nothing.
DecodedKey character(char32_t cp, std::size_t length) {
    if (cp >= 0xC0 && cp <= 0xFF && isLetter(cp & 0x7F)) return key(altLetter(cp & 0x7F), length);
    const int c437 = unicodeToCp437(cp);
    if (c437 < 128 || c437 > 255) return skip(length);
    return key(KeyPress{static_cast<std::uint8_t>(c437), 0}, length);
}

DecodedKey utf8Character(std::string_view b, bool moreMayCome) {
    const Utf8 u = readUtf8(b);
    if (u.state == Utf8::Done) return character(u.cp, u.length);
    if (u.state == Utf8::Short && moreMayCome) return incomplete();
    return skip(u.length);
}

// A byte from 128 up outside UTF-8. A UTF-8 terminal under another locale
// (LANG=C) still sends UTF-8 characters, which are taken whole; otherwise
// the eighth bit is Alt, with a letter only, so that no character of an
// 8-bit locale is read as a digit or F key.
DecodedKey eightBitCharacter(std::string_view b, bool moreMayCome) {
    const Utf8 u = readUtf8(b);
    if (u.state == Utf8::Done) return character(u.cp, u.length);
    if (u.state == Utf8::Short && moreMayCome) return incomplete();
    const auto plain = static_cast<unsigned char>(b[0]) & 0x7F;
    return isLetter(plain) ? key(altLetter(plain), 1) : skip(1);
}

// A byte inside a sequence that cannot be part of it, at index i: the
// sequence so far is dropped with it. A new Esc starts afresh; a UTF-8
// character goes whole.
DecodedKey malformed(std::string_view b, std::size_t i, bool moreMayCome, bool utf8) {
    const auto c = static_cast<unsigned char>(b[i]);
    if (c == 27) return skip(i);
    if (c >= 0x80 && utf8) {
        const Utf8 u = readUtf8(b.substr(i));
        if (u.state == Utf8::Short && moreMayCome) return incomplete();
        return skip(i + (u.state == Utf8::Bad ? 1 : u.length));
    }
    return skip(i + 1);
}

// The Fn number of a VT220 "ESC [ code ~" function key; F11 upwards count as
// shifted keys (Shift-F1 is F11 on the Linux console and in rxvt).
struct TildeKey {
    int function;  // 1..10, 0 for an editing key, -1 for none
    bool shifted;
    KeyPress editing;
};

TildeKey tildeKey(int code) {
    switch (code) {
        case 1:
        case 7:
            return {0, false, KeyHome};
        case 2:
            return {0, false, KeyInsert};
        case 3:
            return {0, false, KeyDelete};
        case 4:
        case 8:
            return {0, false, KeyEnd};
        case 5:
            return {0, false, KeyPageUp};
        case 6:
            return {0, false, KeyPageDown};
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            return {code - 10, false, {}};
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
            return {code - 11, false, {}};
        case 23:
        case 24:
        case 25:
        case 26:
            return {code - 22, true, {}};
        case 28:
        case 29:
            return {code - 23, true, {}};
        case 31:
        case 32:
        case 33:
        case 34:
            return {code - 24, true, {}};
        default:
            return {-1, false, {}};
    }
}

// An xterm modifier parameter m (2 Shift, 3 Alt, 5 Ctrl, 9 Meta, ...) as
// modifier bits; Meta counts as Alt. 0 and 1 are none; past 16 there is no
// modifier, and the sequence is some report instead (ESC [ 12 ; 40 R).
constexpr int NoModifier = -1;
int modifierBits(int m) {
    if (m > 16) return NoModifier;
    if (m < 2) return 0;
    const int bits = m - 1;
    return (bits & 7) | ((bits & 8) ? ModAlt : 0);
}

// Parameters and the final byte of a CSI or SS3 sequence.
struct Sequence {
    int params[4] = {0, 0, 0, 0};
    int count = 0;  // separators seen
    bool any = false;
    bool privateMarker = false;
    bool subParameter = false;  // ":" as in ESC [ 21 : 2 ~, which no key sends
    bool intermediate = false;
    unsigned char final = 0;
    std::size_t length = 0;
};

// Reads "ESC [" or "ESC O" and what follows from index 2 by the ECMA-48
// grammar: parameter bytes 30-3F, intermediate bytes 20-2F, a final byte
// 40-7E. rxvt ends its shifted keys in "$" (ESC [ 8 $), an intermediate byte
// that is taken as the final here. Anything else is not a sequence.
DecodedKey readSequence(std::string_view b, bool moreMayCome, bool utf8, Sequence& s) {
    std::size_t i = 2;
    for (; i < b.size(); ++i) {
        if (i >= MaxSequence) return skip(i, Rest::SequenceBody);
        const auto c = static_cast<unsigned char>(b[i]);
        if (c >= '0' && c <= '9' && !s.intermediate) {
            int& p = s.params[s.count];
            if (p < 10000) p = p * 10 + (c - '0');
            s.any = true;
        } else if (c == ';' && !s.intermediate) {
            if (s.count < 3) ++s.count;
        } else if (c >= 0x3A && c <= 0x3F && !s.intermediate) {
            if (c == ':') s.subParameter = true;
            if (c >= 0x3C) s.privateMarker = true;
        } else if (c == '$' && !s.intermediate) {
            break;
        } else if (c >= 0x20 && c <= 0x2F) {
            s.intermediate = true;
        } else if (c >= 0x40 && c <= 0x7E) {
            break;
        } else {
            return malformed(b, i, moreMayCome, utf8);
        }
    }
    if (i >= b.size()) return moreMayCome ? incomplete() : skip(b.size());
    s.final = static_cast<unsigned char>(b[i]);
    s.length = i + 1;
    return key({}, s.length);  // read; the caller says what it means
}

// The modifier of ESC [ 1 ; 2 P, or of the older ESC O 2 P.
int functionModifier(const Sequence& s) {
    if (s.count >= 1 && s.params[0] != 1) return NoModifier;
    return modifierBits(s.count >= 1 ? s.params[1] : s.params[0]);
}

KeyPress cursorKey(unsigned char final) {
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
            return KeyHome;
        case 'F':
            return KeyEnd;
        case 'E':
            return KeyPad5;
        default:
            return {};
    }
}

// rxvt's Shift-arrows (ESC [ a) and Ctrl-arrows (ESC O a).
KeyPress rxvtArrow(unsigned char final) {
    switch (final) {
        case 'a':
            return KeyUp;
        case 'b':
            return KeyDown;
        case 'c':
            return KeyRight;
        case 'd':
            return KeyLeft;
        default:
            return {};
    }
}

// Linux console: ESC [ [ A .. ESC [ [ E for F1 .. F5.
DecodedKey linuxFunctionKey(std::string_view b, bool moreMayCome, bool utf8) {
    if (b.size() < 4) return moreMayCome ? incomplete() : skip(b.size());
    const auto f = static_cast<unsigned char>(b[3]);
    if (f >= 'A' && f <= 'E') return key(functionKey(f - 'A' + 1, 0), 4);
    if (f < 0x20 || f > 0x7E) return malformed(b, 3, moreMayCome, utf8);
    return skip(4);
}

DecodedKey controlSequence(std::string_view b, bool moreMayCome, bool utf8) {
    if (b.size() == 2) return moreMayCome ? incomplete() : key(special(scanCodeOf('[')), 2);
    if (b[2] == '[') return linuxFunctionKey(b, moreMayCome, utf8);
    // An X10 mouse report: three bytes of any value follow, Ctrl-C among
    // them. (Where ESC [ M is a key, the terminal's table has taken it.)
    if (b[2] == 'M') {
        if (b.size() >= 6) return skip(6);
        return moreMayCome ? incomplete() : skip(b.size());
    }
    Sequence s;
    const DecodedKey read = readSequence(b, moreMayCome, utf8, s);
    if (read.kind != Kind::Key) return read;
    const std::size_t length = s.length;
    if (s.privateMarker || s.subParameter || s.intermediate || s.count > 1)
        return skip(length);  // reports, not keys
    switch (s.final) {
        case '~':
        case '$':
        case '^':
        case '@': {
            const TildeKey t = tildeKey(s.params[0]);
            if (t.function < 0) return skip(length);
            if (t.function == 0) return key(t.editing, length);
            int bits = s.final == '~'   ? modifierBits(s.params[1])
                       : s.final == '$' ? ModShift
                       : s.final == '^' ? ModCtrl
                                        : ModCtrl | ModShift;
            if (bits == NoModifier || (s.final != '~' && s.count > 0)) return skip(length);
            if (t.shifted) bits |= ModShift;
            return keyOrSkip(functionKey(t.function, bits), length);
        }
        case 'Z':
            return key(KeyShiftTab, length);
        case 'P':
        case 'Q':
        case 'R':
        case 'S':
            // Only with a modifier: a bare ESC [ P is no function key of
            // the xterm family (SCO consoles send it for F4; their table
            // says so).
            if (!s.any || functionModifier(s) == NoModifier) return skip(length);
            return keyOrSkip(functionKey(s.final - 'P' + 1, functionModifier(s)), length);
        case 'a':
        case 'b':
        case 'c':
        case 'd':
            return s.any ? skip(length) : key(rxvtArrow(s.final), length);
        default:
            return keyOrSkip(cursorKey(s.final), length);
    }
}

// The VT100 keypad in application mode, by the keys' places: ESC O p ..
// ESC O y are the digits. The terminal is kept in numeric mode, where a
// keypad that follows NumLock sends digits or arrows itself; one that sends
// these codes all the same gets its digits.
KeyPress keypadKey(unsigned char final) {
    if (final >= 'p' && final <= 'y') return keyFor(static_cast<std::uint8_t>('0' + final - 'p'));
    switch (final) {
        case 'k':
            return keyFor('+');
        case 'm':
            return keyFor('-');
        case 'l':
            return keyFor(',');
        case 'n':
            return keyFor('.');
        case 'j':
            return keyFor('*');
        case 'o':
            return keyFor('/');
        case 'X':
            return keyFor('=');
        case 'M':
            return KeyEnter;
        default:
            return {};
    }
}

DecodedKey singleShift(std::string_view b, bool moreMayCome, bool utf8) {
    if (b.size() == 2) return moreMayCome ? incomplete() : key(altLetter('O'), 2);
    Sequence s;
    const DecodedKey read = readSequence(b, moreMayCome, utf8, s);
    if (read.kind != Kind::Key) return read;
    const std::size_t length = s.length;
    if (s.privateMarker || s.subParameter || s.intermediate || s.count > 1) return skip(length);
    if (s.final >= 'P' && s.final <= 'S') {
        if (functionModifier(s) == NoModifier) return skip(length);
        return keyOrSkip(functionKey(s.final - 'P' + 1, functionModifier(s)), length);
    }
    if (const KeyPress k = cursorKey(s.final); k != KeyPress{}) return key(k, length);
    if (const KeyPress k = rxvtArrow(s.final); k != KeyPress{}) return key(k, length);
    return keyOrSkip(keypadKey(s.final), length);
}

// Whether the digit and shifted-digit stand-ins for a function key are on:
// only where the terminal's entry has no key of its own for it.
bool standsIn(KeyPress k, const KeyTable* table) {
    return table == nullptr || !table->binds(k);
}

// Alt with a digit as the PC gives it: character 0, scan codes 120 to 129.
KeyPress altDigit(unsigned c) {
    return special(c == '0' ? 129 : 120 + static_cast<int>(c - '1'));
}

// Esc followed at once by a character: Alt with that key.
DecodedKey altKey(std::string_view b, bool moreMayCome, KeyDecoderOptions o) {
    const bool utf8 = o.utf8;
    const auto c = static_cast<unsigned char>(b[1]);
    if (c >= 0x80) {
        if (!utf8) return skip(2);
        const Utf8 u = readUtf8(b.substr(1));
        if (u.state == Utf8::Short && moreMayCome) return incomplete();
        return skip(1 + u.length);
    }
    if (isLetter(c)) return key(altLetter(c), 2);
    if (c >= '0' && c <= '9') {
        const KeyPress f = functionKey(c == '0' ? 10 : static_cast<int>(c - '0'), 0);
        return key(standsIn(f, o.table) ? f : altDigit(c), 2);
    }
    KeyPress shifted{};
    switch (c) {
        case '!':
            shifted = KeyShiftF1;
            break;
        case '@':
            shifted = KeyShiftF2;
            break;
        case '#':
            shifted = KeyShiftF3;
            break;
        case '&':
            shifted = KeyShiftF7;
            break;
        case 9:
            return key(KeyShiftTab, 2);
        default:
            break;
    }
    if (shifted != KeyPress{} && standsIn(shifted, o.table)) return key(shifted, 2);
    // Alt with any other key, as the PC gives it: character 0 and the key's
    // scan code. Never the Esc key, which would end the program.
    const std::uint8_t scan = scanCodeOf(c);
    return scan != 0 ? key(special(scan), 2) : skip(2);
}

// DCS, OSC, SOS, PM and APC: a string up to ST (ESC \) or BEL.
DecodedKey stringSequence(std::string_view b, bool moreMayCome, bool utf8) {
    if (b.size() == 2) return moreMayCome ? incomplete() : altKey(b, false, {utf8, nullptr});
    for (std::size_t i = 2; i < b.size(); ++i) {
        if (i >= MaxSequence) return skip(i, Rest::StringBody);
        const auto c = static_cast<unsigned char>(b[i]);
        if (c == 7 || c == 0x18 || c == 0x1A) return skip(i + 1);  // BEL; CAN, SUB cancel
        if (c == 0x9C && !utf8) return skip(i + 1);                // ST in 8 bits
        if (c == 27) {
            if (i + 1 >= b.size()) return moreMayCome ? incomplete() : skip(i + 1);
            return b[i + 1] == '\\' ? skip(i + 2) : skip(i);
        }
    }
    return moreMayCome ? incomplete() : skip(b.size());
}

DecodedKey escape(std::string_view b, bool moreMayCome, KeyDecoderOptions o);

// Esc before a key's whole sequence is Alt with that key (rxvt); Esc
// before Esc is Alt-Esc, which means nothing: never two Esc keys.
DecodedKey escapeEscape(std::string_view b, bool moreMayCome, KeyDecoderOptions o) {
    if (b.size() == 2) return moreMayCome ? incomplete() : skip(2);
    if (b[2] != '[' && b[2] != 'O') return skip(2);
    const DecodedKey inner = decodeKey(b.substr(1), moreMayCome, o);
    if (inner.kind == Kind::Incomplete) return inner;
    if (inner.kind == Kind::Key) return keyOrSkip(withAlt(inner.key), inner.length + 1);
    return skip(inner.length + 1, inner.rest);
}

DecodedKey escape(std::string_view b, bool moreMayCome, KeyDecoderOptions o) {
    if (b.size() == 1) return moreMayCome ? incomplete() : key(KeyEsc, 1);
    switch (b[1]) {
        case '[':
            return controlSequence(b, moreMayCome, o.utf8);
        case 'O':
            return singleShift(b, moreMayCome, o.utf8);
        case 'P':
        case ']':
        case 'X':
        case '^':
        case '_':
            return stringSequence(b, moreMayCome, o.utf8);
        case 27:
            return escapeEscape(b, moreMayCome, o);
        default:
            return altKey(b, moreMayCome, o);
    }
}

}  // namespace

KeyPress keypadPlace(std::string_view bytes) {
    if (bytes.size() != 3 || bytes[0] != 27 || bytes[1] != 'O') return {};
    return keypadKey(static_cast<unsigned char>(bytes[2]));
}

DecodedKey decodeKey(std::string_view b, bool moreMayCome, KeyDecoderOptions options) {
    if (b.empty()) return incomplete();
    if (options.table != nullptr) {
        if (moreMayCome && options.table->startsLongerBinding(b)) return incomplete();
        if (const KeyBinding* k = options.table->longestMatch(b))
            return key(k->key, k->bytes.size());
    }
    const auto c = static_cast<unsigned char>(b[0]);
    if (c == 27) return escape(b, moreMayCome, options);
    if (c == 127) return key(KeyBackspace, 1);
    if (c == 10) return key(KeyEnter, 1);  // the keypad Enter in tmux
    if (c >= 128)
        return options.utf8 ? utf8Character(b, moreMayCome) : eightBitCharacter(b, moreMayCome);
    return key(keyFor(c), 1);
}

RestEnd skipRest(std::string_view b, DecodedKey::Rest rest) {
    for (std::size_t i = 0; i < b.size(); ++i) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (rest == Rest::SequenceBody) {
            if (c >= 0x20 && c <= 0x3F) continue;
            if (c == 27) return {i, true};
            return {i + 1, true};  // the final byte, or one that cannot go on
        }
        if (c == 7 || c == 0x18 || c == 0x1A) return {i + 1, true};
        if (c == 27) {
            if (i + 1 >= b.size()) return {i, false};  // ST or a new sequence: wait
            return b[i + 1] == '\\' ? RestEnd{i + 2, true} : RestEnd{i, true};
        }
    }
    return {b.size(), false};
}

std::vector<KeyPress> decodeKeys(std::string_view bytes, KeyDecoderOptions options) {
    std::vector<KeyPress> keys;
    while (!bytes.empty()) {
        const DecodedKey d = decodeKey(bytes, false, options);
        if (d.kind == DecodedKey::Key) keys.push_back(d.key);
        bytes.remove_prefix(std::min(std::max<std::size_t>(d.length, 1), bytes.size()));
        if (d.rest != Rest::Nothing) {
            const RestEnd r = skipRest(bytes, d.rest);
            bytes.remove_prefix(r.ended ? r.length : bytes.size());
        }
    }
    return keys;
}

}  // namespace vesk
