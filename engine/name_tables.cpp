// Month positions, name slots and shown numbers differ under the variants that
// reorder a year (Byzantine "Alexander (Aylul)", Persian "Yazdegird (early)"
// and "Mu`ta.did") and, for shown numbers, in the Hebrew calendar.
#include "engine/name_tables.h"

namespace vesk {

namespace {

bool aylulFirst(CalendarKind kind, int variant) {
    return kind == Byzantine && variant == 2;
}

// The epagomenal days follow Aban as month 9.
bool andarjahAfterAban(CalendarKind kind, int variant) {
    return kind == Persian && (variant == 2 || variant == 3);
}

}  // namespace

int monthNameGroup(CalendarKind kind) {
    switch (kind) {
        case Gregorian:
        case Julian:
            return JulianNames;
        case Hebrew:
            return HebrewNames;
        case Egyptian:
            return EgyptianNames;
        case Byzantine:
            return ByzantineNames;
        case Coptic:
            return CopticNames;
        case Islamic:
            return IslamicNames;
        case Persian:
        case Maliki:
            return PersianNames;
        case Uighur:
            return UighurNames;
        default:
            return -1;
    }
}


int monthSlot(CalendarKind kind, int variant, int month) {
    if (aylulFirst(kind, variant) && month >= 1 && month <= 12) return ((month + 10) % 12) + 1;
    if (andarjahAfterAban(kind, variant) && month > 8 && month <= 13) return (month % 5) + 9;
    return month;
}

int monthFromSlot(CalendarKind kind, int variant, int slot) {
    if (aylulFirst(kind, variant) && slot >= 1 && slot <= 12) return (slot % 12) + 1;
    if (andarjahAfterAban(kind, variant) && slot > 8 && slot <= 13) return ((slot - 3) % 5) + 9;
    return slot;
}

std::string_view monthNameOf(CalendarKind kind, int variant, int month) {
    const int group = monthNameGroup(kind);
    const int slot = monthSlot(kind, variant, month);
    if (group < 0 || slot < 1 || slot > 13) return {};
    return MonthNames[group][slot - 1];
}

int shownMonthNumber(CalendarKind kind, int variant, int month) {
    if (kind == Hebrew && month > 6 && month <= 13) return ((month - 1) % 7) + 7;
    if (andarjahAfterAban(kind, variant) && month > 8 && month <= 13) return (month % 5) + 9;
    return month;
}

int monthFromShownNumber(CalendarKind kind, int variant, int number) {
    if (kind == Hebrew && number > 6 && number <= 13) return ((number - 6) % 7) + 7;
    if (andarjahAfterAban(kind, variant) && number > 8 && number <= 13) return ((number - 3) % 5) + 9;
    return number;
}

}  // namespace vesk
