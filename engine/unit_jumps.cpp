// One step by calendar units from the result screen: days, weeks, months,
// years, ten years, centuries (a yuan of 60 years in the Uighur calendar).
#include "engine/calendar.h"
#include "engine/engine_internal.h"

namespace vesk {

namespace {

using Unit = JumpUnit;

struct Step {
    Unit unit = Unit::None;
    int sign = 0;  // +1 forward, -1 back
};

// Calendars whose year holds a short month of extra days between 30-day months.
bool hasExtraDaysMonth(CalendarKind kind) {
    return kind == Egyptian || kind == Coptic || kind == Persian || kind == Maliki;
}

// Month search forward or back through a window of candidate days: the first
// whose date has the saved day of the month wins, written straight into the
// caller's date. Returns false when none matched (the date may then hold a
// candidate's date; the caller restores it).
bool searchSameDay(SessionState& s, CalendarKind kind, std::int64_t first, int count, int sign,
                   std::int32_t savedD, JulianDay& day, std::int32_t& d, std::int32_t& m,
                   std::int32_t& y) {
    for (int i = 0; i < count; ++i) {
        const JulianDay candidate = saturateDay(first + sign * i);
        dayToDate(s, kind, candidate, d, m, y);
        if (s.status == Valid && d == savedD) {
            day = candidate;
            return true;
        }
    }
    return false;
}

// Month step of a calendar with dates; leaves the saved values restored and
// a failure status when it finds no day.
void monthStep(SessionState& s, CalendarKind kind, int sign, JulianDay& day, std::int32_t& d,
               std::int32_t& m, std::int32_t& y) {
    const JulianDay savedDay = day;
    const std::int32_t savedD = d, savedM = m, savedY = y;
    auto restore = [&] {
        day = savedDay;
        d = savedD;
        m = savedM;
        y = savedY;
    };
    if (hasExtraDaysMonth(kind)) {
        if (sign > 0) {
            const bool inShortMonth =
                m >= 1 && m <= 13 && monthLength(s, kind, static_cast<std::int16_t>(m), false) == 5;
            const bool found =
                inShortMonth
                    ? searchSameDay(s, kind, std::int64_t{day} + 5, 2, 1, savedD, day, d, m, y)
                    : searchSameDay(s, kind, std::int64_t{day} + 30, 7, 1, savedD, day, d, m, y);
            if (!found) {
                restore();
                s.status = NotRepresentable;
            }
            return;
        }
        // The last day of the previous month gives that month's length.
        dayToDate(s, kind, saturateDay(std::int64_t{savedDay} - savedD), d, m, y);
        if (s.status != Valid) {
            restore();
            return;
        }
        const std::int64_t length = d;
        const std::int64_t target =
            length >= savedD ? savedDay - length : savedDay - length - 30;  // skip a short month
        dayToDate(s, kind, saturateDay(target), d, m, y);
        if (s.status != Valid) {
            restore();
            return;
        }
        day = static_cast<JulianDay>(target);
        return;
    }
    // Months of 28 to 31 days (Julian-year months) or of 29 and 30 (lunar).
    const bool julianMonths = kind == Gregorian || kind == Julian || kind == Byzantine;
    const int shortest = julianMonths ? 28 : 29;
    const int count = julianMonths ? 4 : 2;
    if (!searchSameDay(s, kind, std::int64_t{day} + sign * shortest, count, sign, savedD, day, d, m,
                       y)) {
        restore();
        s.status = sign > 0 ? NotRepresentable : NoSuchDayEarlier;
    }
}

// Day Number steps: 1, 10, 100, 1000, 10000, 100000 days.
void dayNumberStep(SessionState& s, Unit unit, int sign, JulianDay& day) {
    static constexpr std::int32_t Amount[] = {1, 10, 100, 1000, 10000, 100000};
    const std::int64_t target = std::int64_t{day} + sign * Amount[static_cast<int>(unit)];
    if (inDayRange(target)) {
        s.status = Valid;
        day = static_cast<JulianDay>(target);
        return;
    }
    s.status = unit == Unit::Month && sign > 0 ? TooLate : NotRepresentable;
}

}  // namespace

// No unit, a sign other than +-1 or a kind outside the table is no step: it
// fails with NotRepresentable and changes nothing, so a caller that beeps on
// failure beeps for it.
void jumpByUnit(SessionState& s, CalendarKind kind, JumpUnit unit, int sign, JulianDay& day,
                std::int32_t& d, std::int32_t& m, std::int32_t& y) {
    const Step step{unit, sign};
    if (static_cast<unsigned>(unit) >= static_cast<unsigned>(Unit::None) ||
        (sign != 1 && sign != -1) || kind >= CalendarCount) {
        s.status = NotRepresentable;
        return;
    }
    if (kind == DayNumber) {
        dayNumberStep(s, step.unit, step.sign, day);
        return;
    }
    switch (step.unit) {
        case Unit::Day:
        case Unit::Week: {
            const JulianDay target =
                saturateDay(std::int64_t{day} + step.sign * (step.unit == Unit::Day ? 1 : 7));
            dayToDate(s, kind, target, d, m, y);  // writes the date only on success
            if (s.status == Valid) day = target;
            return;
        }
        case Unit::Month:
            monthStep(s, kind, step.sign, day, d, m, y);
            return;
        default: {
            const std::int64_t years = step.unit == Unit::Year       ? 1
                                       : step.unit == Unit::TenYears ? 10
                                       : kind == Uighur              ? 60
                                                                     : 100;
            const std::int64_t target = std::int64_t{y} + step.sign * years;
            if (target < INT32_MIN || target > INT32_MAX) {
                s.status = target < 0 ? TooEarly : TooLate;  // a year beyond 32 bits
                return;
            }
            dateToDay(s, kind, day, d, m, static_cast<std::int32_t>(target));
            if (s.status == Valid) y = static_cast<std::int32_t>(target);
            return;
        }
    }
}

}  // namespace vesk
