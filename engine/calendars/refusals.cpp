// The sentences of refused dates of the calendars of the library only.
#include <string>

#include "astro/equinox_years.h"
#include "engine/calendars/calendars.h"
#include "engine/calendars/roman.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {
namespace calendars {

namespace {

std::string yearText(Variant v, std::int32_t year) {
    if (v.calendar == Calendar::french) {
        const std::string roman = romanNumeral(year);
        if (!roman.empty()) return "an " + roman;
    }
    return std::to_string(year);
}

// The years an equinox table serves, for the sentence of a year outside them.
bool tableYears(Variant v, astro::YearSpan& span) {
    if (v.calendar == Calendar::french && v.number == 1) {
        span = astro::frenchEquinoxYears();
    } else if (v.calendar == Calendar::solar_hijri && v.number == 1) {
        span = astro::solarHijriAstronomicalYears();
    } else if (v.calendar == Calendar::bahai && (v.number == 1 || v.number == 3)) {
        span = astro::bahaiTehranYears();
    } else {
        return false;
    }
    return true;
}

std::string outsideTable(Variant v, Status s) {
    astro::YearSpan span{};
    if (!tableYears(v, span)) {
        return s == Status::too_early ? "This date is too early." : "This date is too late.";
    }
    const std::string name =
        std::string(calendar_name(v.calendar)) + " (" + std::string(variant_name(v)) + ")";
    // The span's years are those whose length the table knows.
    if (span.first_year > span.last_year)
        return "The " + name + " needs its equinox table, which this build lacks.";
    std::string first = yearText(v, span.first_year);
    if (v.calendar == Calendar::bahai && v.number == 1) first = "1";
    return "The " + name + " is known from its equinox table for the years " + first + " to " +
           yearText(v, span.last_year) +
           (s == Status::too_early ? ": this date is earlier." : ": this date is later.");
}

std::string tooLong(Variant v, Date date) {
    const int days = monthLengthInYear(v, date.month, date.year);
    switch (v.calendar) {
        case Calendar::mayan:
            return "A uinal has only 20 days (kins 0 to 19).";
        case Calendar::iso_week:
            return "A week has only 7 days (1 Monday to 7 Sunday).";
        default: {
            const std::string length =
                days > 0 ? std::to_string(days) : std::to_string(monthLength(v, date.month, false));
            return "The month " + std::string(monthName(v, date.month)) + " has only " + length +
                   " days.";
        }
    }
}

std::string commonYear(Variant v, Date date) {
    const std::string year = yearText(v, date.year);
    const std::string month(monthName(v, date.month));
    const int days = monthLength(v, date.month, false);
    if (v.calendar == Calendar::french)
        return "Year " + year.substr(year.rfind(' ') + 1) +
               " is not sextile: the sansculottides have only 5 days.";
    return "Since " + year + " is not a leap year, " + month + " has only " + std::to_string(days) +
           " days.";
}

}  // namespace

std::string refusalSentence(Variant v, Status s, Date date) {
    switch (s) {
        case Status::day_beyond_month:
            return tooLong(v, date);
        case Status::not_leap_year:
            return commonYear(v, date);
        case Status::month_absent:
            return "Week 53 does not occur in " + std::to_string(date.year) +
                   ", a year of 52 weeks.";
        case Status::too_early:
        case Status::too_late: {
            astro::YearSpan span{};
            const bool tabled = tableYears(v, span);
            const bool outside =
                tabled && (date.year < span.first_year || date.year > span.last_year);
            // The observed Bahai years before 172 follow the fixed rule.
            const bool fixedRule =
                v.calendar == Calendar::bahai && v.number == 1 && date.year <= 171;
            if (outside && !fixedRule) return outsideTable(v, s);
            return s == Status::too_early ? "This date is too early." : "This date is too late.";
        }
        default:
            return {};
    }
}

}  // namespace calendars
}  // namespace v1
}  // namespace vesk
