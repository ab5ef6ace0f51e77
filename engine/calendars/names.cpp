// Month names of the calendars of the library only, in UTF-8 and in the
// transliterations their users read.
#include "engine/calendars/names.h"

#include "engine/calendars/calendars.h"

namespace vesk {
inline namespace v1 {
namespace calendars {

std::string_view monthName(Variant v, int month) {
    const auto pick = [month](const auto& names) {
        return month >= 1 && month <= static_cast<int>(std::size(names)) ? names[month - 1]
                                                                         : std::string_view{};
    };
    switch (v.calendar) {
        case Calendar::french:
            return pick(FrenchMonths);
        case Calendar::solar_hijri:
            return pick(PersianMonths);
        case Calendar::ethiopian:
            return pick(EthiopianMonths);
        case Calendar::armenian:
            return pick(ArmenianMonths);
        case Calendar::indian_national:
            return pick(IndianMonths);
        case Calendar::bahai:
            return pick(BahaiMonths);
        default:  // the long count and the ISO weeks have numbers, not names
            return {};
    }
}

}  // namespace calendars
}  // namespace v1
}  // namespace vesk
