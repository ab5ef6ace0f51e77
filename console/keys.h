// The key pairs the screens recognise, and the PC scan code of ordinary keys.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "console/terminal.h"

namespace vesk {

constexpr KeyPress KeyEnter{13, 28};
constexpr KeyPress KeyEsc{27, 1};
constexpr KeyPress KeyBackspace{8, 14};
constexpr KeyPress KeyTab{9, 15};
constexpr KeyPress KeyShiftTab{0, 15};
constexpr KeyPress KeyF1{0, 59};
constexpr KeyPress KeyF2{0, 60};
constexpr KeyPress KeyF3{0, 61};
constexpr KeyPress KeyF4{0, 62};
constexpr KeyPress KeyF5{0, 63};
constexpr KeyPress KeyF6{0, 64};
constexpr KeyPress KeyF7{0, 65};
constexpr KeyPress KeyF8{0, 66};
constexpr KeyPress KeyF9{0, 67};
constexpr KeyPress KeyF10{0, 68};
constexpr KeyPress KeyShiftF1{0, 84};
constexpr KeyPress KeyShiftF2{0, 85};
constexpr KeyPress KeyShiftF3{0, 86};
constexpr KeyPress KeyShiftF7{0, 90};
constexpr KeyPress KeyUp{0, 72};
constexpr KeyPress KeyDown{0, 80};
constexpr KeyPress KeyLeft{0, 75};
constexpr KeyPress KeyRight{0, 77};
constexpr KeyPress KeyAltW{0, 17};
constexpr KeyPress KeyAltT{0, 20};
constexpr KeyPress KeyAltY{0, 21};
constexpr KeyPress KeyAltD{0, 32};
constexpr KeyPress KeyAltC{0, 46};
constexpr KeyPress KeyAltM{0, 50};
constexpr KeyPress KeyCtrlO{15, 24};

// Scan code of the key that types character c on a US PC keyboard (control
// characters 1..26 give their letter's key); 0 where no key types it.
std::uint8_t scanCodeOf(std::uint8_t c);
// Scan code of the letter key for Alt-letter ('A'..'Z' or 'a'..'z'); 0 otherwise.
std::uint8_t altScanCodeOf(char letter);

// a..z as A..Z, other characters as they are: keys and initials compare in
// upper case.
constexpr std::uint8_t upperCase(std::uint8_t c) {
    return c >= 'a' && c <= 'z' ? static_cast<std::uint8_t>(c - 'a' + 'A') : c;
}

// Whether a key press is the key of a binding: a key that types a character
// (bound in upper case) by its character in either case, whatever its scan
// code; a special key (character 0) by its scan code.
constexpr bool isBoundKey(KeyPress bound, KeyPress pressed) {
    if (bound.character != 0) return upperCase(pressed.character) == bound.character;
    return pressed.character == 0 && pressed.scan == bound.scan;
}

// The binding of the key that types c (upper case for a letter).
constexpr KeyPress typedKey(char c) {
    return KeyPress{static_cast<std::uint8_t>(c), 0};
}

// The key that types c, with its real scan code.
KeyPress keyFor(std::uint8_t c);
// One key per character of text.
std::vector<KeyPress> keysFor(std::string_view text);

}  // namespace vesk
