#include "result/result_paint.h"

#include "present/draw.h"
#include "result/result_layout.h"
#include "result/variant_chooser.h"

namespace vesk {

namespace {

void paintSelection(ResultScreen& r) {
    if (r.highlighted != r.selected) clearSelection(r.c, r.highlighted);
    highlightSelection(r.s, r.c, r.selected);
    r.highlighted = r.selected;
}

void paintMenuRows(const ResultScreen& r) {
    switch (r.menu) {
        case MenuRows::Keys:
            restoreMenuRows(r.s, r.c);
            break;
        case MenuRows::DateSaved:
            drawSavedNotice(r.c);
            break;
        case MenuRows::CalendarChanged:
            drawCalendarNotice(r.s, r.c);
            break;
        case MenuRows::Specials:
            drawSpecialsPanel(r.c);
            break;
    }
}

}  // namespace

void paint(ResultScreen& r, Redraw what) {
    if (has(what, Redraw::Refused)) r.c.Beep();
    if (has(what, Redraw::DateLine))
        drawDateLine(r.c, r.s, r.selected, r.s.currentDay, r.selectedDate);
    if (has(what, Redraw::Selection)) paintSelection(r);
    if (has(what, Redraw::MenuRows)) paintMenuRows(r);
    if (has(what, Redraw::UnitRow)) drawUnitRow(r.s, r.c);
    if (has(what, Redraw::TotalJumpNote)) redrawTotalJumpNote(r.s, r.c);
}

}  // namespace vesk
