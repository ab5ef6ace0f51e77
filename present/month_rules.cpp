// The month rules of engine/name_tables.h in the session's current variant.
#include "present/names.h"

namespace vesk {

int monthNameIndex(const SessionState& s, CalendarKind kind, int month) {
    return monthSlot(kind, kind < CalendarCount ? s.variantOf[kind] : 1, month);
}

int monthFromNameIndex(const SessionState& s, CalendarKind kind, int slot) {
    return monthFromSlot(kind, kind < CalendarCount ? s.variantOf[kind] : 1, slot);
}

std::string_view monthName(const SessionState& s, CalendarKind kind, int month) {
    return monthNameOf(kind, kind < CalendarCount ? s.variantOf[kind] : 1, month);
}

int monthNumber(const SessionState& s, CalendarKind kind, int month) {
    return shownMonthNumber(kind, kind < CalendarCount ? s.variantOf[kind] : 1, month);
}

int monthFromNumber(const SessionState& s, CalendarKind kind, int number) {
    return monthFromShownNumber(kind, kind < CalendarCount ? s.variantOf[kind] : 1, number);
}

}  // namespace vesk
