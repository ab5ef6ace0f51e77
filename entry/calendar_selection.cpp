#include <string_view>

#include "console/keys.h"
#include "entry/entry_screens.h"
#include "present/names.h"

namespace vesk {

namespace {

constexpr int ListColumn = 36;
constexpr int FirstRow = 6;

std::uint8_t initialOf(Calendar kind) {
    const std::string_view name = calendarName(kind);
    return name.empty() ? 0 : upperCase(static_cast<std::uint8_t>(name[0]));
}

void writeName(Console& c, Calendar kind) {
    c.MoveCursor(ListColumn, FirstRow + indexOf(kind));
    c.Write(calendarName(kind));
}

void putBar(Console& c, Calendar kind) {
    c.ColoursHighlight();
    writeName(c, kind);
    c.ColoursNormal();
}

void removeBar(Console& c, Calendar kind) {
    c.ColoursNormal();
    writeName(c, kind);
}

void drawSelection(const SessionState& s, Console& c) {
    c.ClearScreen();
    c.MoveCursor(14, 2);
    c.Write("Choose the calendar in which you want to enter a date ");
    c.MoveCursor(20, 3);
    c.Write("   (our own calendar is the Gregorian)");
    for (int k = 0; k < calendar_count; ++k)
        writeName(c, static_cast<Calendar>(k));
    c.MoveCursor(20, 21);
    c.Write("Press the first letter of a calendar name,");
    c.MoveCursor(9, 22);
    c.Write("or use the arrow keys and press <ENTER> to confirm your choice.");
    c.MoveCursor(67, 25);
    c.WriteKeyHint("ESC", "/");
    c.WriteKeyHint("F10  ", "Quit");
    putBar(c, s.currentCalendar);
}

// From the calendar after the current one, round to the current one: the
// first whose initial is ch. Returns whether one was found (and selected).
bool searchInitial(SessionState& s, std::uint8_t ch) {
    Calendar k = s.currentCalendar;
    do {
        k = nextCalendar(k);
    } while (k != s.currentCalendar && initialOf(k) != ch);
    s.currentCalendar = k;
    return initialOf(k) == ch;
}

// The selection's commands; each returns whether the screen returns.
bool back(SessionState& s, Console&) {
    s.screen = static_cast<ScreenState>(-s.screen);
    return true;
}

bool quit(SessionState& s, Console&) {
    s.screen = Quit;
    return true;
}

bool confirm(SessionState& s, Console&) {
    s.screen = EnterDate;
    return true;
}

bool moveBar(SessionState& s, Console& c, Calendar to) {
    removeBar(c, s.currentCalendar);
    s.currentCalendar = to;
    putBar(c, s.currentCalendar);
    return false;
}

bool barUp(SessionState& s, Console& c) {
    return moveBar(s, c, previousCalendar(s.currentCalendar));
}

bool barDown(SessionState& s, Console& c) {
    return moveBar(s, c, nextCalendar(s.currentCalendar));
}

struct SelectionKey {
    KeyPress key;
    bool (*run)(SessionState&, Console&);
};

// Other special keys do nothing; other characters search the initials.
constexpr SelectionKey SelectionKeys[] = {
    {KeyEsc, back}, {KeyF10, quit}, {KeyUp, barUp}, {KeyDown, barDown}, {KeyEnter, confirm},
};

// An initial letter moves the bar to the next calendar with it and confirms.
bool chooseByInitial(SessionState& s, Console& c, std::uint8_t ch) {
    const Calendar before = s.currentCalendar;
    const bool found = searchInitial(s, ch);
    if (s.currentCalendar != before) {
        removeBar(c, before);
        putBar(c, s.currentCalendar);
    }
    if (found) s.screen = EnterDate;
    return found;
}

bool handleKey(SessionState& s, Console& c, KeyPress key) {
    for (const SelectionKey& k : SelectionKeys)
        if (isBoundKey(k.key, key)) return k.run(s, c);
    if (key.character == 0) return false;
    return chooseByInitial(s, c, upperCase(key.character));
}

}  // namespace

void runCalendarSelection(SessionState& s, Console& c) {
    if (indexOf(s.currentCalendar) >= calendar_count) s.currentCalendar = Calendar::gregorian;
    drawSelection(s, c);
    while (!handleKey(s, c, c.ReadKeyCode())) {
    }
}

}  // namespace vesk
