#include "result/result_screen.h"

#include "console/keys.h"
#include "result/result_commands.h"
#include "result/result_keys.h"
#include "result/result_layout.h"
#include "result/result_paint.h"
#include "result/variant_chooser.h"

namespace vesk {

namespace {

Redraw handleKey(ResultScreen& r, KeyPress key) {
    // A notice or the specials panel lasts until the next key.
    if (r.menu != MenuRows::Keys) {
        r.menu = MenuRows::Keys;
        paint(r, Redraw::MenuRows);
    }
    // Any key but F5 ends a walk back through the saved days.
    if (r.s.history.depth != 0 && key.scan != KeyF5.scan) r.s.history.depth = 0;
    return runResultKey(r, key);
}

}  // namespace

void runResultScreen(SessionState& s, Console& c) {
    c.HideCursor();
    drawResultScreen(s, c);
    ResultScreen r{s, c, s.currentCalendar, s.currentCalendar};
    highlightSelection(s, c, r.selected);
    for (;;) {
        const Redraw what = handleKey(r, c.ReadKeyCode());
        if (has(what, Redraw::Screen)) return;
        paint(r, what);
    }
}

}  // namespace vesk
