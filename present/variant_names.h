// The names that need no session: of calendars and weekdays, and the month
// rules and eras of a variant given as a value. The screens' forms over the
// session record (present/names.h) and vesk-convert both read these. All
// texts are code page 437.
#pragma once

#include <string>
#include <string_view>

#include "engine/name_tables.h"
#include "engine/types.h"
#include "vesk/vesk.h"

namespace vesk {

std::string_view calendarName(Calendar kind);
std::string_view weekdayName(Day day);
bool hasVariants(Calendar kind);
bool hasYearsBeforeEra(Calendar kind);

// The month rules of engine/name_tables.h in variant v; positions outside
// 1..13 map to themselves. The Western calendar's months are the Julian
// ones, numbered as they stand.
int monthNameIndex(Variant v, int month);
int monthFromNameIndex(Variant v, int slot);
std::string_view monthName(Variant v, int month);
int monthNumber(Variant v, int month);
int monthFromNumber(Variant v, int number);

// The era of variant v, with the before-the-era wording; empty for Day
// Number and for a calendar the screens lack.
std::string eraText(Variant v, bool before);

// The Status name ("NotLeapYear"), or "Unknown".
std::string statusName(Status status);

}  // namespace vesk
