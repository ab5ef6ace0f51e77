#include "app/main_loop.h"

#include "entry/entry_screens.h"
#include "result/result_screen.h"

namespace vesk {

void runMainLoop(SessionState& s, Console& c) {
    c.HideCursor();
    while (s.screen != Quit && s.screen >= 0) {
        switch (s.screen) {
            case Title:
                runTitleScreen(s, c);
                break;
            case ChooseCalendar:
                runCalendarSelection(s, c);
                break;
            case EnterDate:
                runEntryForm(s, c);
                break;
            case ShowResult:
                runResultScreen(s, c);
                break;
            // No screen has that number: running nothing would loop for ever.
            default:
                s.screen = Quit;
                break;
        }
    }
    c.SetWindow(1, 1, ScreenColumns, ScreenRows);
    c.ClearScreen();
    c.ShowCursor();
    c.Present();
}

}  // namespace vesk
