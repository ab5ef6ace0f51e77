// The calendars of the library only as their users write their dates, and
// the parts of their days beyond the date: the French day names, the Mayan
// calendar round and the Bahai cycles.
#include <new>
#include <string>

#include "engine/calendars/calendars.h"
#include "engine/calendars/names.h"
#include "engine/calendars/roman.h"
#include "engine/engine_internal.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {

namespace {

std::string longCount(std::int64_t tuns, int uinal, int kin) {
    const std::int64_t baktun = floorDiv(tuns, 400);
    const std::int64_t katun = floorMod(tuns, 400) / 20, tun = floorMod(tuns, 20);
    return std::to_string(baktun) + "." + std::to_string(katun) + "." + std::to_string(tun) + "." +
           std::to_string(uinal) + "." + std::to_string(kin);
}

std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string textOf(Variant v, Date d) {
    switch (v.calendar) {
        case Calendar::french: {
            const std::string roman = calendars::romanNumeral(d.year);
            return std::to_string(d.day) + " " + std::string(month_name(v, d.month)) + " an " +
                   (roman.empty() ? std::to_string(d.year) : roman);
        }
        case Calendar::mayan:
            return longCount(d.year, d.month - 1, d.day - 1);
        case Calendar::iso_week: {
            const std::string year =
                d.year >= 0 && d.year <= 9999
                    ? std::string(4 - std::to_string(d.year).size(), '0') + std::to_string(d.year)
                    : std::to_string(d.year);
            return year + "-W" + twoDigits(d.month) + "-" + std::to_string(d.day);
        }
        default:
            return std::to_string(d.day) + " " + std::string(month_name(v, d.month)) + " " +
                   std::to_string(d.year);
    }
}

}  // namespace

bool calendar_date_text(Variant v, Date date, std::string& out) noexcept {
    out.clear();
    if (!is_valid(v) || !detail::is_added_calendar(v.calendar)) return false;
    const int longest = month_length(v, date.month, true);
    if (date.day < 1 || date.day > longest) return false;
    try {
        out = textOf(v, date);
        return true;
    } catch (const std::bad_alloc&) {
        out.clear();
        return false;
    }
}

std::string_view french_day_name(Date date) noexcept {
    if (date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 30)
        return calendars::FrenchDecadeDays[(date.day - 1) % 10];
    if (date.month == 13 && date.day >= 1 && date.day <= 6)
        return calendars::FrenchComplementaryDays[date.day - 1];
    return {};
}

MayanRound mayan_round(Variant v, Day day) noexcept {
    MayanRound r;
    if (v.calendar != Calendar::mayan || !is_valid(v) || !inDayRange(day)) return r;
    // 13.0.0.0.0 was 4 Ajaw 8 Kumk'u.
    const std::int64_t n = std::int64_t{day} - era_first_day(v);
    r.ok = true;
    r.tzolkin_number = adjustedMod(n + 4, 13);
    r.tzolkin_name = adjustedMod(n + 20, 20);
    const auto haab = static_cast<int>(floorMod(n + 17 * 20 + 8, 365));
    r.haab_month = haab / 20 + 1;
    r.haab_day = haab % 20;
    return r;
}

std::string_view tzolkin_name(int name) noexcept {
    return name >= 1 && name <= 20 ? calendars::TzolkinNames[name - 1] : std::string_view{};
}

std::string_view haab_month_name(int month) noexcept {
    return month >= 1 && month <= 19 ? calendars::HaabMonths[month - 1] : std::string_view{};
}

BahaiCycles bahai_cycles(std::int32_t year) noexcept {
    if (year < 1) return {};
    const std::int64_t y = std::int64_t{year} - 1;
    return BahaiCycles{static_cast<int>(y / 361 + 1), static_cast<int>(y / 19 % 19 + 1),
                       static_cast<int>(y % 19 + 1)};
}

}  // namespace v1
}  // namespace vesk
