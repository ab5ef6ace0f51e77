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

}  // namespace

void runCalendarSelection(SessionState& s, Console& c) {
    if (indexOf(s.currentCalendar) >= calendar_count) s.currentCalendar = Calendar::gregorian;
    drawSelection(s, c);
    for (;;) {
        const KeyPress key = c.ReadKeyCode();
        const std::uint8_t ch = upperCase(key.character);
        if (ch == 27) {
            s.screen = static_cast<ScreenState>(-s.screen);
            return;
        }
        if (ch == 0) {
            switch (key.scan) {
                case 68:
                    s.screen = Quit;
                    return;
                case 72:
                    removeBar(c, s.currentCalendar);
                    s.currentCalendar = previousCalendar(s.currentCalendar);
                    putBar(c, s.currentCalendar);
                    break;
                case 80:
                    removeBar(c, s.currentCalendar);
                    s.currentCalendar = nextCalendar(s.currentCalendar);
                    putBar(c, s.currentCalendar);
                    break;
                default:
                    break;
            }
            continue;
        }
        const Calendar before = s.currentCalendar;
        const bool confirmed = searchInitial(s, ch);
        if (s.currentCalendar != before) {
            removeBar(c, before);
            putBar(c, s.currentCalendar);
        }
        if (ch == 13 || confirmed) {
            s.screen = EnterDate;
            return;
        }
    }
}

}  // namespace vesk
