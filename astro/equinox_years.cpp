// Table reads: the computation is the generator's (astro/equinox_rules.h).
#include "astro/equinox_years.h"

#include "astro/equinox_table.h"

namespace vesk {
inline namespace v1 {
namespace astro {

namespace {

std::optional<Day> newYearOf(const EquinoxTable& t, std::int32_t year) {
    // The year after the last is there too, for the last year's length.
    if (year < t.firstYear || year > t.lastYear + 1) return std::nullopt;
    return t.newYear(year - t.firstYear);
}

}  // namespace

YearSpan frenchEquinoxYears() noexcept {
    return {FrenchEquinoxTable.firstYear, FrenchEquinoxTable.lastYear};
}
std::optional<Day> frenchEquinoxNewYear(std::int32_t year) noexcept {
    return newYearOf(FrenchEquinoxTable, year);
}
YearSpan solarHijriAstronomicalYears() noexcept {
    return {SolarHijriTable.firstYear, SolarHijriTable.lastYear};
}
std::optional<Day> solarHijriAstronomicalNewYear(std::int32_t year) noexcept {
    return newYearOf(SolarHijriTable, year);
}
YearSpan bahaiTehranYears() noexcept {
    return {BahaiTehranTable.firstYear, BahaiTehranTable.lastYear};
}
std::optional<Day> bahaiTehranNewYear(std::int32_t year) noexcept {
    return newYearOf(BahaiTehranTable, year);
}

}  // namespace astro
}  // namespace v1
}  // namespace vesk
