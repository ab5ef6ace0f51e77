// The month rules of engine/name_tables.h in the session's current variant.
#include "present/names.h"

namespace vesk {

int monthNameIndex(const SessionState& s, Calendar kind, int month) {
    return monthSlot(kind, indexOf(kind) < calendar_count ? s.variantOf[kind] : 1, month);
}

int monthFromNameIndex(const SessionState& s, Calendar kind, int slot) {
    return monthFromSlot(kind, indexOf(kind) < calendar_count ? s.variantOf[kind] : 1, slot);
}

std::string_view monthName(const SessionState& s, Calendar kind, int month) {
    return monthNameOf(kind, indexOf(kind) < calendar_count ? s.variantOf[kind] : 1, month);
}

int monthNumber(const SessionState& s, Calendar kind, int month) {
    return shownMonthNumber(kind, indexOf(kind) < calendar_count ? s.variantOf[kind] : 1, month);
}

int monthFromNumber(const SessionState& s, Calendar kind, int number) {
    return monthFromShownNumber(kind, indexOf(kind) < calendar_count ? s.variantOf[kind] : 1,
                                number);
}

}  // namespace vesk
