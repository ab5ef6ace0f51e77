// The inline conversions of vesk/fast.h with the variant given as a
// Variant, as the generic calls of vesk/vesk.h take it. A Variant of another
// calendar, or a number outside the calendar's, gives not_representable.
// Included by vesk/fast.h.
#pragma once

#include "vesk/types.h"

namespace vesk {
inline namespace v1 {
namespace fast {

namespace detail {
// The variant's number where it belongs to c, else 0, which every
// conversion refuses.
constexpr int number_in(Variant v, Calendar c) noexcept {
    return v.calendar == c ? v.number : 0;
}
}  // namespace detail

constexpr DateResult julian_to_date(Variant v, Day day) noexcept {
    return julian_to_date(detail::number_in(v, Calendar::julian), day);
}
constexpr DayResult julian_to_day(Variant v, Date date) noexcept {
    return julian_to_day(detail::number_in(v, Calendar::julian), date);
}
constexpr DateResult byzantine_to_date(Variant v, Day day) noexcept {
    return byzantine_to_date(detail::number_in(v, Calendar::byzantine), day);
}
constexpr DayResult byzantine_to_day(Variant v, Date date) noexcept {
    return byzantine_to_day(detail::number_in(v, Calendar::byzantine), date);
}
constexpr DateResult islamic_to_date(Variant v, Day day) noexcept {
    return islamic_to_date(detail::number_in(v, Calendar::islamic), day);
}
constexpr DayResult islamic_to_day(Variant v, Date date) noexcept {
    return islamic_to_day(detail::number_in(v, Calendar::islamic), date);
}
constexpr DateResult egyptian_to_date(Variant v, Day day) noexcept {
    return egyptian_to_date(detail::number_in(v, Calendar::egyptian), day);
}
constexpr DayResult egyptian_to_day(Variant v, Date date) noexcept {
    return egyptian_to_day(detail::number_in(v, Calendar::egyptian), date);
}
constexpr DateResult coptic_to_date(Variant v, Day day) noexcept {
    return coptic_to_date(detail::number_in(v, Calendar::coptic), day);
}
constexpr DayResult coptic_to_day(Variant v, Date date) noexcept {
    return coptic_to_day(detail::number_in(v, Calendar::coptic), date);
}
constexpr DateResult persian_to_date(Variant v, Day day) noexcept {
    return persian_to_date(detail::number_in(v, Calendar::persian), day);
}
constexpr DayResult persian_to_day(Variant v, Date date) noexcept {
    return persian_to_day(detail::number_in(v, Calendar::persian), date);
}

}  // namespace fast
}  // namespace v1
}  // namespace vesk
