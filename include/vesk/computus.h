// The figures of the computus for a year, as the handbooks tabulate them.
// Stateless, thread-safe, noexcept; any 32-bit year (astronomical, 1 BC is
// 0), no undefined behaviour for any argument. See doc/feasts.md.
#pragma once

#include <cstdint>
#include <string_view>

#include "vesk/detail/api_begin.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {

// When the indiction changes to the next number.
enum class IndictionStyle : std::uint8_t {
    greek,    // 1 September (Constantinople)
    bede,     // 24 September (Bede's, the imperial)
    roman,    // 25 December (Christmas style, the papal)
    january,  // 1 January (the papal chancery from the later Middle Ages)
};

struct ComputusFigures {
    std::int32_t year = 0;
    int golden_number = 1;  // 1..19: (year mod 19) + 1
    int julian_epact =
        0;  // 0..29: the moon's age on 22 March in the Dionysian cycle, 11(G - 1) mod 30
    int gregorian_epact = 0;  // 0..29: the epact of the Gregorian tables (0 written "*")
    // The Gregorian epact 25 of a year with golden number above 11 is
    // written "25" (Arabic) in the tables, and xxv otherwise.
    bool gregorian_epact_arabic = false;
    int solar_cycle = 1;  // 1..28: (year + 8) mod 28 + 1
    // Dominical letters, 'A'..'G': the first for January and February, the
    // second (the same in a common year) for the days from the leap day.
    char julian_letters[2] = {'A', 'A'};
    char gregorian_letters[2] = {'A', 'A'};
    int concurrent = 1;         // 1..7: the Julian weekday of 24 March, Sunday 1
    int indiction = 1;          // 1..15: (year + 2) mod 15 + 1, of 1 January
    std::int64_t auc = 0;       // year of the city, Varro's epoch: year + 753
    std::int64_t olympiad = 0;  // from 776 BC; 0 (and olympiad_year 0) before it
    int olympiad_year = 0;      // 1..4
};

// The figures of a year of the Christian era. The Julian figures follow the
// Julian calendar, the Gregorian the Gregorian (proleptic before 1582).
VESK_API ComputusFigures computus(std::int32_t year) noexcept;

// The indiction of a day in a style (Julian dates: the styles were kept
// before the reforms). 0 outside first_day..last_day or for an unknown
// style.
VESK_API int indiction(Day day, IndictionStyle style) noexcept;

// "greek", "bede", "roman", "january"; empty outside the enumeration.
VESK_API std::string_view indiction_style_key(IndictionStyle s) noexcept;

}  // namespace v1
}  // namespace vesk

#include "vesk/detail/api_end.h"
