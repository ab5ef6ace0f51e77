// Turns the bytes a terminal sends for a key into the pair of character code
// and scan code a PC keyboard delivers. Pure: no terminal needed.
//
// Understood: xterm and its kin (VT220 and rxvt function keys, modifier
// parameters such as ESC [ 1 ; 2 P), the Linux console (ESC [ [ A for F1),
// Alt as an Esc prefix or, outside UTF-8, as the eighth bit.
//
// Alternatives for keys that some terminals cannot send:
//   F11, F12 (and the F13 to F20 codes of the Linux console and rxvt, which
//   they send for Shift-F1 upwards)      Shift-F1, Shift-F2, ...
//   Alt-1 .. Alt-9, Alt-0                F1 .. F9, F10
//   Alt-! Alt-@ Alt-# Alt-&              Shift-F1, Shift-F2, Shift-F3, Shift-F7
//                                        (Alt with the shifted digit)
//   Alt-Tab (Esc, Tab)                   Shift-Tab
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "console/terminal.h"

namespace vesk {

struct DecodedKey {
    enum Kind {
        Key,         // key holds a key press made of the first length bytes
        Incomplete,  // the bytes may be the start of a longer sequence: wait
        Skip,        // the first length bytes mean nothing to the screens
    };
    Kind kind = Skip;
    KeyPress key;
    std::size_t length = 0;
};

struct KeyDecoderOptions {
    // Bytes from 128 up are UTF-8; otherwise they are Alt with the 8th bit.
    bool utf8 = true;
};

// Decodes the key at the start of bytes (not empty). moreMayCome: more bytes
// may still arrive for this key; false once the terminal has been quiet for
// the Esc delay, so that a lone Esc is the Esc key.
DecodedKey decodeKey(std::string_view bytes, bool moreMayCome, KeyDecoderOptions options = {});

// Every key in bytes, as if the terminal went quiet after the last byte.
std::vector<KeyPress> decodeKeys(std::string_view bytes, KeyDecoderOptions options = {});

}  // namespace vesk
