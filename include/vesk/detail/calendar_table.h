// The table of calendars and their variants: one row each, and every fact
// of a calendar that the library, its front ends and the screens read (keys,
// names, epochs, month positions and their order, leap rules, year ranges).
// Adding a variant is a row here plus its pair of conversions. Not part of
// the stable interface: read it through the functions of vesk/vesk.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "vesk/types.h"

namespace vesk {
inline namespace v1 {
namespace detail {

// How a variant decides its leap years.
enum class LeapRule : std::uint8_t {
    none,          // every year alike
    gregorian,     // year + leap_phase divisible by 4, centuries only by 400
    fourth,        // year + leap_phase divisible by 4
    metonic,       // 7 years of the 19-year cycle (Hebrew)
    thirty_16,     // 11 years of the 30-year cycle, the 16th among them
    thirty_15,     // the same with the 15th instead of the 16th
    astronomical,  // from the computed year (Maliki, Uighur, the equinox years)
    romme,         // divisible by 4, but not 100, 200, 300 of each 400, nor 4000
    cycle_33,      // Solar Hijri: (25 year + 11) mod 33 below 8
    cycle_2820,    // Solar Hijri: the 2820-year cycle of 683 leap years
    iso_weeks,     // ISO week: a year of 53 weeks
};

// How month positions map to the calendar's named months.
enum class MonthOrder : std::uint8_t {
    plain,               // position n is the n-th name
    september_first,     // Byzantine "Alexander (Aylul)": the year opens with Aylul
    extra_days_after_8,  // Persian: the extra days follow Aban as position 9
};

struct VariantRow {
    Calendar calendar;
    std::uint8_t number;    // 1.. within the calendar
    std::string_view part;  // the key after the slash ("spanish-era")
    std::string_view name;  // code page 437 ("Spanish era")
    Day epoch;              // the day before day 1 of month 1 of year 1
    LeapRule leap;
    std::int16_t leap_phase;  // fourth, gregorian: the offset added to the year
    MonthOrder order;
    std::uint8_t extra_days;  // position of the month of extra days; 0 for none
};

struct CalendarRow {
    Calendar calendar;
    std::string_view key;          // "gregorian" .. "jd"
    std::string_view name;         // code page 437
    std::uint8_t month_positions;  // positions of a year; Day Number none
    bool counts_back;              // years before the era are written counted back
    // Years whose dates may reach first_day..last_day: dates of years below or
    // above are refused (too_early, too_late) before any computation; 0 and 0
    // for calendars that need no such bound.
    std::int32_t first_year;
    std::int32_t last_year;
};

inline constexpr CalendarRow calendar_rows[] = {
    {Calendar::gregorian, "gregorian", "Gregorian", 12, true, 0, 0},
    {Calendar::julian, "julian", "Julian", 12, true, 0, 0},
    {Calendar::hebrew, "hebrew", "Hebrew", 13, true, 0, 0},
    {Calendar::egyptian, "egyptian", "Egyptian", 13, true, 0, 0},
    {Calendar::byzantine, "byzantine", "Byzantine", 12, true, 0, 0},
    {Calendar::coptic, "coptic", "Coptic", 13, true, 0, 0},
    {Calendar::islamic, "islamic", "Islamic", 12, true, 0, 0},
    {Calendar::persian, "persian", "Persian", 13, true, 0, 0},
    {Calendar::maliki, "maliki", "Maliki", 13, true, -10000, 30000},
    {Calendar::uighur, "uighur", "Uighur", 13, false, -10000, 30000},
    {Calendar::day_number, "jd", "Day Number", 0, false, 0, 0},
    // Western's regions are not rows (vesk/western.h); its row holds its
    // place so that every calendar's row is at its value.
    {Calendar::western, "western", "Western", 12, true, 0, 0},
    // The calendars of the library only. French month 13 and Ethiopian and
    // Armenian 13 are the extra days; Mayan years are tuns (from 0), months
    // uinals, days kins from 1; Bahai 19 is Ayyam-i-Ha and 20 `Ala'; ISO
    // week months are weeks, days the weekday from Monday.
    {Calendar::french, "french", "French Republican", 13, true, 0, 0},
    {Calendar::solar_hijri, "solar-hijri", "Solar Hijri", 12, true, 0, 0},
    {Calendar::ethiopian, "ethiopian", "Ethiopian", 13, true, 0, 0},
    {Calendar::armenian, "armenian", "Armenian", 13, true, 0, 0},
    {Calendar::mayan, "mayan", "Mayan", 18, false, 0, 0},
    {Calendar::indian_national, "indian-national", "Indian national", 12, true, 0, 0},
    {Calendar::bahai, "bahai", "Bah\xA0'\xA1", 20, true, 0, 0},
    {Calendar::iso_week, "iso-week", "ISO week", 53, true, 0, 0},
};

namespace rows {
using enum LeapRule;
using enum MonthOrder;

inline constexpr VariantRow variant_rows[] = {
    {Calendar::gregorian, 1, "anno-domini", "Anno Domini", 1721425, gregorian, 0, plain, 0},
    {Calendar::julian, 1, "anno-domini", "Anno Domini", 1721423, fourth, 0, plain, 0},
    {Calendar::julian, 2, "spanish-era", "Spanish era", 1707543, fourth, 2, plain, 0},
    {Calendar::hebrew, 1, "anno-mundi", "Anno Mundi", 347997, metonic, 0, plain, 0},
    {Calendar::egyptian, 1, "nabonassar", "Nabonassar", 1448637, none, 0, plain, 13},
    {Calendar::egyptian, 2, "philippus", "Philippus", 1603397, none, 0, plain, 13},
    {Calendar::egyptian, 3, "hadrian", "Hadrian", 1763632, none, 0, plain, 13},
    {Calendar::egyptian, 4, "antoninus", "Antoninus", 1771297, none, 0, plain, 13},
    {Calendar::byzantine, 1, "alexander-tishrin", "Alexander (Tishrin I)", 1607738, fourth, 1,
     plain, 0},
    {Calendar::byzantine, 2, "alexander-aylul", "Alexander (Aylul)", 1607708, fourth, 1,
     september_first, 0},
    {Calendar::coptic, 1, "diocletian", "Diocletianus", 1825029, fourth, 1, plain, 13},
    {Calendar::coptic, 2, "martyrs", "Martyrs era", 1825029, fourth, 1, plain, 13},
    {Calendar::coptic, 3, "augustus", "Augustus", 1710706, fourth, 0, plain, 13},
    {Calendar::coptic, 4, "philippus", "Philippus", 1603322, fourth, 2, plain, 13},
    {Calendar::islamic, 1, "astronomical-16", "Hijra (astron., 16)", 1948438, thirty_16, 0, plain,
     0},
    {Calendar::islamic, 2, "astronomical-15", "Hijra (astron., 15)", 1948438, thirty_15, 0, plain,
     0},
    {Calendar::islamic, 3, "civil-16", "Hijra (civil., 16)", 1948439, thirty_16, 0, plain, 0},
    {Calendar::islamic, 4, "civil-15", "Hijra (civil, 15)", 1948439, thirty_15, 0, plain, 0},
    {Calendar::persian, 1, "yazdegird-late", "Yazdegird (late)", 1952062, none, 0, plain, 13},
    {Calendar::persian, 2, "yazdegird-early", "Yazdegird (early)", 1952062, none, 0,
     extra_days_after_8, 9},
    {Calendar::persian, 3, "mutadid", "Mu`ta.did", 2048117, fourth, 3, extra_days_after_8, 9},
    {Calendar::maliki, 1, "al-tusi", "Malikshah (al-Tusi)", 2115235, astronomical, 0, plain, 13},
    {Calendar::maliki, 2, "al-baghdadi", "Jalali (al-Baghdadi)", 2100625, astronomical, 0, plain,
     13},
    {Calendar::maliki, 3, "ulugh-beg", "Malikshah (Ulugh Beg)", 2115235, astronomical, 0, plain,
     13},
    {Calendar::maliki, 4, "modern", "Malikshah (Modern)", 2115235, astronomical, 0, plain, 13},
    {Calendar::uighur, 1, "al-tusi", "(al-Tusi)", 2182763, astronomical, 0, plain, 0},
    {Calendar::uighur, 2, "al-kashi", "(al-Kashi)", 2182763, astronomical, 0, plain, 0},
    {Calendar::day_number, 1, "day-number", "", -1, none, 0, plain, 0},
    // The calendars of the library only, after the program's.
    {Calendar::french, 1, "equinox", "Equinox (Paris)", 2375839, astronomical, 0, plain, 13},
    {Calendar::french, 2, "romme", "Romme", 2375839, romme, 0, plain, 13},
    {Calendar::solar_hijri, 1, "astronomical", "Astronomical", 1948320, astronomical, 0, plain, 0},
    // The 33-year cycle keeps to the modern years, where it was fitted: its
    // year 1 opens on 18 March 622, a day before the others'.
    {Calendar::solar_hijri, 2, "33-year", "33-year cycle", 1948319, cycle_33, 0, plain, 0},
    {Calendar::solar_hijri, 3, "2820", "2820-year cycle", 1948320, cycle_2820, 0, plain, 0},
    {Calendar::ethiopian, 1, "amete-mihret", "Amete Mihret", 1724220, fourth, 1, plain, 13},
    {Calendar::ethiopian, 2, "amete-alem", "Amete Alem", -284655, fourth, 1, plain, 13},
    {Calendar::armenian, 1, "armenian-era", "Armenian era", 1922867, none, 0, plain, 13},
    // The day before the long count's 13.0.0.0.0 by each correlation.
    {Calendar::mayan, 1, "584283", "GMT (584283)", 584282, none, 0, plain, 0},
    {Calendar::mayan, 2, "584285", "Lounsbury (584285)", 584284, none, 0, plain, 0},
    {Calendar::indian_national, 1, "saka", "Saka era", 1749994, gregorian, 78, plain, 0},
    {Calendar::bahai, 1, "observed", "Observed", 2394646, astronomical, 0, plain, 19},
    {Calendar::bahai, 2, "western", "Western rule", 2394646, gregorian, 1844, plain, 19},
    {Calendar::bahai, 3, "tehran", "Tehran", 2394646, astronomical, 0, plain, 19},
    {Calendar::iso_week, 1, "iso-8601", "ISO 8601", 1721425, iso_weeks, 0, plain, 0},
};
}  // namespace rows
using rows::variant_rows;

inline constexpr int calendar_row_count = sizeof calendar_rows / sizeof calendar_rows[0];
inline constexpr int variant_row_count = sizeof variant_rows / sizeof variant_rows[0];

// The rows are in calendar order, each calendar's variants numbered from 1.
consteval bool rows_in_order() {
    for (int c = 0; c < calendar_row_count; ++c)
        if (static_cast<int>(calendar_rows[c].calendar) != c) return false;
    for (int i = 0; i < variant_row_count; ++i) {
        const VariantRow& r = variant_rows[i];
        const bool first = i == 0 || variant_rows[i - 1].calendar != r.calendar;
        if (first ? r.number != 1 : r.number != variant_rows[i - 1].number + 1) return false;
        if (!first && static_cast<int>(r.calendar) < static_cast<int>(variant_rows[i - 1].calendar))
            return false;
    }
    return true;
}
static_assert(rows_in_order());
static_assert(calendar_row_count == all_calendar_count);

// Rows of the program's calendars (gregorian .. day_number): they come first.
inline constexpr int screen_variant_row_count = [] {
    int n = 0;
    while (n < variant_row_count && static_cast<int>(variant_rows[n].calendar) < calendar_count)
        ++n;
    return n;
}();
// The variants of the program's screens, Day Number's aside.
static_assert(variant_total == screen_variant_row_count - 1);

// A calendar of the library only (french .. iso_week).
constexpr bool is_added_calendar(Calendar c) noexcept {
    const auto k = static_cast<unsigned>(c);
    return k > static_cast<unsigned>(Calendar::western) && k < all_calendar_count;
}

// The index of a calendar's first variant row, for every calendar and one
// past the last: variant_start[c + 1] - variant_start[c] is its count.
struct VariantStarts {
    std::uint8_t at[all_calendar_count + 1] = {};
};
consteval VariantStarts variant_starts() {
    VariantStarts s;
    int c = 0;
    for (int i = 0; i < variant_row_count; ++i)
        while (c <= static_cast<int>(variant_rows[i].calendar))
            s.at[c++] = static_cast<std::uint8_t>(i);
    while (c <= all_calendar_count)
        s.at[c++] = static_cast<std::uint8_t>(variant_row_count);
    return s;
}
inline constexpr VariantStarts variant_start = variant_starts();

// Variants of a calendar of the table (0 outside it; western has no rows).
constexpr int table_variant_count(Calendar c) noexcept {
    const auto k = static_cast<unsigned>(c);
    return k < all_calendar_count ? variant_start.at[k + 1] - variant_start.at[k] : 0;
}

// The row of a variant, or nullptr for a variant outside the table.
constexpr const VariantRow* variant_row(Variant v) noexcept {
    const auto k = static_cast<unsigned>(v.calendar);
    if (k >= all_calendar_count || v.number < 1 || v.number > table_variant_count(v.calendar))
        return nullptr;
    return &variant_rows[variant_start.at[k] + v.number - 1];
}

// The row of variant number of calendar c; the number must be valid.
constexpr const VariantRow& row_of(Calendar c, int number) noexcept {
    return variant_rows[variant_start.at[static_cast<unsigned>(c)] + number - 1];
}

// The epoch of variant number of calendar c; the number must be valid.
constexpr Day epoch_of(Calendar c, int number) noexcept {
    return row_of(c, number).epoch;
}

}  // namespace detail
}  // namespace v1
}  // namespace vesk
