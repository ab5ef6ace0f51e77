// The generic calls over the calendars of the library only: each variant to
// its calendar's pair of conversions, and the lengths of months and years
// from its layout.
#include "engine/calendars/calendars.h"
#include "engine/calendars/year_shape.h"

namespace vesk {
inline namespace v1 {
namespace calendars {

namespace {

Layout layoutOf(Calendar c) {
    switch (c) {
        case Calendar::solar_hijri:
            return Layout::solar_hijri;
        case Calendar::mayan:
            return Layout::mayan;
        case Calendar::indian_national:
            return Layout::indian;
        case Calendar::bahai:
            return Layout::bahai;
        case Calendar::iso_week:
            return Layout::iso_week;
        default:
            return Layout::thirties;
    }
}

bool hasLeapYears(Calendar c) {
    return c != Calendar::armenian && c != Calendar::mayan;
}

int positionsOf(Calendar c) {
    return detail::calendar_rows[static_cast<int>(c)].month_positions;
}

}  // namespace

DateResult toDate(Variant v, Day day) {
    switch (v.calendar) {
        case Calendar::french:
            return frenchToDate(v.number, day);
        case Calendar::solar_hijri:
            return solarHijriToDate(v.number, day);
        case Calendar::ethiopian:
            return ethiopianToDate(v.number, day);
        case Calendar::armenian:
            return armenianToDate(day);
        case Calendar::mayan:
            return mayanToDate(v.number, day);
        case Calendar::indian_national:
            return indianToDate(day);
        case Calendar::bahai:
            return bahaiToDate(v.number, day);
        case Calendar::iso_week:
            return isoWeekToDate(day);
        default:
            return DateResult{};
    }
}

DayResult toDay(Variant v, Date date) {
    switch (v.calendar) {
        case Calendar::french:
            return frenchToDay(v.number, date);
        case Calendar::solar_hijri:
            return solarHijriToDay(v.number, date);
        case Calendar::ethiopian:
            return ethiopianToDay(v.number, date);
        case Calendar::armenian:
            return armenianToDay(date);
        case Calendar::mayan:
            return mayanToDay(v.number, date);
        case Calendar::indian_national:
            return indianToDay(date);
        case Calendar::bahai:
            return bahaiToDay(v.number, date);
        case Calendar::iso_week:
            return isoWeekToDay(date);
        default:
            return DayResult{};
    }
}

int yearLength(Variant v, std::int32_t year) {
    switch (v.calendar) {
        case Calendar::french:
            return frenchYearLength(v.number, year);
        case Calendar::solar_hijri:
            return solarHijriYearLength(v.number, year);
        case Calendar::ethiopian:
            return ethiopianYearLength(v.number, year);
        case Calendar::armenian:
            return 365;
        case Calendar::mayan:
            return 360;
        case Calendar::indian_national:
            return indianYearLength(year);
        case Calendar::bahai:
            return bahaiYearLength(v.number, year);
        case Calendar::iso_week:
            return isoWeekYearLength(year);
        default:
            return 0;
    }
}

bool leapYear(Variant v, std::int32_t year) {
    return yearLength(v, year) > commonYearLength(layoutOf(v.calendar));
}

int monthLength(Variant v, int month, bool leap) {
    if (month < 1 || month > positionsOf(v.calendar)) return 0;
    const Layout l = layoutOf(v.calendar);
    const bool longer = leap && hasLeapYears(v.calendar);
    return layoutMonthDays(l, month,
                           commonYearLength(l) + (!longer                 ? 0
                                                  : l == Layout::iso_week ? 7
                                                                          : 1));
}

int monthLengthInYear(Variant v, int month, std::int32_t year) {
    if (month < 1 || month > positionsOf(v.calendar)) return 0;
    const int length = yearLength(v, year);
    return length == 0 ? 0 : layoutMonthDays(layoutOf(v.calendar), month, length);
}

}  // namespace calendars
}  // namespace v1
}  // namespace vesk
