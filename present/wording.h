// The wording of eras, of one calendar's result line and of the message for a
// refused date, as code page 437 text. The screens and vesk-convert both write
// these texts; nothing is worded anywhere else.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/refusal_text.h"
#include "engine/uighur_cycle.h"
#include "present/line_text.h"
#include "session/session_state.h"

namespace vesk {

// The era of the kind's current variant, with the before-the-era wording.
std::string eraText(const SessionState& s, Calendar kind, bool before);

// The session's display toggles.
DisplayToggles displayToggles(const SessionState& s);

// The line of kind for day and date, just obtained from dayToDate, so that
// s.status, hebrewYearLength and the leap flags describe that conversion.
// Day Number gives an empty line.
DateLineText composeDateLine(const SessionState& s, Calendar kind, Day day, const Date& date);

// Whether the leap mark stands on kind's line for year (the mark itself is
// left out of a dash line): the leap rule, or the flag the last Uighur or
// Maliki (variant 4) conversion left.
bool leapMarkFor(const SessionState& s, Calendar kind, std::int32_t year);

// What every first row of the message below starts with.
constexpr std::string_view ValidationBanner = "ERROR !!   ";

// The message for s.status after a refused date of kind with month (the
// engine's position): row 9 from column 1 (starting with ValidationBanner)
// and, for two statuses, a second row from column 12.
struct ValidationMessage {
    std::string firstRow;
    std::string secondRow;  // empty when there is none
    // Both rows in one line, as vesk-convert reports them.
    std::string oneLine() const;
};
ValidationMessage composeValidationMessage(const SessionState& s, Calendar kind, int month);

}  // namespace vesk
