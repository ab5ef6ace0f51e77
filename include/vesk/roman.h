// Roman dates of the Julian calendar: the days counted inclusively back from
// the Kalends, Nones and Ides, both ways, and as text ("a.d. III Kal.
// Sept.", "prid. Id. Mart.", "Non. Oct.", "a.d. bis VI Kal. Mart.").
// Stateless, thread-safe, noexcept, no undefined behaviour for any argument.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vesk/detail/api_begin.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {

enum class RomanMark : std::uint8_t { kalends, nones, ides };

// A Roman date. count 1 is the mark's own day, 2 the day before (pridie), 3
// and more "ante diem" counts; month is the month of the mark (the Kalends of
// January name the last days of December). bissextile: the leap day of a
// Julian leap year, 24 February, "a.d. bis VI Kal. Mart." (the church's
// reading: the feast of St Matthias keeps to a.d. VI Kal., 25 February).
struct RomanDate {
    RomanMark mark = RomanMark::kalends;
    int count = 1;
    int month = 1;  // 1..12
    bool bissextile = false;
    friend constexpr bool operator==(const RomanDate&, const RomanDate&) = default;
};

// The Roman date of a day of the Julian month (month 1..12, day 1..its
// length in a common or leap year). False for a day the month lacks.
VESK_API bool roman_date(int month, int day, bool leap, RomanDate& out) noexcept;

// The Julian month and day of a Roman date (year-less: the caller keeps the
// year; the Kalends of January counted back give December). Status: valid;
// not_leap_year for the bissextile day of a common year; not_representable
// for a count the month does not reach.
struct RomanDayResult {
    Status status = Status::not_representable;
    int month = 0;
    int day = 0;
    constexpr bool ok() const noexcept { return status == Status::valid; }
};
VESK_API RomanDayResult roman_to_julian(RomanDate r, bool leap) noexcept;

// The text of a Roman date in the handbooks' abbreviations: "Kal. Ian.",
// "prid. Non. Mai.", "a.d. XIX Kal. Sept.", "a.d. bis VI Kal. Mart.", into
// out (cleared first). False with out empty for a date roman_to_julian
// refuses in a leap year, or for want of memory.
VESK_API bool roman_text(RomanDate r, std::string& out) noexcept;

// Reads a Roman date as historians write it: "a.d. III Kal. Sept.", "ante
// diem III Kalendas Septembres", "III Kal. Sept.", "3 Kal Sep", "prid. Id.
// Mart.", "pridie Idus Martias", "Non. Oct.", "Nonis Octobribus", "Kal.
// Jan.", "a.d. bis VI Kal. Mart.", "a.d. VI bis Kal. Mart.": the count in
// Roman numerals (a final j for i, as "iij") or digits, the month by its
// first three letters (Latin or English, I or J), ASCII case ignored. The
// text after the month (a year) is returned in rest, blanks trimmed. False
// when the text is not a Roman date the calendar has in some year; out and
// rest are then unchanged.
VESK_API bool parse_roman_date(std::string_view text, RomanDate& out,
                               std::string_view& rest) noexcept;

}  // namespace v1
}  // namespace vesk

#include "vesk/detail/api_end.h"
