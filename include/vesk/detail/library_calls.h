// The library's exported calls behind the inline conversions of vesk/vesk.h:
// not part of the stable interface; call the functions of vesk/vesk.h.
#pragma once

#include <cstdint>

#include "vesk/detail/api_begin.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {

namespace detail {
// A Hebrew date in two words, so that it comes back in registers: low holds
// the year (bits 0-31), the day (32-39) and the month (40-47); high the
// status (0-15), the leap flag (16) and the year's length (32-47).
struct PackedDate {
    std::uint64_t low, high;
};
VESK_API PackedDate hebrew_to_date_packed(Day day) noexcept;

// The calendars that vesk/fast.h leaves to the library (any calendar is
// accepted, as earlier versions passed them all).
VESK_API DateResult library_to_date(Variant v, Day day) noexcept;
VESK_API DayResult library_to_day(Variant v, Date date) noexcept;

// hebrew_to_day and library_to_day with the date's fields one by one: a Date
// passed whole is built in memory on every generic call, whichever calendar
// it asks for.
VESK_API DayResult hebrew_day_of(std::int32_t day, std::int32_t month, std::int32_t year) noexcept;
VESK_API DayResult library_day_of(Variant v, std::int32_t day, std::int32_t month,
                                  std::int32_t year) noexcept;
}  // namespace detail

}  // namespace v1
}  // namespace vesk

#include "vesk/detail/api_end.h"
