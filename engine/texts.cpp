#include "engine/texts.h"

#include "engine/engine_internal.h"
#include "engine/name_tables.h"

namespace vesk {

UighurCycle uighurCycle(Day day, std::int32_t year) {
    const long long y = static_cast<long long>(year) + 6120;
    UighurCycle c;
    c.cycleYear = adjustedMod(y, 60);
    // ((year + 6119) div 60) mod 3 + 1: the 60-year block of the plain count,
    // whose start lies cycleYear - 1 years back.
    c.yuan = adjustedMod((y - c.cycleYear) / 60 + 1, 3);
    c.dayCycle = adjustedMod(static_cast<long long>(day) + 50, 60);
    c.dayStem = adjustedMod(c.dayCycle, 10);
    c.dayBranch = adjustedMod(c.dayCycle, 12);
    c.animal = adjustedMod(y, 12);
    c.yearStem = adjustedMod(y, 10);
    c.yearBranch = adjustedMod(y, 12);
    return c;
}

RefusalText refusalText(Calendar kind, int variant, Status status, int month, int monthDays) {
    RefusalText text;
    const std::string name(monthNameOf(kind, variant, month));
    const bool knownMonth = kind < Calendar::day_number && month >= 1 && month <= 13;
    const std::string length = knownMonth ? std::to_string(monthDays) : "?";
    switch (status) {
        case Status::day_beyond_month:
            text.firstRow = "The month " + name + " has only " + length + " days.";
            break;
        case Status::not_leap_year:
            text.firstRow = "Since this is not a leap year,";
            text.secondRow = "the month " + name + " has only " + length + " days";
            break;
        case Status::too_early:
            text.firstRow = "This date is too early.";
            break;
        case Status::month_absent:
            text.firstRow = "Since this year is not a leap year,";
            text.secondRow = "the month " + name + " does not occur.";
            break;
        case Status::heshvan_short:
            text.firstRow = "In this year the month Heshvan has only 29 days.";
            break;
        case Status::kislev_short:
            text.firstRow = "In this year the month Kislev has only 29 days.";
            break;
        case Status::too_late:
            text.firstRow = "This date is too late.";
            break;
        case Status::month_of_29_days:
            text.firstRow = "In this year the month " + name + " has only 29 days.";
            break;
        default:
            break;
    }
    return text;
}

}  // namespace vesk
