#include <cstdint>
#include <string>

#include "entry/entry_form.h"
#include "present/draw.h"
#include "session/adapter.h"

namespace vesk {

namespace {

// The typed digits (never more than seven) as a number.
std::int32_t valueOf(const std::string& digits) {
    std::int32_t value = 0;
    for (char d : digits)
        value = value * 10 + (d - '0');
    return value;
}

// Uighur years are entered within the chosen yuan of 60 years; the engine
// counts them plainly.
std::int32_t convertedYear(const EntryForm& f, std::int32_t year) {
    if (f.kind != Calendar::uighur) return year;
    return year + ((f.s.yuan + 2) % 3) * 60;
}

void convert(EntryForm& f) {
    SessionState& s = f.s;
    if (f.kind == Calendar::day_number) {
        s.currentDay = valueOf(f.dayNumberText);  // at most 9999999
        s.status = Status::valid;
        return;
    }
    s.currentDate.day = valueOf(f.dayText);
    std::int32_t year = valueOf(f.yearText);
    if (f.beforeEra) {
        year = 1 - year;
    } else if (f.minusSign) {
        year = -year;
    }
    s.currentDate.year = year;
    dateToDay(s, f.kind, s.currentDay, s.currentDate.day, f.chosenMonth(), convertedYear(f, year));
}

}  // namespace

void commitDate(EntryForm& f) {
    SessionState& s = f.s;
    convert(f);
    if (s.status != Status::valid) {
        showValidationMessage(f.c, s, f.kind, f.chosenMonth());
        f.c.DropKey();
        f.field = f.kind == Calendar::day_number ? DayNumberField : YearField;
        drawEntryForm(f);
        f.c.ShowCursor();
        return;
    }
    s.screen = ShowResult;
    if (s.totalJumpBase == -1) s.totalJumpBase = s.currentDay;
    f.left = true;
}

}  // namespace vesk
