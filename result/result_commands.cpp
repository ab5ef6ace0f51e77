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

const UnitJumpKey UnitJumpKeys[12] = {
    {'D', true, Unit::day, 1},       {KeyAltD.scan, false, Unit::day, -1},
    {'W', true, Unit::week, 1},      {KeyAltW.scan, false, Unit::week, -1},
    {'M', true, Unit::month, 1},     {KeyAltM.scan, false, Unit::month, -1},
    {'Y', true, Unit::year, 1},      {KeyAltY.scan, false, Unit::year, -1},
    {'T', true, Unit::ten_years, 1}, {KeyAltT.scan, false, Unit::ten_years, -1},
    {'C', true, Unit::century, 1},   {KeyAltC.scan, false, Unit::century, -1},
};

const UnitJumpKey* unitJumpOf(std::uint8_t code) {
    for (const UnitJumpKey& k : UnitJumpKeys)
        if (k.code == code) return &k;
    return nullptr;
}

bool isUnitJumpKey(std::uint8_t character, std::uint8_t scan) {
    for (const UnitJumpKey& k : UnitJumpKeys)
        if (k.letter ? k.code == character : k.code == scan) return true;
    return false;
}

Next unitJump(ResultScreen& r, std::uint8_t code) {
    SessionState& s = r.s;
    if (s.dateInvalid) return Next::KeepReading;
    Date& d = s.currentDate;
    const UnitJumpKey* k = unitJumpOf(code);
    if (k == nullptr) {
        s.status = Status::not_representable;
    } else {
        jumpByUnit(s, s.currentCalendar, k->unit, k->sign, s.currentDay, d.day, d.month, d.year);
    }
    if (s.status == Status::valid) return Next::Return;
    r.c.Beep();
    return Next::KeepReading;
}

Next newCalendar(ResultScreen& r) {
    r.s.screen = ChooseCalendar;
    return Next::Return;
}

Next newDate(ResultScreen& r) {
    r.s.screen = EnterDate;
    return Next::Return;
}

Next jumpByDays(ResultScreen& r) {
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
        return Next::KeepReading;
    }
    s.currentDay += n;
    return Next::Return;
}

Next saveDate(ResultScreen& r) {
    saveDay(r.s.history, r.s.currentDay);
    r.c.MoveCursor(10, JumpRow);
    r.c.ColourNotice();
    r.c.Write("_Date saved_");
    r.c.ColoursNormal();
    r.menuRowsOverwritten = true;
    return Next::KeepReading;
}

Next jumpBackToSaved(ResultScreen& r) {
    const std::optional<Day> day = jumpBack(r.s.history, r.s.currentDay);
    if (!day) {
        r.c.Beep();
        return Next::KeepReading;
    }
    r.s.currentDay = *day;
    return Next::Return;
}

Next resetTotalJump(ResultScreen& r) {
    r.c.MoveCursor(38, JumpRow);
    r.c.ClearToLineEnd();
    r.s.totalJumpBase = r.s.currentDay;
    saveDay(r.s.history, r.s.currentDay);
    return Next::KeepReading;
}

Next jumpToEpoch(ResultScreen& r) {
    const Day e = eraFirstDay(r.s, r.s.currentCalendar);
    if (e == r.s.currentDay) {
        r.c.Beep();
        return Next::KeepReading;
    }
    r.s.currentDay = e;
    return Next::Return;
}

Next changeCurrentCalendar(ResultScreen& r) {
    SessionState& s = r.s;
    Console& c = r.c;
    if (r.selected == s.currentCalendar) {
        c.Beep();
        return Next::KeepReading;
    }
    Date& d = s.currentDate;
    dayToDate(s, r.selected, s.currentDay, d.day, d.month, d.year);
    if (s.status != Status::valid) {
        c.Beep();
        return Next::KeepReading;
    }
    s.currentCalendar = r.selected;
    drawDateLine(c, s, s.currentCalendar, s.currentDay, d);
    s.dateInvalid = false;
    highlightSelection(s, c, r.selected);

    c.MoveCursor(1, JumpRow);
    c.ColoursHighlight();
    c.Write("The current calendar is now the ");
    c.Write(calendarName(s.currentCalendar));
    if (s.currentCalendar != Calendar::day_number) c.Write(" calendar");
    c.ClearToLineEnd();
    c.ColoursNormal();
    r.menuRowsOverwritten = true;
    drawUnitRow(s, c);
    return Next::KeepReading;
}

Next showSpecials(ResultScreen& r) {
    drawSpecialsPanel(r.c);
    r.menuRowsOverwritten = true;
    return Next::KeepReading;
}

Next quit(ResultScreen& r) {
    r.s.screen = Quit;
    return Next::Return;
}

Next selectionUp(ResultScreen& r) {
    moveSelection(r.s, r.c, r.selected, true);
    return Next::KeepReading;
}

Next selectionDown(ResultScreen& r) {
    moveSelection(r.s, r.c, r.selected, false);
    return Next::KeepReading;
}

Next toggleMonthNumbers(ResultScreen& r) {
    r.s.showMonthNumbers = !r.s.showMonthNumbers;
    return Next::Return;
}

Next toggleAstronomicalCount(ResultScreen& r) {
    r.s.astronomicalCount = !r.s.astronomicalCount;
    return Next::Return;
}

Next toggleNegativeYears(ResultScreen& r) {
    r.s.negativeYears = !r.s.negativeYears;
    return Next::Return;
}

Next jumpToNewYear(ResultScreen& r) {
    SessionState& s = r.s;
    // Without a date in the current calendar there is no year to go to the
    // start of: currentDate then still holds another calendar's date.
    if (s.dateInvalid) {
        r.c.Beep();
        return Next::KeepReading;
    }
    const Date before = s.currentDate;
    s.currentDate.day = 1;
    s.currentDate.month = 1;
    dateToDay(s, s.currentCalendar, s.currentDay, 1, 1, s.currentDate.year);
    if (s.status != Status::valid) {
        // The New Year lies outside the range of days: refused like a unit jump.
        s.currentDate = before;
        r.c.Beep();
        return Next::KeepReading;
    }
    return Next::Return;
}

}  // namespace vesk
