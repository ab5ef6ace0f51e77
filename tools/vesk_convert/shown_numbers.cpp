#include "tools/vesk_convert/shown_numbers.h"

#include "engine/name_tables.h"

namespace vesk::convert {

// The Western calendar's months are the Julian and Gregorian ones.
int shownMonthNumber(Variant v, int month) {
    if (v.calendar == Calendar::western) return month;
    return vesk::shownMonthNumber(static_cast<Calendar>(v.calendar), v.number, month);
}

int monthFromShownNumber(Variant v, int number) {
    if (v.calendar == Calendar::western) return number;
    return vesk::monthFromShownNumber(static_cast<Calendar>(v.calendar), v.number, number);
}

}  // namespace vesk::convert
