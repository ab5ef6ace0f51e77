// The sentences for dates a region refuses: the days it skipped at its
// change, Sweden's missing leap day of 1700, the months of its own years;
// the rest are the Julian or Gregorian calendar's own sentences.
#include <new>
#include <string>

#include "engine/western/region_table.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {

namespace {

using western::Region;

constexpr Variant JulianAD{Calendar::julian, 1};
constexpr Variant GregorianAD{Calendar::gregorian, 1};

// "2 September 1752".
std::string dateText(Date d) {
    return std::to_string(d.day) + " " + std::string(month_name(GregorianAD, d.month)) + " " +
           std::to_string(d.year);
}

// Writes the sentence into out; false when there is none.
bool sentence(const Region& r, Status s, Date date, std::string& out) {
    const bool shaped = date.day >= 1 && date.month >= 1 && date.month <= 12;
    switch (s) {
        case Status::skipped_day:
            out = std::string(r.name) + " went from " + dateText(r.lastJulian) + " straight to " +
                  dateText(r.firstGregorian) + ".";
            return true;
        case Status::not_leap_year:
            if (r.swedish && date == western::SwedishLeftOut) {
                out = std::string(r.name) + " left out " + dateText(western::SwedishLeftOut) +
                      ": 28 February 1700 was followed by 1 March 1700.";
                return true;
            }
            break;
        case Status::day_beyond_month:
            if (!shaped) break;
            // The region's own month: Sweden's February 1712 had 30 days.
            out = "The month " + std::string(month_name(GregorianAD, date.month)) + " has only " +
                  std::to_string(western::regionLastDayOfMonth(r, date.month, date.year)) +
                  " days.";
            return true;
        case Status::not_representable:
            // Only a date of the historical count before 25 March of the last
            // legal year is refused so while well formed.
            if (shaped && r.legal.fromLadyDay && date.year == r.legal.lastYear &&
                western::beforeLadyDay(date.month, date.day)) {
                out = "In " + std::string(r.name) + " the year " + std::to_string(date.year) +
                      " began on 25 March.";
                return true;
            }
            return false;
        default:
            break;
    }
    const bool julian = !shaped || western::styleOfDate(r, date) != Style::gregorian;
    return refusal_message(julian ? JulianAD : GregorianAD, s, date, out);
}

}  // namespace

bool western_refusal_message(int region, Status s, Date date, std::string& out) noexcept {
    out.clear();
    const Region* r = western::findRegion(region);
    if (r == nullptr) return false;
    try {
        if (sentence(*r, s, date, out)) return true;
    } catch (const std::bad_alloc&) {
    }
    out.clear();
    return false;
}

}  // namespace v1
}  // namespace vesk
