// The Western calendar as each region kept it: Julian up to the region's
// last Julian day, Gregorian from its first Gregorian day, with the region's
// own irregularities (Sweden 1700 to 1712) and its legal year start.
//
// Included by vesk/vesk.h; the calendar is also reached through the generic
// calls there as Calendar::western, variant number = region (1-based), with
// years counted from 1 January.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vesk/detail/api_begin.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {

// The reckoning a region used on a day.
enum class Style : std::uint8_t { julian, swedish, gregorian };

// Which count a plain year follows: from 1 January, or as the region counted
// it (its legal year, which in some regions began on 25 March).
enum class YearCount : std::uint8_t { january, historical };

struct WesternDate {
    Date date;                         // day, month 1..12, year from 1 January (astronomical)
    Style style = Style::gregorian;    // the reckoning of the region on that day
    std::int32_t historical_year = 0;  // the year as the region counted it that day
    constexpr bool double_dated() const noexcept { return historical_year != date.year; }
};

struct WesternDateResult {
    Status status = Status::not_representable;
    WesternDate value;  // meaningful only when ok()
    constexpr bool ok() const noexcept { return status == Status::valid; }
};

// "julian", "swedish", "gregorian": stable keys of the styles; empty for a
// value outside the enumeration.
VESK_API std::string_view style_key(Style s) noexcept;

// Regions, numbered 1..western_region_count().
VESK_API int western_region_count() noexcept;
// "gb", "fr", "se" ...: the part of the variant key after "western/".
VESK_API std::string_view western_region_key(int region) noexcept;
// "Great Britain and colonies", as UTF-8.
VESK_API std::string_view western_region_name(int region) noexcept;

// The region's change of calendar: its last Julian day and first Gregorian
// day (for Sweden the final return to the Gregorian calendar in 1753).
struct WesternReform {
    Day last_julian_day = 0;
    Day first_gregorian_day = 0;
};
VESK_API WesternReform western_reform(int region) noexcept;

// The date of a day as the region wrote it. first_day..last_day; else, and
// for a region outside 1..western_region_count(), not_representable.
VESK_API WesternDateResult western_to_date(int region, Day day) noexcept;

// The day of a date written in the region, its year in the given count.
// Statuses: those of the Julian and Gregorian calendars, skipped_day for a
// date that the region skipped at its reform, too_early / too_late for the
// range. A historical-count date from 1 January to 24 March of a region's
// last 25-March year names no day (that year began on 25 March), and an
// unknown count: not_representable.
VESK_API DayResult western_to_day(int region, Date date, YearCount count) noexcept;

// True when a plain year of date is read differently by the two counts:
// 1 January to 24 March of the years up to the region's last 25-March year.
// Then a caller must say which count it means. Reads the date's shape only.
VESK_API bool western_year_is_ambiguous(int region, Date date) noexcept;

// One step of jump() for the region (see vesk/vesk.h).
VESK_API JumpResult western_jump(int region, Day from, Date date, Unit unit,
                                 std::int32_t count) noexcept;

// The sentence for a refused date (a skipped day names the days the region
// went from and to), UTF-8, into out; false with out empty when the status
// has none. For want of memory: false, out empty.
VESK_API bool western_refusal_message(int region, Status s, Date date, std::string& out) noexcept;
// The same sentence returned; empty where the above returns false.
inline std::string western_refusal_message(int region, Status s, Date date) noexcept {
    std::string out;
    western_refusal_message(region, s, date, out);
    return out;
}

}  // namespace v1
}  // namespace vesk

#include "vesk/detail/api_end.h"
