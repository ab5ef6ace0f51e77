// The month rules of engine/name_tables.h by variant, and in the session's
// current variant.
#include "present/names.h"

namespace vesk {

namespace {

Variant currentOf(const SessionState& s, Calendar kind) {
    return Variant{kind, indexOf(kind) < calendar_count ? s.variantOf[kind] : std::uint8_t{1}};
}

}  // namespace

int monthNameIndex(Variant v, int month) {
    return monthSlot(v.calendar, v.number, month);
}

int monthFromNameIndex(Variant v, int slot) {
    return monthFromSlot(v.calendar, v.number, slot);
}

std::string_view monthName(Variant v, int month) {
    if (v.calendar == Calendar::western) return monthNameOf(Calendar::julian, 1, month);
    return monthNameOf(v.calendar, v.number, month);
}

int monthNumber(Variant v, int month) {
    return shownMonthNumber(v.calendar, v.number, month);
}

int monthFromNumber(Variant v, int number) {
    return monthFromShownNumber(v.calendar, v.number, number);
}

int monthNameIndex(const SessionState& s, Calendar kind, int month) {
    return monthNameIndex(currentOf(s, kind), month);
}

int monthFromNameIndex(const SessionState& s, Calendar kind, int slot) {
    return monthFromNameIndex(currentOf(s, kind), slot);
}

std::string_view monthName(const SessionState& s, Calendar kind, int month) {
    return monthName(currentOf(s, kind), month);
}

int monthNumber(const SessionState& s, Calendar kind, int month) {
    return monthNumber(currentOf(s, kind), month);
}

int monthFromNumber(const SessionState& s, Calendar kind, int number) {
    return monthFromNumber(currentOf(s, kind), number);
}

}  // namespace vesk
