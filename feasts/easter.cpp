// Easter Sunday by the Julian and Gregorian tables, by region, and the
// Alexandrian Easter of a Coptic year.
#include "feasts/internal.h"
#include "vesk/western.h"

namespace vesk {
inline namespace v1 {

namespace feasts {

namespace {

// The regions whose churches are Orthodox: their civil reform left Easter
// to the Julian tables, as their churches keep it still.
constexpr std::string_view orthodoxRegions[] = {"bg", "ru", "ro", "gr"};

bool orthodox(int region) noexcept {
    const std::string_view key = western_region_key(region);
    for (std::string_view k : orthodoxRegions)
        if (k == key) return true;
    return false;
}

}  // namespace

bool regionReckoning(int region, std::int32_t year, Reckoning& out) noexcept {
    if (region < 1 || region > western_region_count()) return false;
    if (orthodox(region)) {
        out = Reckoning::julian;
        return true;
    }
    const WesternReform reform = western_reform(region);
    const MonthDay g = gregorianEasterDate(year);
    // Before and after the range the region's reform decides alone.
    const DayResult day = fast::gregorian_to_day(Date{g.day, g.month, year});
    bool gregorian;
    if (day.ok())
        gregorian = day.day >= reform.first_gregorian_day;
    else
        gregorian = day.status == Status::too_late;
    out = gregorian ? Reckoning::gregorian : Reckoning::julian;
    return true;
}

Reckoning regionCalendarOn(int region, Day day) noexcept {
    return day <= western_reform(region).last_julian_day ? Reckoning::julian : Reckoning::gregorian;
}

DayResult regionDayOf(int region, std::int32_t year, std::int32_t month,
                      std::int32_t day) noexcept {
    return western_to_day(region, Date{day, month, year}, YearCount::january);
}

}  // namespace feasts

using namespace feasts;

std::string_view reckoning_key(Reckoning r) noexcept {
    switch (r) {
        case Reckoning::julian:
            return "julian";
        case Reckoning::gregorian:
            return "gregorian";
    }
    return {};
}

DayResult easter(Reckoning r, std::int32_t year) noexcept {
    if (!isReckoning(r)) return DayResult{};
    const MonthDay md =
        r == Reckoning::gregorian ? gregorianEasterDate(year) : julianEasterDate(year);
    return dayOf(r, year, md.month, md.day);
}

bool western_reckoning(int region, std::int32_t year, Reckoning& out) noexcept {
    return regionReckoning(region, year, out);
}

DayResult western_easter(int region, std::int32_t year) noexcept {
    Reckoning r;
    if (!regionReckoning(region, year, r)) return DayResult{};
    return easter(r, year);
}

DayResult coptic_easter(std::int32_t coptic_year) noexcept {
    // The Coptic year of an Easter began the August before it.
    return easter(Reckoning::julian,
                  static_cast<std::int32_t>(std::int64_t{coptic_year} + 284 > INT32_MAX
                                                ? INT32_MAX
                                                : std::int64_t{coptic_year} + 284));
}

}  // namespace v1
}  // namespace vesk
