// Names of calendars, variants, months, weekdays and cycles, and the rules
// that pick a name or a shown month number, in the session's current
// variants; the forms by variant are in present/variant_names.h. All texts
// are code page 437.
#pragma once

#include <cstdint>
#include <string_view>

#include "present/variant_names.h"
#include "session/session_state.h"

namespace vesk {

// The calendar after / before kind in the screens' lists, wrapping around.
inline Calendar nextCalendar(Calendar kind) {
    return static_cast<Calendar>((indexOf(kind) + 1) % calendar_count);
}
inline Calendar previousCalendar(Calendar kind) {
    return static_cast<Calendar>((indexOf(kind) + calendar_count - 1) % calendar_count);
}
// Name of the kind's current variant; empty for Day Number.
std::string_view variantName(const SessionState& s, Calendar kind);
int monthNameIndex(const SessionState& s, Calendar kind, int month);
int monthFromNameIndex(const SessionState& s, Calendar kind, int slot);
std::string_view monthName(const SessionState& s, Calendar kind, int month);
int monthNumber(const SessionState& s, Calendar kind, int month);
int monthFromNumber(const SessionState& s, Calendar kind, int number);
// Tab (character 9) steps forward, any other key back, with wrap-around.
void cycleVariant(SessionState& s, Calendar kind, std::uint8_t key);
void resetYuan(SessionState& s);
void advanceYuan(SessionState& s, Calendar kind);

}  // namespace vesk
