// The pieces of the generic to_date / to_day of vesk/vesk.h: not part of the
// stable interface. VESK_ALWAYS_INLINE is undefined again at the end of
// vesk/vesk.h.
#pragma once

#include <cstdint>

#include "vesk/types.h"

// Inlined into every caller even where the compiler would not, as a call
// would cost more than most conversions.
#if defined(__GNUC__)
#define VESK_ALWAYS_INLINE inline __attribute__((always_inline))
#else
#define VESK_ALWAYS_INLINE inline
#endif

namespace vesk {
inline namespace v1 {

namespace detail {
// The result taken apart into its fields, so that the callers' copies of
// the generic call's paths meet as plain values: a result assembled in
// memory from each path and copied out costs more than the conversion.
struct DateParts {
    Status status;
    Date date;
    YearFacts facts;
    VESK_ALWAYS_INLINE DateParts(const DateResult& r) noexcept
        : status(r.status), date(r.date), facts(r.facts) {}
    VESK_ALWAYS_INLINE operator DateResult() const noexcept {
        return DateResult{status, date, facts};
    }
};

// A variant as one number, so that one comparison tests calendar and
// variant together.
constexpr std::uint16_t key_of(Variant v) noexcept {
    return static_cast<std::uint16_t>(static_cast<unsigned>(v.calendar) |
                                      static_cast<unsigned>(v.number) << 8);
}
inline constexpr std::uint16_t gregorian_key = key_of(Variant{Calendar::gregorian, 1});
inline constexpr std::uint16_t anno_domini_key = key_of(Variant{Calendar::julian, 1});
inline constexpr std::uint16_t spanish_era_key = key_of(Variant{Calendar::julian, 2});

}  // namespace detail

}  // namespace v1
}  // namespace vesk
