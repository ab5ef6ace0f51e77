// Placeholder until the equinox tables are generated: no year is served.
#include "astro/equinox_years.h"

namespace vesk::astro {

YearSpan frenchEquinoxYears() noexcept {
    return {1, 0};
}
std::optional<Day> frenchEquinoxNewYear(std::int32_t) noexcept {
    return std::nullopt;
}
YearSpan solarHijriAstronomicalYears() noexcept {
    return {1, 0};
}
std::optional<Day> solarHijriAstronomicalNewYear(std::int32_t) noexcept {
    return std::nullopt;
}
YearSpan bahaiTehranYears() noexcept {
    return {1, 0};
}
std::optional<Day> bahaiTehranNewYear(std::int32_t) noexcept {
    return std::nullopt;
}

}  // namespace vesk::astro
