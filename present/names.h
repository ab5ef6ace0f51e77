// Names of calendars, variants, months, weekdays and cycles, and the rules
// that pick a name or a shown month number. All texts are code page 437.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/types.h"
#include "engine/session_state.h"

namespace vesk {

extern const std::string_view CalendarNames[CalendarCount];
// Numbered 1..27 in calendar order; index 0 is unused.
extern const std::string_view VariantNames[28];
// The naming groups of MonthNames.
enum MonthNameGroup : int {
    JulianNames = 0,
    HebrewNames,
    EgyptianNames,
    ByzantineNames,
    CopticNames,
    IslamicNames,
    PersianNames,
    UighurNames,
    MonthNameGroupCount
};
// [group][slot - 1]; an empty view marks an empty slot.
extern const std::string_view MonthNames[MonthNameGroupCount][13];
extern const std::string_view WeekdayNames[7];
extern const std::string_view StemNames[11];    // 1..10
extern const std::string_view BranchNames[13];  // 1..12
extern const std::string_view AnimalNames[13];  // 1..12
extern const std::string_view YuanNames[4];     // 1..3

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

// Number of months the entry form offers, by kind (Day Number 0).
extern const int MonthCounts[CalendarCount];

}  // namespace vesk
