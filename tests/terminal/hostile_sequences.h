// Byte strings that no key of the screens is made of: malformed and cut-off
// sequences, reports a terminal sends unasked, rxvt's shifted editing keys
// and characters of the user's locale. None may end the program or change a
// screen; those marked noKey are no key at all.
#pragma once

#include <string>
#include <vector>

namespace vesk {

struct Hostile {
    const char* what;
    std::string bytes;  // followed by a pause
    bool noKey;
};

inline const std::vector<Hostile>& hostileSequences() {
    static const std::vector<Hostile> all = {
        {"CSI, then a control character", "\x1b[\x01", true},
        {"CSI, then DEL", "\x1b[\x7f", true},
        {"CSI, then CR", "\x1b[\r", true},
        {"CSI, then Ctrl-C", "\x1b[\x03", true},
        {"CSI, then a UTF-8 letter", "\x1b[\xc3\xa9", true},
        {"CSI, then byte 80", "\x1b[\x80", true},
        {"CSI, then byte FF", "\x1b[\xff", true},
        {"SS3, then CR", "\x1bO\r", true},
        {"SS3, then DEL", "\x1bO\x7f", true},
        {"SS3, then a UTF-8 letter", "\x1bO\xc3\xa9", true},
        {"a CSI cut off by another", "\x1b[1\x1b[I", true},
        {"CSI with a parameter, then a pause", "\x1b[1;", true},
        {"ESC [ [, then a pause", "\x1b[[", true},
        {"ESC [ alone (Alt-[)", "\x1b[", false},
        {"ESC O alone (Alt-O)", "\x1bO", false},
        {"an X10 mouse report holding Ctrl-C", "\x1b[M\x03!!", true},
        {"an SGR mouse report", "\x1b[<0;10;5M", true},
        {"rxvt Shift-Insert", "\x1b[2$", false},
        {"rxvt Shift-Delete", "\x1b[3$", false},
        {"rxvt Shift-PgUp", "\x1b[5$", false},
        {"rxvt Shift-PgDn", "\x1b[6$", false},
        {"rxvt Shift-Home", "\x1b[7$", false},
        {"rxvt Shift-End", "\x1b[8$", false},
        {"rxvt Ctrl-End", "\x1b[8^", false},
        {"rxvt Ctrl-Shift-End", "\x1b[8@", false},
        {"rxvt Alt-Up", "\x1b\x1b[A", true},
        {"rxvt Alt-Shift-End", "\x1b\x1b[8$", true},
        {"OSC ended by BEL", "\x1b]0;pwned\x07", true},
        {"OSC ended by ST", "\x1b]11;rgb:0000/0000/0000\x1b\\", true},
        {"DCS", "\x1bP1$r0m\x1b\\", true},
        {"APC", "\x1b_x\x1b\\", true},
        {"PM", "\x1b^x\x1b\\", true},
        {"SOS", "\x1bXx\x1b\\", true},
        {"a device attributes report", "\x1b[?1;2c", true},
        {"a cursor position report", "\x1b[12;40R", true},
        {"bracketed paste marks", "\x1b[200~\x1b[201~", true},
        {"a sub-parameter", "\x1b[21:2~", true},
        {"three parameters", "\x1b[21;1;5~", true},
        {"a CSI of 100 digits", "\x1b[" + std::string(100, '4') + "A", true},
        {"an OSC of 100 bytes", "\x1b]" + std::string(100, 'a') + "\x07", true},
        {"the degree sign", "\xc2\xb0", false},
        {"plus-minus", "\xc2\xb1", false},
        {"Greek alpha", "\xce\xb1", false},
        {"Cyrillic be", "\xd0\xb1", false},
        {"Latin-1 degree sign", "\xb0", false},
        {"Latin-1 plus-minus", "\xb1", false},
        {"e acute", "\xc3\xa9", false},
        {"a broken UTF-8 character (Alt-B in 8 bits)", "\xe2\x82", false},
    };
    return all;
}

}  // namespace vesk
