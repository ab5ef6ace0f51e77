// The date entry form: its state for one run and the operations the key
// dispatch, the drawing and the commit share.
#pragma once

#include <string>

#include "console/console.h"
#include "console/terminal.h"
#include "engine/types.h"
#include "session/session_state.h"

namespace vesk {

// Where the entry line of row 5 keeps its fields.
constexpr int EntryRow = 5;
constexpr int DayNumberColumn = 1;
constexpr int DayColumn = 1;
constexpr int MonthColumn = 6;
constexpr int SignColumn = 26;
constexpr int YearColumn = 27;
constexpr int MonthNameWidth = 18;  // the month field, dots or the padded name

// The values 0 to 3 select the help lines.
enum EntryField : int {
    DayNumberField = 0,
    DayField = 1,
    MonthField = 2,
    YearField = 3,
    Committed = 5,
};

// Local to one run of the form. The chosen month lives in
// s.currentDate.month so that it survives a refused date.
struct EntryForm {
    SessionState& s;
    Console& c;
    Calendar kind;
    EntryField field = DayField;
    std::string dayNumberText;  // at most 7 digits
    std::string dayText;        // at most 2 digits
    std::string monthText;      // "1" while a 1 is pending; the padded name in the year field
    std::string yearText;       // at most 4 digits, without sign
    bool minusSign = false;
    bool beforeEra = false;
    int monthCount = 0;
    bool left = false;  // F1, F10, Esc or an accepted date: the form returns

    EntryForm(SessionState& session, Console& console);

    bool pendingOne() const { return field == MonthField && monthText == "1"; }
    // The chosen month, kept within 1..monthCount whatever the record held.
    int chosenMonth();
    void choose(int month);
};

// Drawing (entry_form_draw.cpp).
void drawEntryForm(EntryForm& f);
void drawFieldHelp(EntryForm& f);
void drawMonthList(EntryForm& f);
void markMonth(EntryForm& f);
void unmarkMonth(EntryForm& f);
void clearMonthList(EntryForm& f);
void enterMonthField(EntryForm& f);
void confirmMonth(EntryForm& f);

// The key dispatch (entry_form_keys.cpp).
void handleKey(EntryForm& f, KeyPress key);

// Commit (entry_form_commit.cpp): converts the typed date; on refusal shows
// why, waits for a key and redraws the form with everything kept.
void commitDate(EntryForm& f);

}  // namespace vesk
