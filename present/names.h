// Names of calendars, variants, months, weekdays and cycles, and the rules
// that pick a name or a shown month number. All texts are code page 437.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/name_tables.h"
#include "engine/types.h"
#include "engine/session_state.h"

namespace vesk {

std::string_view calendarName(CalendarKind kind);
// The calendar after / before kind in the screens' lists, wrapping around.
inline CalendarKind nextCalendar(CalendarKind kind) {
    return static_cast<CalendarKind>((kind + 1) % CalendarCount);
}
inline CalendarKind previousCalendar(CalendarKind kind) {
    return static_cast<CalendarKind>((kind + CalendarCount - 1) % CalendarCount);
}
std::string_view weekdayName(JulianDay day);
// Number 1..27 of variant v of kind in VariantNames; 0 for Day Number.
int variantNumber(CalendarKind kind, int variant);
// Name of the kind's current variant; empty for Day Number.
std::string_view variantName(const SessionState& s, CalendarKind kind);
int monthNameIndex(const SessionState& s, CalendarKind kind, int month);
int monthFromNameIndex(const SessionState& s, CalendarKind kind, int slot);
std::string_view monthName(const SessionState& s, CalendarKind kind, int month);
int monthNumber(const SessionState& s, CalendarKind kind, int month);
int monthFromNumber(const SessionState& s, CalendarKind kind, int number);
bool hasVariants(CalendarKind kind);
// Tab (character 9) steps forward, any other key back, with wrap-around.
void cycleVariant(SessionState& s, CalendarKind kind, std::uint8_t key);
bool hasYearsBeforeEra(CalendarKind kind);
void resetYuan(SessionState& s);
void advanceYuan(SessionState& s, CalendarKind kind);

}  // namespace vesk
