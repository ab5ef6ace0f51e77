#include "result/result_commands.h"

#include <optional>

#include "console/keys.h"
#include "present/draw.h"
#include "present/names.h"
#include "result/day_count_prompt.h"
#include "result/history.h"
#include "result/result_layout.h"
#include "result/variant_chooser.h"
#include "session/adapter.h"

namespace vesk {

Redraw unitJump(ResultScreen& r, Unit unit, int sign) {
    SessionState& s = r.s;
    if (s.dateInvalid) return Redraw::Nothing;
    Date& d = s.currentDate;
    jumpByUnit(s, s.currentCalendar, unit, sign, s.currentDay, d.day, d.month, d.year);
    return s.status == Status::valid ? Redraw::Screen : Redraw::Refused;
}

Redraw refusedStep(ResultScreen& r) {
    if (r.s.dateInvalid) return Redraw::Nothing;
    r.s.status = Status::not_representable;
    return Redraw::Refused;
}

Redraw selectByInitial(ResultScreen& r, std::uint8_t ch) {
    const Calendar found = calendarByInitial(r.selected, ch);
    if (found == r.selected) return Redraw::Nothing;
    r.selected = found;
    return Redraw::Selection;
}

Redraw newCalendar(ResultScreen& r) {
    r.s.screen = ChooseCalendar;
    return Redraw::Screen;
}

Redraw newDate(ResultScreen& r) {
    r.s.screen = EnterDate;
    return Redraw::Screen;
}

// The prompt is a small editor of its own: it draws as it reads the number.
Redraw jumpByDays(ResultScreen& r) {
    SessionState& s = r.s;
    Console& c = r.c;
    c.MoveCursor(1, PromptRow);
    c.ColourHeading();
    c.Write("Jump how many days?  ");
    c.ColoursNormal();
    const std::int32_t lower = -s.currentDay;
    const std::int32_t n = promptDayCount(c, lower, last_day - s.currentDay);
    if (n < lower) {
        c.MoveCursor(1, PromptRow);
        c.ClearToLineEnd();
        return Redraw::Nothing;
    }
    s.currentDay += n;
    return Redraw::Screen;
}

Redraw saveDate(ResultScreen& r) {
    saveDay(r.s.history, r.s.currentDay);
    r.menu = MenuRows::DateSaved;
    return Redraw::MenuRows;
}

Redraw jumpBackToSaved(ResultScreen& r) {
    const std::optional<Day> day = jumpBack(r.s.history, r.s.currentDay);
    if (!day) return Redraw::Refused;
    r.s.currentDay = *day;
    return Redraw::Screen;
}

Redraw resetTotalJump(ResultScreen& r) {
    r.s.totalJumpBase = r.s.currentDay;
    saveDay(r.s.history, r.s.currentDay);
    return Redraw::TotalJumpNote;
}

Redraw jumpToEpoch(ResultScreen& r) {
    const Day e = eraFirstDay(r.s, r.s.currentCalendar);
    if (e == r.s.currentDay) return Redraw::Refused;
    r.s.currentDay = e;
    return Redraw::Screen;
}

Redraw changeCurrentCalendar(ResultScreen& r) {
    SessionState& s = r.s;
    if (r.selected == s.currentCalendar) return Redraw::Refused;
    Date& d = s.currentDate;
    dayToDate(s, r.selected, s.currentDay, d.day, d.month, d.year);
    if (s.status != Status::valid) return Redraw::Refused;
    s.currentCalendar = r.selected;
    s.dateInvalid = false;
    r.selectedDate = d;
    r.menu = MenuRows::CalendarChanged;
    return Redraw::DateLine | Redraw::Selection | Redraw::MenuRows | Redraw::UnitRow;
}

Redraw showSpecials(ResultScreen& r) {
    r.menu = MenuRows::Specials;
    return Redraw::MenuRows;
}

Redraw quit(ResultScreen& r) {
    r.s.screen = Quit;
    return Redraw::Screen;
}

Redraw back(ResultScreen& r) {
    r.s.screen = static_cast<ScreenState>(-r.s.screen);
    return Redraw::Screen;
}

Redraw selectionUp(ResultScreen& r) {
    r.selected = previousCalendar(r.selected);
    return Redraw::Selection;
}

Redraw selectionDown(ResultScreen& r) {
    r.selected = nextCalendar(r.selected);
    return Redraw::Selection;
}

namespace {

// The selected calendar's variant one step on; its line shows the day in it.
Redraw stepVariant(ResultScreen& r, bool forward) {
    SessionState& s = r.s;
    if (!hasVariants(r.selected)) return Redraw::Nothing;
    cycleVariant(s, r.selected, forward ? KeyTab.character : KeyShiftTab.scan);
    Date scratch = s.currentDate;
    dayToDate(s, r.selected, s.currentDay, scratch.day, scratch.month, scratch.year);
    if (r.selected == s.currentCalendar) {
        s.dateInvalid = s.status != Status::valid;
        if (s.status == Status::valid) s.currentDate = scratch;
    }
    r.selectedDate = scratch;
    return Redraw::DateLine | Redraw::Selection;
}

}  // namespace

Redraw nextVariant(ResultScreen& r) {
    return stepVariant(r, true);
}

Redraw previousVariant(ResultScreen& r) {
    return stepVariant(r, false);
}

Redraw toggleMonthNumbers(ResultScreen& r) {
    r.s.showMonthNumbers = !r.s.showMonthNumbers;
    return Redraw::Screen;
}

Redraw toggleAstronomicalCount(ResultScreen& r) {
    r.s.astronomicalCount = !r.s.astronomicalCount;
    return Redraw::Screen;
}

Redraw toggleNegativeYears(ResultScreen& r) {
    r.s.negativeYears = !r.s.negativeYears;
    return Redraw::Screen;
}

Redraw jumpToNewYear(ResultScreen& r) {
    SessionState& s = r.s;
    // Without a date in the current calendar there is no year to go to the
    // start of: currentDate then still holds another calendar's date.
    if (s.dateInvalid) return Redraw::Refused;
    const Date before = s.currentDate;
    s.currentDate.day = 1;
    s.currentDate.month = 1;
    dateToDay(s, s.currentCalendar, s.currentDay, 1, 1, s.currentDate.year);
    if (s.status != Status::valid) {
        // The New Year lies outside the range of days: refused like a unit jump.
        s.currentDate = before;
        return Redraw::Refused;
    }
    return Redraw::Screen;
}

}  // namespace vesk
