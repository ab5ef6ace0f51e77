// The words of the GEDCOM date grammar: calendar escapes, month codes and
// the variants they name.
#pragma once

#include <optional>
#include <string_view>

#include "vesk/types.h"

namespace vesk {
inline namespace v1 {
namespace records {

enum class GedcomCalendar { gregorian, julian, hebrew, french, roman, unknown, extension };

// "@#DJULIAN@" (5.5.1) or "JULIAN" (7.0), any letter case; nullopt for
// text that is no calendar word.
std::optional<GedcomCalendar> gedcomCalendar(std::string_view word) noexcept;
std::string_view gedcomCalendarName(GedcomCalendar c) noexcept;  // "Julian"

// The variant a GEDCOM calendar names; nullopt for ROMAN, UNKNOWN,
// extensions, and a calendar the library lacks.
std::optional<Variant> gedcomVariant(GedcomCalendar c) noexcept;
// The GEDCOM calendar of a variant of the library, if it has one.
std::optional<GedcomCalendar> gedcomCalendarOf(Variant v) noexcept;

// The month position of a code of calendar c ("TSH" 1); 0 when the code is
// not one of c's.
int gedcomMonth(GedcomCalendar c, std::string_view code) noexcept;
// Which calendar a month code belongs to, when it is not c's.
std::optional<GedcomCalendar> calendarOfMonthCode(std::string_view code) noexcept;
// The code of a month position; empty outside the calendar's months.
std::string_view gedcomMonthCode(GedcomCalendar c, int month) noexcept;

// The escape written before a date: empty for the Gregorian calendar, the
// default of both versions.
std::string_view gedcomEscape(GedcomCalendar c, bool v70) noexcept;

}  // namespace records
}  // namespace v1
}  // namespace vesk
