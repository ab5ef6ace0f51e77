// Turns the bytes a terminal sends for a key into the pair of character code
// and scan code a PC keyboard delivers. Pure: no terminal needed.
//
// First the terminal's own key strings (a KeyTable from its terminfo entry),
// then rules of its own for what entries leave out: xterm's modifier
// parameters (ESC [ 1 ; 2 P), VT220 and rxvt function keys with rxvt's $, ^
// and @ endings, the Linux console's ESC [ [ A, the VT100 keypad in
// application mode, Alt as an Esc prefix. Any other escape sequence is read
// whole by the ECMA-48 grammar (CSI, SS3, and the strings DCS, OSC, SOS, PM,
// APC up to their terminator) and means nothing. No sequence that ends
// unfinished, and no ordinary character, becomes Esc.
//
// Alternatives for keys that some terminals cannot send:
//   F11, F12 (and the F13 to F20 codes of the Linux console and rxvt, which
//   they send for Shift-F1 upwards)      Shift-F1, Shift-F2, ...
//   Esc 1 .. Esc 9, Esc 0                F1 .. F9, F10
//   Esc ! Esc @ Esc # Esc &              Shift-F1, Shift-F2, Shift-F3, Shift-F7
//                                        (Alt with the shifted digit)
//   Esc Tab                              Shift-Tab
// The digit ones only where the terminal's table has no key of its own for
// that F key (none at all without a table); elsewhere Alt with a digit is the
// PC's Alt-digit, which means nothing. Esc Esc (Alt-Esc) means nothing too.
//   the eighth bit, or in UTF-8 the Latin-1 character, of a letter
//                                        Alt with that letter (xterm's default)
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "console/terminal.h"
#include "terminal/key_table.h"

namespace vesk {

// Longest escape sequence the decoder holds while waiting for its end; a
// longer one is dropped whole.
constexpr std::size_t MaxSequence = 64;

struct DecodedKey {
    enum Kind {
        Key,         // key holds a key press made of the first length bytes
        Incomplete,  // the bytes may be the start of a longer sequence: wait
        Skip,        // the first length bytes mean nothing to the screens
    };
    // What the bytes after a Skip still belong to: a sequence cut off at
    // MaxSequence goes on until its own end.
    enum Rest { Nothing, SequenceBody, StringBody };
    Kind kind = Skip;
    KeyPress key;
    std::size_t length = 0;
    Rest rest = Nothing;
};

struct KeyDecoderOptions {
    // Bytes from 128 up are UTF-8; otherwise a character of 8 bits.
    bool utf8 = true;
    // The terminal's own key strings, looked up first; may be null.
    const KeyTable* table = nullptr;
};

// Decodes the key at the start of bytes (not empty). moreMayCome: more bytes
// may still arrive for this key; false once the terminal has been quiet for
// the Esc delay, so that a lone Esc is the Esc key.
DecodedKey decodeKey(std::string_view bytes, bool moreMayCome, KeyDecoderOptions options = {});

// Where the rest of a cut-off sequence ends in bytes: the number of its
// bytes there, and whether its end is among them.
struct RestEnd {
    std::size_t length = 0;
    bool ended = false;
};
RestEnd skipRest(std::string_view bytes, DecodedKey::Rest rest);

// The key at the place on the keypad that an application-mode keypad code
// (ESC O p for keypad 0, ESC O M for its Enter, ...) stands for; nothing
// for other bytes.
KeyPress keypadPlace(std::string_view bytes);

// Every key in bytes, as if the terminal went quiet after the last byte.
std::vector<KeyPress> decodeKeys(std::string_view bytes, KeyDecoderOptions options = {});

}  // namespace vesk
