// Conversions of many days or dates at once, into and from columns: the
// same results, statuses and facts as to_date / to_day of vesk/vesk.h for
// every element, every calendar and variant. The arithmetic calendars run
// in vectorised kernels chosen once by the processor's features (x86-64:
// baseline, AVX2, AVX-512; arm64: the baseline kernel, which is NEON);
// every other calendar runs the single call element by element.
//
// Like every function of the library: stateless, thread-safe, noexcept, no
// allocation, and defined for every argument. Columns are plain spans, so
// that a caller's vectors, arrays or a Python buffer can be passed as they
// are; they may be unaligned, and they may overlap each other or the input
// (the elements are then converted one after the other, in order).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "vesk/detail/api_begin.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {

// The columns of converted dates: element i holds the fields of
// to_date(v, days[i]). day, month, year and status are required, each as
// long as the days; the facts are optional: an empty span is not written.
struct DateColumns {
    std::span<std::int32_t> day;
    std::span<std::int32_t> month;
    std::span<std::int32_t> year;
    std::span<Status> status;
    std::span<bool> leap;                         // facts.leap
    std::span<std::uint8_t> uighur_month_length;  // facts.uighur_month_length
    std::span<std::int16_t> hebrew_year_length;   // facts.hebrew_year_length
};

// The columns of dates to convert to days, all three as long.
struct DateColumnsView {
    std::span<const std::int32_t> day;
    std::span<const std::int32_t> month;
    std::span<const std::int32_t> year;
};

// out's columns receive to_date(v, days[i]) for every i. Returns valid, or
// not_representable, with nothing written, when a required column's length
// differs from days.size() or an optional one is neither empty nor of that
// length. Empty spans convert nothing and return valid.
VESK_API Status to_dates(Variant v, std::span<const Day> days, const DateColumns& out) noexcept;

// days[i] and statuses[i] receive to_day(v, Date{day[i], month[i],
// year[i]}) (days[i] is 0 where the status is not valid, as DayResult::day).
// Returns valid, or not_representable, with nothing written, when the five
// spans are not all of one length.
VESK_API Status to_days(Variant v, const DateColumnsView& dates, std::span<Day> days,
                        std::span<Status> statuses) noexcept;

}  // namespace v1
}  // namespace vesk

#include "vesk/detail/api_end.h"
