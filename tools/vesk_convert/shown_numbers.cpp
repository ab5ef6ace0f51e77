#include "tools/vesk_convert/shown_numbers.h"

#include "engine/name_tables.h"

namespace vesk::convert {

int shownMonthNumber(Variant v, int month) {
    return vesk::shownMonthNumber(static_cast<CalendarKind>(v.calendar), v.number, month);
}

int monthFromShownNumber(Variant v, int number) {
    return vesk::monthFromShownNumber(static_cast<CalendarKind>(v.calendar), v.number, number);
}

}  // namespace vesk::convert
