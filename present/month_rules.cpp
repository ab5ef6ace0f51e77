// Month positions, name slots and shown numbers differ under the variants that
// reorder a year (Byzantine "Alexander (Aylul)", Persian "Yazdegird (early)"
// and "Mu`ta.did") and, for shown numbers, in the Hebrew calendar.
#include "present/names.h"

namespace vesk {

namespace {

bool aylulFirst(const SessionState& s, CalendarKind kind) {
    return kind == Byzantine && s.variantOf[Byzantine] == 2;
}

// The epagomenal days follow Aban as month 9.
bool andarjahAfterAban(const SessionState& s, CalendarKind kind) {
    return kind == Persian && (s.variantOf[Persian] == 2 || s.variantOf[Persian] == 3);
}

int nameGroup(CalendarKind kind) {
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

}  // namespace

int monthNameIndex(const SessionState& s, CalendarKind kind, int month) {
    if (aylulFirst(s, kind) && month >= 1 && month <= 12) return ((month + 10) % 12) + 1;
    if (andarjahAfterAban(s, kind) && month > 8 && month <= 13) return (month % 5) + 9;
    return month;
}

int monthFromNameIndex(const SessionState& s, CalendarKind kind, int slot) {
    if (aylulFirst(s, kind) && slot >= 1 && slot <= 12) return (slot % 12) + 1;
    if (andarjahAfterAban(s, kind) && slot > 8 && slot <= 13) return ((slot - 3) % 5) + 9;
    return slot;
}

std::string_view monthName(const SessionState& s, CalendarKind kind, int month) {
    const int group = nameGroup(kind);
    const int slot = monthNameIndex(s, kind, month);
    if (group < 0 || slot < 1 || slot > 13) return {};
    return MonthNames[group][slot - 1];
}

int monthNumber(const SessionState& s, CalendarKind kind, int month) {
    if (kind == Hebrew && month > 6 && month <= 13) return ((month - 1) % 7) + 7;
    if (andarjahAfterAban(s, kind) && month > 8 && month <= 13) return (month % 5) + 9;
    return month;
}

int monthFromNumber(const SessionState& s, CalendarKind kind, int number) {
    if (kind == Hebrew && number > 6 && number <= 13) return ((number - 6) % 7) + 7;
    if (andarjahAfterAban(s, kind) && number > 8 && number <= 13) return ((number - 3) % 5) + 9;
    return number;
}

}  // namespace vesk
