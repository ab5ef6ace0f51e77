#include <string_view>

#include "console/keys.h"
#include "entry/entry_screens.h"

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

void drawTitle(Console& c) {
    c.ClearScreen();
    c.WriteAt(21, 3, "                  VESK");
    c.WriteAt(21, 5, "      CALENDAR CONVERSION PROGRAM");
    c.WriteAt(21, 6, "           Historical edition");
    c.ColourNotice();
    c.WriteAt(21, 8, "       Version 1.2  November 1996");
    c.ColoursNormal();
    for (int i = 0; i < 6; ++i)
        c.WriteAt(26, 12 + i, MakerLines[i]);
    c.ColourNotice();
    c.WriteAt(21, 21, "         Press <ENTER> to start.");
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
        if (key.character == KeyEnter.character) {
            s.screen = ChooseCalendar;
            return;
        }
        // F10 by its scan code alone, whatever character comes with it.
        if (key.character == KeyEsc.character || key.scan == KeyF10.scan) {
            s.screen = Quit;
            return;
        }
    }
}

}  // namespace vesk
