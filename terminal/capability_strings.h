// Checks on the strings of a terminfo entry before the program uses them:
// an entry is input like any other, and may be hostile or broken.
#pragma once

#include <optional>
#include <string>

namespace vesk {

// Whether tiparm may expand the string with `count` integer parameters: it
// uses no parameter past count, none as a string (%s, %l, a %s with flags
// or width), and has no unfinished %{ or %' constant.
bool takesIntegers(const char* capability, int count);

// The string as it is sent without tiparm: its padding ($<5>) dropped;
// nothing where it has a parameter or any % code, which only tiparm reads.
std::optional<std::string> plainString(const char* capability);

// The keypad-transmit string (smkx) with the application keypad (ESC =)
// left out: the keypad stays numeric, so that the terminal itself tells its
// digits from its arrows by NumLock.
std::string withNumericKeypad(std::string keypadTransmit);

}  // namespace vesk
