// Every key of the form in one place: one table of keys and actions, each
// action looking at the field being edited. Keys that fit no field are
// dropped without a sound. The form is a line editor: each action echoes
// its change on the entry line as it makes it.
#include <cstdint>
#include <string>

#include "console/keys.h"
#include "entry/entry_form.h"
#include "present/draw.h"
#include "present/names.h"

namespace vesk {

namespace {

int textColumn(int first, const std::string& text) {
    return first + static_cast<int>(text.size());
}

// Appends a typed character to text and shows it in its place.
void typeInto(EntryForm& f, std::string& text, int firstColumn, char ch) {
    f.c.MoveCursor(textColumn(firstColumn, text), EntryRow);
    text.push_back(ch);
    f.c.WriteChar(static_cast<std::uint8_t>(ch));
}

// Removes the last typed character and puts its dot back, the cursor on it.
void eraseLast(EntryForm& f, std::string& text, int firstColumn) {
    f.c.MoveCursor(textColumn(firstColumn, text), EntryRow);
    text.pop_back();
    f.c.WriteChar(8);
    f.c.WriteChar('.');
    f.c.WriteChar(8);
}

// The cursor after a pending 1, which stays shown while the list changes.
void keepPendingCursor(EntryForm& f) {
    if (f.pendingOne()) f.c.MoveCursor(MonthColumn + 1, EntryRow);
}

void dropPendingOne(EntryForm& f) {
    f.monthText.clear();
    f.c.WriteAt(MonthColumn, EntryRow, ".");
}

void leave(EntryForm& f, ScreenState next) {
    f.s.screen = next;
    f.left = true;
}

void changeVariant(EntryForm& f, std::uint8_t key) {
    if (!hasVariants(f.kind)) return;
    const bool monthShown = f.field == MonthField || f.field == YearField;
    const int slot = monthShown ? monthNameIndex(f.s, f.kind, f.chosenMonth()) : 0;
    cycleVariant(f.s, f.kind, key);
    drawEraField(f.c, f.s, f.kind, f.beforeEra);
    // The same month, by name, stays chosen; only its number may change.
    if (monthShown) f.choose(monthFromNameIndex(f.s, f.kind, slot));
    switch (f.field) {
        case DayField:
            f.c.WriteAt(DayColumn, EntryRow, f.dayText);
            break;
        case MonthField:
            drawMonthList(f);
            markMonth(f);
            f.c.MoveCursor(MonthColumn, EntryRow);
            keepPendingCursor(f);
            break;
        case YearField:
            drawFieldHelp(f);
            f.c.WriteAt(YearColumn, EntryRow, f.yearText);
            break;
        case DayNumberField:
        case Committed:
            break;
    }
}

void stepMonth(EntryForm& f, int step) {
    if (f.field != MonthField) return;
    if (f.pendingOne()) {
        f.c.HideCursor();
        dropPendingOne(f);
    }
    unmarkMonth(f);
    const int m = f.chosenMonth() + step;
    f.choose(m < 1 ? f.monthCount : m > f.monthCount ? 1 : m);
    markMonth(f);
}

void typeDayNumberDigit(EntryForm& f, char d) {
    std::string& text = f.dayNumberText;
    if (text.size() < 7 && text != "0") typeInto(f, text, DayNumberColumn, d);
}

void typeDayDigit(EntryForm& f, char d) {
    std::string& text = f.dayText;
    if (d == '0') {
        if (text.size() != 1) return;
        typeInto(f, text, DayColumn, d);
        enterMonthField(f);
        return;
    }
    // 1 and 2 may take any second digit, 3 (or more) only 0 and 1.
    const bool taken =
        text.empty() || (text.size() == 1 && (text[0] == '1' || text[0] == '2' || d == '1'));
    if (!taken) return;
    typeInto(f, text, DayColumn, d);
    if (d >= '4' || text.size() == 2) enterMonthField(f);
}

void typeMonthDigit(EntryForm& f, char d) {
    const bool pending = f.pendingOne();
    if (!pending && d == '1') {
        // Not = "1": GCC 12 warns of a false overlap there (-Wrestrict).
        f.monthText.assign(1, '1');
        unmarkMonth(f);
        f.c.MoveCursor(MonthColumn, EntryRow);
        f.c.ShowCursor();
        f.c.WriteChar('1');
        return;
    }
    if (!pending && d == '0') return;
    const int number = (pending ? 10 : 0) + (d - '0');
    if (number > f.monthCount) return;
    f.choose(monthFromNumber(f.s, f.kind, number));
    confirmMonth(f);
}

void typeYearDigit(EntryForm& f, char d) {
    const std::string& text = f.yearText;
    const bool taken = d == '0'
                           ? (text.empty() && !f.beforeEra) || (!text.empty() && text.size() <= 3)
                           : text.size() < 4 && text != "0";
    if (taken) typeInto(f, f.yearText, YearColumn, d);
}

void typeDigit(EntryForm& f, char d) {
    switch (f.field) {
        case DayNumberField:
            typeDayNumberDigit(f, d);
            break;
        case DayField:
            typeDayDigit(f, d);
            break;
        case MonthField:
            typeMonthDigit(f, d);
            break;
        case YearField:
            typeYearDigit(f, d);
            break;
        case Committed:
            break;
    }
}

// Steps to the next month with this initial, wrapping; a pending 1 stays.
void typeLetter(EntryForm& f, char letter) {
    if (f.field != MonthField) return;
    const int chosen = f.chosenMonth();
    for (int m = chosen % f.monthCount + 1; m != chosen; m = m % f.monthCount + 1) {
        const std::string_view name = monthName(f.s, f.kind, m);
        if (name.empty()) continue;
        if (upperCase(static_cast<std::uint8_t>(name[0])) != letter) continue;
        unmarkMonth(f);
        f.choose(m);
        markMonth(f);
        keepPendingCursor(f);
        return;
    }
}

bool allZeros(const std::string& digits) {
    return digits.find_first_not_of('0') == std::string::npos;
}

void typeMinus(EntryForm& f) {
    if (f.field != YearField) return;
    if (f.yearText.empty()) {
        f.minusSign = !f.minusSign;
        f.c.WriteAt(SignColumn, EntryRow, f.minusSign ? "-" : " ");
        return;
    }
    if (f.minusSign || !hasYearsBeforeEra(f.kind)) return;
    // There is no year 0 before the era: 1 - 0 would silently be year 1.
    if (!f.beforeEra && allZeros(f.yearText)) return;
    f.beforeEra = !f.beforeEra;
    drawEraField(f.c, f.s, f.kind, f.beforeEra);
}

void typePlus(EntryForm& f) {
    if (f.field != YearField) return;
    advanceYuan(f.s, f.kind);
    drawEraField(f.c, f.s, f.kind, f.beforeEra);
}

void backspace(EntryForm& f) {
    switch (f.field) {
        case DayNumberField:
            if (!f.dayNumberText.empty()) eraseLast(f, f.dayNumberText, DayNumberColumn);
            break;
        case DayField:
            if (!f.dayText.empty()) eraseLast(f, f.dayText, DayColumn);
            break;
        case MonthField:
            if (f.pendingOne()) {
                dropPendingOne(f);
                f.c.HideCursor();
                markMonth(f);
                break;
            }
            f.field = DayField;
            f.monthText.clear();
            clearMonthList(f);
            drawFieldHelp(f);
            f.c.WriteAt(DayColumn, EntryRow, "..");
            f.c.WriteChar(8);
            f.c.WriteChar(8);
            f.c.ShowCursor();
            f.c.Write(f.dayText);
            break;
        case YearField:
            if (!f.yearText.empty()) {
                eraseLast(f, f.yearText, YearColumn);
            } else if (f.minusSign) {
                f.minusSign = false;
                f.c.WriteAt(SignColumn, EntryRow, " ");
            } else {
                f.field = MonthField;
                f.monthText.clear();
                f.c.WriteAt(MonthColumn, EntryRow, std::string(MonthNameWidth, '.'));
                drawFieldHelp(f);
                drawMonthList(f);
                markMonth(f);
                f.c.HideCursor();
            }
            break;
        case Committed:
            break;
    }
}

void enter(EntryForm& f) {
    switch (f.field) {
        case DayNumberField:
            if (!f.dayNumberText.empty()) f.field = Committed;
            break;
        case DayField:
            if (!f.dayText.empty()) enterMonthField(f);
            break;
        case MonthField:
            if (f.pendingOne()) {
                unmarkMonth(f);
                f.choose(1);
                markMonth(f);
            }
            confirmMonth(f);
            break;
        case YearField:
            if (f.yearText.empty()) break;
            f.c.WriteAt(YearColumn, EntryRow, f.yearText + Blanks(3));
            f.field = Committed;
            break;
        case Committed:
            break;
    }
}

void back(EntryForm& f) {
    leave(f, static_cast<ScreenState>(-f.s.screen));
}
void newCalendar(EntryForm& f) {
    leave(f, ChooseCalendar);
}
void quit(EntryForm& f) {
    leave(f, Quit);
}
void nextVariant(EntryForm& f) {
    changeVariant(f, KeyTab.character);
}
void previousVariant(EntryForm& f) {
    changeVariant(f, KeyShiftTab.scan);
}
void monthUp(EntryForm& f) {
    stepMonth(f, -1);
}
void monthDown(EntryForm& f) {
    stepMonth(f, +1);
}

struct FormKey {
    KeyPress key;
    void (*run)(EntryForm&);
};

// Digits and letters that no row binds are typed into the field.
constexpr FormKey FormKeys[] = {
    {KeyEsc, back},
    {KeyF1, newCalendar},
    {KeyF10, quit},
    {KeyTab, nextVariant},
    {KeyShiftTab, previousVariant},
    {KeyCtrlO, previousVariant},  // character 15, as Shift-Tab has always read
    {KeyUp, monthUp},
    {KeyDown, monthDown},
    {KeyBackspace, backspace},
    {KeyEnter, enter},
    {typedKey('-'), typeMinus},
    {typedKey('+'), typePlus},
};

}  // namespace

void handleKey(EntryForm& f, KeyPress press) {
    for (const FormKey& k : FormKeys) {
        if (isBoundKey(k.key, press)) {
            k.run(f);
            return;
        }
    }
    const std::uint8_t ch = upperCase(press.character);
    if (ch >= '0' && ch <= '9') typeDigit(f, static_cast<char>(ch));
    if (ch >= 'A' && ch <= 'Z') typeLetter(f, static_cast<char>(ch));
}

}  // namespace vesk
