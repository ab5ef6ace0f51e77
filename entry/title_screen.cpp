#include <string_view>

#include "shell/screens.h"

namespace vesk {

namespace {

// Rows 12 to 17 from column 26, at most 30 characters each.
constexpr std::string_view MakerLines[6] = {
    "Converts a day between eleven",  //
    "historical calendars, for",      //
    "historians, chronologists and",  //
    "genealogists.",                  //
    "See README.md in its sources",   //
    "and the manual page vesk(1).",
};

void writeAt(Console& c, int column, int row, std::string_view text) {
    c.MoveCursor(column, row);
    c.Write(text);
}

void drawTitle(Console& c) {
    c.ClearScreen();
    writeAt(c, 21, 3, "                  VESK");
    writeAt(c, 21, 5, "      CALENDAR CONVERSION PROGRAM");
    writeAt(c, 21, 6, "           Historical edition");
    c.ColourNotice();
    writeAt(c, 21, 8, "       Version 1.2  November 1996");
    c.ColoursNormal();
    for (int i = 0; i < 6; ++i)
        writeAt(c, 26, 12 + i, MakerLines[i]);
    c.ColourNotice();
    writeAt(c, 21, 21, "         Press <ENTER> to start.");
    c.ColoursNormal();
    c.MoveCursor(1, 25);
    c.WriteKeyHint("ENTER  ", "Start");
    c.MoveCursor(67, 25);
    c.WriteKeyHint("ESC", "/");
    c.WriteKeyHint("F10  ", "Quit");
}

}  // namespace

void runTitleScreen(SessionState& s, Console& c) {
    drawTitle(c);
    for (;;) {
        const KeyPress key = c.ReadKeyCode();
        if (key.character == 13) {
            s.screen = ChooseCalendar;
            return;
        }
        if (key.character == 27 || key.scan == 68) {
            s.screen = Quit;
            return;
        }
    }
}

}  // namespace vesk
