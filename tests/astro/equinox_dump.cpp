// Prints every new year of the equinox tables, "reckoning year day" a line,
// through the year after each span's last: what equinox_oracle_test.py
// compares with its oracles.
#include <cstdio>

#include "astro/equinox_years.h"

int main() {
    using namespace vesk::astro;
    struct Reckoning {
        const char* name;
        YearSpan span;
        std::optional<vesk::Day> (*newYear)(std::int32_t);
    };
    const Reckoning reckonings[] = {
        {"french", frenchEquinoxYears(), frenchEquinoxNewYear},
        {"solar-hijri", solarHijriAstronomicalYears(), solarHijriAstronomicalNewYear},
        {"bahai-tehran", bahaiTehranYears(), bahaiTehranNewYear},
    };
    for (const Reckoning& r : reckonings)
        for (std::int32_t year = r.span.first_year; year <= r.span.last_year + 1; ++year) {
            const std::optional<vesk::Day> day = r.newYear(year);
            if (!day) return 1;
            std::printf("%s %d %d\n", r.name, year, *day);
        }
    return 0;
}
