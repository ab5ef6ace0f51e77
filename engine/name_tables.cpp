// Month positions, name slots and shown numbers differ under the variants that
// reorder a year (Byzantine "Alexander (Aylul)", Persian "Yazdegird (early)"
// and "Mu`ta.did") and, for shown numbers, in the Hebrew calendar.
#include "engine/name_tables.h"

namespace vesk {
inline namespace v1 {

namespace {

detail::MonthOrder orderOf(Calendar kind, int variant) {
    if (variant < 1 || variant > 255) return detail::MonthOrder::plain;
    const detail::VariantRow* row =
        detail::variant_row(Variant{kind, static_cast<std::uint8_t>(variant)});
    return row != nullptr ? row->order : detail::MonthOrder::plain;
}

bool aylulFirst(Calendar kind, int variant) {
    return orderOf(kind, variant) == detail::MonthOrder::september_first;
}

// The epagomenal days follow Aban as month 9.
bool andarjahAfterAban(Calendar kind, int variant) {
    return orderOf(kind, variant) == detail::MonthOrder::extra_days_after_8;
}

}  // namespace

int monthNameGroup(Calendar kind) {
    switch (kind) {
        case Calendar::gregorian:
        case Calendar::julian:
            return JulianNames;
        case Calendar::hebrew:
            return HebrewNames;
        case Calendar::egyptian:
            return EgyptianNames;
        case Calendar::byzantine:
            return ByzantineNames;
        case Calendar::coptic:
            return CopticNames;
        case Calendar::islamic:
            return IslamicNames;
        case Calendar::persian:
        case Calendar::maliki:
            return PersianNames;
        case Calendar::uighur:
            return UighurNames;
        default:
            return -1;
    }
}

int monthSlot(Calendar kind, int variant, int month) {
    if (aylulFirst(kind, variant) && month >= 1 && month <= 12) return ((month + 10) % 12) + 1;
    if (andarjahAfterAban(kind, variant) && month > 8 && month <= 13) return (month % 5) + 9;
    return month;
}

int monthFromSlot(Calendar kind, int variant, int slot) {
    if (aylulFirst(kind, variant) && slot >= 1 && slot <= 12) return (slot % 12) + 1;
    if (andarjahAfterAban(kind, variant) && slot > 8 && slot <= 13) return ((slot - 3) % 5) + 9;
    return slot;
}

std::string_view monthNameOf(Calendar kind, int variant, int month) {
    const int group = monthNameGroup(kind);
    const int slot = monthSlot(kind, variant, month);
    if (group < 0 || slot < 1 || slot > 13) return {};
    return MonthNames[group][slot - 1];
}

int shownMonthNumber(Calendar kind, int variant, int month) {
    if (kind == Calendar::hebrew && month > 6 && month <= 13) return ((month - 1) % 7) + 7;
    if (andarjahAfterAban(kind, variant) && month > 8 && month <= 13) return (month % 5) + 9;
    return month;
}

int monthFromShownNumber(Calendar kind, int variant, int number) {
    if (kind == Calendar::hebrew && number > 6 && number <= 13) return ((number - 6) % 7) + 7;
    if (andarjahAfterAban(kind, variant) && number > 8 && number <= 13)
        return ((number - 3) % 5) + 9;
    return number;
}

}  // namespace v1
}  // namespace vesk
