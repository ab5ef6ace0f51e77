// Names of calendars, variants, months, weekdays and cycles, and the rules
// that pick a name or a shown month number. All texts are code page 437.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/name_tables.h"
#include "engine/types.h"
#include "session/session_state.h"
#include "vesk/vesk.h"

namespace vesk {

std::string_view calendarName(Calendar kind);
// The calendar after / before kind in the screens' lists, wrapping around.
inline Calendar nextCalendar(Calendar kind) {
    return static_cast<Calendar>((indexOf(kind) + 1) % calendar_count);
}
inline Calendar previousCalendar(Calendar kind) {
    return static_cast<Calendar>((indexOf(kind) + calendar_count - 1) % calendar_count);
}
std::string_view weekdayName(Day day);
// Name of the kind's current variant; empty for Day Number.
std::string_view variantName(const SessionState& s, Calendar kind);
int monthNameIndex(const SessionState& s, Calendar kind, int month);
int monthFromNameIndex(const SessionState& s, Calendar kind, int slot);
std::string_view monthName(const SessionState& s, Calendar kind, int month);
int monthNumber(const SessionState& s, Calendar kind, int month);
int monthFromNumber(const SessionState& s, Calendar kind, int number);
bool hasVariants(Calendar kind);
// Tab (character 9) steps forward, any other key back, with wrap-around.
void cycleVariant(SessionState& s, Calendar kind, std::uint8_t key);
bool hasYearsBeforeEra(Calendar kind);
void resetYuan(SessionState& s);
void advanceYuan(SessionState& s, Calendar kind);

}  // namespace vesk
