// The entry form's era field and year help, and the message for a refused
// date: the texts of the wording layer, drawn through the console.
#include <string>
#include <string_view>

#include "present/draw.h"
#include "present/names.h"
#include "present/wording.h"

namespace vesk {

namespace {

constexpr int EraRow = 5;
constexpr int EraColumn = 34;
constexpr int EraWidth = 28;
constexpr int UighurEraColumn = 45;

}  // namespace

void drawEraField(Console& c, const SessionState& s, Calendar kind, bool before) {
    const int column = c.CursorColumn();
    const int row = c.CursorRow();
    c.WriteAt(EraColumn, EraRow, Blanks(EraWidth));
    c.MoveCursor(EraColumn, EraRow);
    int eraColumn = EraColumn;
    if (kind == Calendar::uighur) {
        if (s.yuan >= 1 && s.yuan <= 3) {
            c.Write(YuanNames[s.yuan]);
            c.Write("  ");
        }
        eraColumn = UighurEraColumn;
    }
    // The era stays inside its 28 columns.
    const std::string era = eraText(s, kind, before);
    c.MoveCursor(eraColumn, EraRow);
    c.Write(std::string_view(era).substr(0, EraColumn + EraWidth - eraColumn));
    c.MoveCursor(column, row);
}

void drawYearHelp(Console& c, Calendar kind) {
    if (kind == Calendar::uighur) {
        c.WriteAt(1, 13, "Use the plus sign (+) to change between  ");
        c.WriteAt(1, 14, "  \"Shangyuan\", \"Zhongyuan\" and \"Xiayuan\" ");
        return;
    }
    c.WriteAt(1, 13, "Use the minus sign (-) to change between ");
    c.WriteAt(1, 14, "  years before and after the epoch. Begin");
    c.WriteAt(1, 15, "  astronomical year numbers with 0 or -. ");
}

void showValidationMessage(Console& c, const SessionState& s, Calendar kind, int month) {
    c.SetWindow(1, 8, ScreenColumns, ScreenRows);
    c.ClearScreen();
    c.SetWindow(1, 1, ScreenColumns, ScreenRows);
    const ValidationMessage message = composeValidationMessage(s, kind, month);
    c.WriteAt(1, 9, message.firstRow);
    if (!message.secondRow.empty()) c.WriteAt(12, 10, message.secondRow);
    c.WriteAt(30, 17, "Press any key to continue.");
}

}  // namespace vesk
