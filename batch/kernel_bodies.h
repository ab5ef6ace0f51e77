// The loops of the kernels, included by one translation unit per
// instruction set, which instantiates them inside functions that carry the
// instruction set as a target attribute (VESK_BATCH_KERNEL_SET). Attributes
// rather than whole files built with -mavx2: the inline conversions of
// vesk/fast.h that such a file emits out of line would be AVX2 code that
// the linker may keep for every caller; here they stay baseline code and
// are inlined into the target functions, where the loops are vectorised.
// Everything is internal to the including file.
#pragma once

#include <cstddef>
#include <cstdint>

#include "batch/gregorian_lanes.h"
#include "batch/hebrew_lanes.h"
#include "batch/julian_lanes.h"
#include "batch/kernels.h"
#include "batch/thirty_day_lanes.h"
#include "vesk/fast.h"
#include "vesk/types.h"

#define VESK_BATCH_INLINE inline __attribute__((always_inline))
// A lambda's attribute stands after noexcept for GCC, before it for clang.
#if defined(__clang__)
#define VESK_BATCH_LAMBDA __attribute__((always_inline)) noexcept
#else
#define VESK_BATCH_LAMBDA noexcept __attribute__((always_inline))
#endif

namespace vesk {
inline namespace v1 {
namespace batch {
namespace {

template <bool WithLeap, class Convert>
VESK_BATCH_INLINE void dates_loop(const Day* __restrict days, std::size_t n,
                                  std::int32_t* __restrict day, std::int32_t* __restrict month,
                                  std::int32_t* __restrict year, Status* __restrict status,
                                  unsigned char* __restrict leap, Convert convert) noexcept {
    for (std::size_t i = 0; i < n; ++i) {
        const DateResult r = convert(days[i]);
        day[i] = r.date.day;
        month[i] = r.date.month;
        year[i] = r.date.year;
        status[i] = r.status;
        if constexpr (WithLeap) leap[i] = r.facts.leap;
    }
}

template <class Convert>
VESK_BATCH_INLINE void dates_of(const Day* days, std::size_t n, const DateOut& o,
                                Convert convert) noexcept {
    if (o.leap != nullptr)
        dates_loop<true>(days, n, o.day, o.month, o.year, o.status, o.leap, convert);
    else
        dates_loop<false>(days, n, o.day, o.month, o.year, o.status, nullptr, convert);
}

template <class Convert>
VESK_BATCH_INLINE void days_loop(const std::int32_t* __restrict d, const std::int32_t* __restrict m,
                                 const std::int32_t* __restrict y, std::size_t n,
                                 Day* __restrict out, Status* __restrict status,
                                 Convert convert) noexcept {
    for (std::size_t i = 0; i < n; ++i) {
        const DayResult r = convert(Date{d[i], m[i], y[i]});
        out[i] = r.day;
        status[i] = r.status;
    }
}

// A variant number fixed at compile time, so that the loop holds no
// dispatch on it.
#define VESK_BATCH_DATES(expr) \
    (dates_of(days, n, o, [](Day x) VESK_BATCH_LAMBDA { return expr; }), true)
#define VESK_BATCH_DAYS(expr)                                  \
    (days_loop(in.day, in.month, in.year, n, out, st,          \
               [](Date x) VESK_BATCH_LAMBDA { return expr; }), \
     true)

// The calendars whose single call the compiler vectorises as it stands
// run it; the others of vesk/fast.h run lanes of the same arithmetic in one
// width (batch/gregorian_lanes.h, batch/julian_lanes.h,
// batch/thirty_day_lanes.h, batch/hebrew_lanes.h). The astronomical
// calendars, Day Number and the Western regions fall back to the element
// loop.
template <Isa isa>
VESK_BATCH_INLINE bool run_dates(Variant v, const Day* days, std::size_t n,
                                 const DateOut& o) noexcept {
    switch (v.calendar) {
        case Calendar::hebrew:
            if (v.number == 1) return (hebrew_dates<isa>(days, n, o), true);
            return false;
        case Calendar::gregorian:
            if (v.number == 1) return VESK_BATCH_DATES(gregorian_date_lane(x));
            return false;
        case Calendar::julian:
            if (v.number == 1) return VESK_BATCH_DATES(julian_date_lane<1>(x));
            if (v.number == 2) return VESK_BATCH_DATES(julian_date_lane<2>(x));
            return false;
        case Calendar::byzantine:
            if (v.number == 1) return VESK_BATCH_DATES(byzantine_date_lane<1>(x));
            if (v.number == 2) return VESK_BATCH_DATES(byzantine_date_lane<2>(x));
            return false;
        case Calendar::egyptian:
            switch (v.number) {
                case 1:
                    return VESK_BATCH_DATES(fast::egyptian_to_date(1, x));
                case 2:
                    return VESK_BATCH_DATES(fast::egyptian_to_date(2, x));
                case 3:
                    return VESK_BATCH_DATES(fast::egyptian_to_date(3, x));
                case 4:
                    return VESK_BATCH_DATES(fast::egyptian_to_date(4, x));
                default:
                    return false;
            }
        case Calendar::islamic:
            switch (v.number) {
                case 1:
                    return VESK_BATCH_DATES(fast::islamic_to_date(1, x));
                case 2:
                    return VESK_BATCH_DATES(fast::islamic_to_date(2, x));
                case 3:
                    return VESK_BATCH_DATES(fast::islamic_to_date(3, x));
                case 4:
                    return VESK_BATCH_DATES(fast::islamic_to_date(4, x));
                default:
                    return false;
            }
        case Calendar::coptic:
            switch (v.number) {
                case 1:
                    return VESK_BATCH_DATES(coptic_date_lane<1>(x));
                case 2:
                    return VESK_BATCH_DATES(coptic_date_lane<2>(x));
                case 3:
                    return VESK_BATCH_DATES(coptic_date_lane<3>(x));
                case 4:
                    return VESK_BATCH_DATES(coptic_date_lane<4>(x));
                default:
                    return false;
            }
        case Calendar::persian:
            if (v.number == 1) return VESK_BATCH_DATES(yazdegird_date_lane<1>(x));
            if (v.number == 2) return VESK_BATCH_DATES(yazdegird_date_lane<2>(x));
            if (v.number == 3) return VESK_BATCH_DATES(mutadid_date_lane(x));
            return false;
        default:
            return false;
    }
}

// NarrowVectors: the set's vectors lack 32-bit multiplies and shifts by
// lane (x86-64 before AVX2, SSE2 alone), which the Gregorian, Julian,
// Byzantine and Islamic days need: emulated, their lanes ran slower than the
// single calls, so those fall back to them.
template <Isa isa, bool NarrowVectors>
VESK_BATCH_INLINE bool run_days(Variant v, const DateIn& in, std::size_t n, Day* out,
                                Status* st) noexcept {
    switch (v.calendar) {
        case Calendar::gregorian:
        case Calendar::julian:
        case Calendar::byzantine:
        case Calendar::islamic:
            if (NarrowVectors) return false;
            break;
        default:
            break;
    }
    switch (v.calendar) {
        case Calendar::hebrew:
            if (v.number == 1) return (hebrew_days<isa>(in, n, out, st), true);
            return false;
        case Calendar::gregorian:
            if (v.number == 1) return VESK_BATCH_DAYS(gregorian_day_lane(x));
            return false;
        case Calendar::julian:
            if (v.number == 1) return VESK_BATCH_DAYS(fast::julian_to_day(1, x));
            if (v.number == 2) return VESK_BATCH_DAYS(fast::julian_to_day(2, x));
            return false;
        case Calendar::byzantine:
            if (v.number == 1) return VESK_BATCH_DAYS(fast::byzantine_to_day(1, x));
            if (v.number == 2) return VESK_BATCH_DAYS(fast::byzantine_to_day(2, x));
            return false;
        case Calendar::egyptian:
            switch (v.number) {
                case 1:
                    return VESK_BATCH_DAYS(egyptian_day_lane<1>(x));
                case 2:
                    return VESK_BATCH_DAYS(egyptian_day_lane<2>(x));
                case 3:
                    return VESK_BATCH_DAYS(egyptian_day_lane<3>(x));
                case 4:
                    return VESK_BATCH_DAYS(egyptian_day_lane<4>(x));
                default:
                    return false;
            }
        case Calendar::coptic:
            switch (v.number) {
                case 1:
                    return VESK_BATCH_DAYS(coptic_day_lane<1>(x));
                case 2:
                    return VESK_BATCH_DAYS(coptic_day_lane<2>(x));
                case 3:
                    return VESK_BATCH_DAYS(coptic_day_lane<3>(x));
                case 4:
                    return VESK_BATCH_DAYS(coptic_day_lane<4>(x));
                default:
                    return false;
            }
        case Calendar::islamic:
            switch (v.number) {
                case 1:
                    return VESK_BATCH_DAYS(islamic_day_lane<1>(x));
                case 2:
                    return VESK_BATCH_DAYS(islamic_day_lane<2>(x));
                case 3:
                    return VESK_BATCH_DAYS(islamic_day_lane<3>(x));
                case 4:
                    return VESK_BATCH_DAYS(islamic_day_lane<4>(x));
                default:
                    return false;
            }
        case Calendar::persian:
            switch (v.number) {
                case 1:
                    return VESK_BATCH_DAYS(persian_day_lane<1>(x));
                case 2:
                    return VESK_BATCH_DAYS(persian_day_lane<2>(x));
                case 3:
                    return VESK_BATCH_DAYS(persian_day_lane<3>(x));
                default:
                    return false;
            }
        default:
            return false;
    }
}

#undef VESK_BATCH_DATES
#undef VESK_BATCH_DAYS
#undef VESK_BATCH_LAMBDA

}  // namespace
}  // namespace batch
}  // namespace v1
}  // namespace vesk

// Defines the kernel set `name` with its functions compiled for `target`
// (a function attribute, or nothing for the baseline); isa: the set's Isa;
// narrow: run_days.
#define VESK_BATCH_KERNEL_SET(name, target, isa, narrow)                          \
    namespace vesk {                                                              \
    inline namespace v1 {                                                         \
    namespace batch {                                                             \
    namespace {                                                                   \
    target bool name##_dates(Variant v, const Day* days, std::size_t n,           \
                             const DateOut& o) noexcept {                         \
        return run_dates<isa>(v, days, n, o);                                     \
    }                                                                             \
    target bool name##_days(Variant v, const DateIn& in, std::size_t n, Day* out, \
                            Status* st) noexcept {                                \
        return run_days<isa, narrow>(v, in, n, out, st);                          \
    }                                                                             \
    }                                                                             \
    extern const KernelSet name;                                                  \
    const KernelSet name{name##_dates, name##_days};                              \
    }                                                                             \
    }                                                                             \
    }
