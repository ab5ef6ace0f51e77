// The tabled new years of the equinox calendars (astro/tables/equinox_years.cpp):
// one character a year, from the table's first year to the year after its
// last, each the first day's offset from a linear count of 365.2422 days.
#pragma once

#include <cstdint>

#include "astro/table_text.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {

// The years served: to about 4000 of the Gregorian calendar.
constexpr std::int32_t FrenchEquinoxFirstYear = 1;  // 1792
constexpr std::int32_t FrenchEquinoxLastYear = 2208;
constexpr std::int32_t SolarHijriFirstYear = 1;  // 622
constexpr std::int32_t SolarHijriLastYear = 3378;
constexpr std::int32_t BahaiTehranFirstYear = 1;  // 1844
constexpr std::int32_t BahaiTehranLastYear = 2156;

constexpr std::int32_t EquinoxOffsetBias = 32;

// Days from the first new year to that of year index i (i >= 0) in the
// count the offsets are taken from.
constexpr Day equinoxCount(std::int32_t i) {
    return static_cast<Day>(std::int64_t{i} * 3652422 / 10000);
}

struct EquinoxTable {
    std::int32_t firstYear;
    std::int32_t lastYear;  // the text goes one year further
    Day firstDay;
    const char* text;

    constexpr Day newYear(std::int32_t i) const {
        return firstDay + equinoxCount(i) + static_cast<Day>(table_text::decode(text[i])) -
               EquinoxOffsetBias;
    }
};

extern const EquinoxTable FrenchEquinoxTable;
extern const EquinoxTable SolarHijriTable;
extern const EquinoxTable BahaiTehranTable;

}  // namespace v1
}  // namespace vesk
