#include "engine/texts.h"

#include "engine/name_tables.h"

namespace vesk {

namespace {

// ((a - 1) mod n) + 1. Every real input is positive (days are never
// negative, the Uighur year of a day is above -6120); the floor keeps any
// other input inside the name tables all the same.
int cyclePlace(long long a, int n) {
    long long r = (a - 1) % n;
    if (r < 0) r += n;
    return static_cast<int>(r) + 1;
}

}  // namespace

UighurCycle uighurCycle(JulianDay day, std::int32_t year) {
    const long long y = static_cast<long long>(year) + 6120;
    UighurCycle c;
    c.cycleYear = cyclePlace(y, 60);
    // ((year + 6119) div 60) mod 3 + 1: the 60-year block of the plain count,
    // whose start lies cycleYear - 1 years back.
    c.yuan = cyclePlace((y - c.cycleYear) / 60 + 1, 3);
    c.dayCycle = cyclePlace(static_cast<long long>(day) + 50, 60);
    c.dayStem = cyclePlace(c.dayCycle, 10);
    c.dayBranch = cyclePlace(c.dayCycle, 12);
    c.animal = cyclePlace(y, 12);
    c.yearStem = cyclePlace(y, 10);
    c.yearBranch = cyclePlace(y, 12);
    return c;
}

RefusalText refusalText(CalendarKind kind, int variant, int status, int month, int monthDays) {
    RefusalText text;
    const std::string name(monthNameOf(kind, variant, month));
    const bool knownMonth = kind < DayNumber && month >= 1 && month <= 13;
    const std::string length = knownMonth ? std::to_string(monthDays) : "?";
    switch (status) {
        case DayBeyondMonth:
            text.firstRow = "The month " + name + " has only " + length + " days.";
            break;
        case NotLeapYear:
            text.firstRow = "Since this is not a leap year,";
            text.secondRow = "the month " + name + " has only " + length + " days";
            break;
        case TooEarly:
            text.firstRow = "This date is too early.";
            break;
        case MonthAbsent:
            text.firstRow = "Since this year is not a leap year,";
            text.secondRow = "the month " + name + " does not occur.";
            break;
        case HeshvanShort:
            text.firstRow = "In this year the month Heshvan has only 29 days.";
            break;
        case KislevShort:
            text.firstRow = "In this year the month Kislev has only 29 days.";
            break;
        case TooLate:
            text.firstRow = "This date is too late.";
            break;
        case MonthOf29Days:
            text.firstRow = "In this year the month " + name + " has only 29 days.";
            break;
        default:
            break;
    }
    return text;
}

}  // namespace vesk
