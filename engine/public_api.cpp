// The public conversions over the engine's dispatch.
#include <new>

#include "astro/maliki.h"
#include "engine/arithmetic_dispatch.h"
#include "engine/calendar.h"
#include "engine/calendars.h"
#include "engine/cp437.h"
#include "engine/engine_internal.h"
#include "engine/name_tables.h"
#include "engine/texts.h"
#include "engine/western/region_table.h"
#include "vesk/vesk.h"

namespace vesk {

namespace {

static_assert(static_cast<int>(Calendar::day_number) == DayNumber);
static_assert(static_cast<int>(Status::no_such_day_earlier) == NoSuchDayEarlier);

constexpr bool isWestern(Variant v) {
    return v.calendar == Calendar::western;
}

// The region of a valid western variant.
const western::Region& regionOf(Variant v) {
    return *western::findRegion(v.number);
}

constexpr CalendarKind kindOf(Variant v) {
    return static_cast<CalendarKind>(v.calendar);
}

// A record holding only the variant: what the dispatch reads.
SessionState recordFor(Variant v) {
    SessionState s{};
    for (auto& n : s.variantOf)
        n = 1;
    s.variantOf[kindOf(v)] = v.number;
    return s;
}

Status statusOf(const SessionState& s) {
    return static_cast<Status>(s.status);
}

}  // namespace

bool is_valid(Variant v) noexcept {
    if (isWestern(v)) return v.number >= 1 && v.number <= western_region_count();
    const auto k = static_cast<unsigned>(v.calendar);
    return k < CalendarCount && v.number >= 1 && v.number <= VariantCounts[k];
}

int variant_count(Calendar c) noexcept {
    if (c == Calendar::western) return western_region_count();
    const auto k = static_cast<unsigned>(c);
    return k < CalendarCount ? VariantCounts[k] : 0;
}

int month_positions(Calendar c) noexcept {
    if (c == Calendar::western) return 12;
    const auto k = static_cast<unsigned>(c);
    return k < CalendarCount ? MonthPositions[k] : 0;
}

DateResult detail::library_to_date(Variant v, Day day) noexcept {
    DateResult r;
    if (!is_valid(v)) return r;
    if (isWestern(v)) {
        const WesternDateResult w = western_to_date(v.number, day);
        r.status = w.status;
        if (!r.ok()) return r;
        r.date = w.value.date;
        r.facts.leap = western::regionLeapYear(regionOf(v), w.value.date.year);
        return r;
    }
    const CalendarKind kind = kindOf(v);
    // The arithmetic calendars: the inline conversions of vesk/vesk.h.
    if (kind <= Persian) return to_date(v, day);
    if (kind == DayNumber) {
        if (!inDayRange(day)) return r;
        r.status = Status::valid;
        r.date = Date{day, 0, 0};
        return r;
    }
    SessionState s = recordFor(v);
    Date d;
    dayToDate(s, kind, day, d.day, d.month, d.year);
    r.status = statusOf(s);
    if (!r.ok()) return r;
    r.date = d;
    if (kind == Maliki && v.number == 4)
        r.facts.leap = s.malikiLeapFlag;
    else if (kind == Uighur)
        r.facts.leap = s.uighurLeapFlag;
    else
        r.facts.leap = isLeapYear(s, kind, d.year);
    return r;
}

DayResult detail::library_day_of(Variant v, std::int32_t day, std::int32_t month,
                                 std::int32_t year) noexcept {
    return library_to_day(v, Date{day, month, year});
}

DayResult detail::library_to_day(Variant v, Date date) noexcept {
    DayResult r;
    if (!is_valid(v)) return r;
    if (isWestern(v)) return western_to_day(v.number, date, YearCount::january);
    const CalendarKind kind = kindOf(v);
    if (kind <= Persian) return to_day(v, date);
    if (kind == DayNumber) {
        r.status = date.day < FirstDay  ? Status::too_early
                   : date.day > LastDay ? Status::too_late
                                        : Status::valid;
        if (r.ok()) r.day = date.day;
        return r;
    }
    SessionState s = recordFor(v);
    r.status = static_cast<Status>(astroDateToDay(s, kind, date.day, date.month, date.year, r.day));
    return r;
}

bool is_leap_year(Variant v, std::int32_t year) noexcept {
    if (!is_valid(v)) return false;
    if (isWestern(v)) return western::regionLeapYear(regionOf(v), year);
    const CalendarKind kind = kindOf(v);
    SessionState s = recordFor(v);
    if (kind == Uighur) {
        // Loading the year tells whether it has a leap month.
        JulianDay day = 0;
        dateToDay(s, kind, day, 1, 1, year);
        return s.uighurLeapFlag &&
               (s.status == Valid || s.status == TooEarly || s.status == TooLate);
    }
    if (kind == Maliki && v.number == 4) {
        JulianDay day = 0;
        dateToDay(s, kind, day, 6, 13, year);
        return s.status != NotLeapYear && s.status != NotRepresentable;
    }
    return isLeapYear(s, kind, year);
}

int month_length(Variant v, int month, bool leap) noexcept {
    if (!is_valid(v) || month < 1 || month > month_positions(v.calendar)) return 0;
    if (isWestern(v))
        return arithmeticMonthLength(Gregorian, 1, static_cast<std::int16_t>(month), leap);
    const CalendarKind kind = kindOf(v);
    if (kind == Uighur) return 0;
    const SessionState s = recordFor(v);
    return monthLength(s, kind, static_cast<std::int16_t>(month), leap);
}

int month_length_in_year(Variant v, int month, std::int32_t year) noexcept {
    if (!is_valid(v) || month < 1 || month > month_positions(v.calendar)) return 0;
    if (isWestern(v)) return western::regionMonthDays(regionOf(v), month, year);
    const CalendarKind kind = kindOf(v);
    if (kind != Hebrew && kind != Uighur && kind != Maliki) {
        return month_length(v, month, is_leap_year(v, year));
    }
    // The lunisolar and astronomical months: the longest day that converts.
    // A date is checked against its month before the range, so in a year
    // the range reaches in part a day beyond the range still exists.
    const Day first = kind == Hebrew ? 347998 : first_day;
    const bool reached =
        year >= to_date(v, first).date.year && year <= to_date(v, last_day).date.year;
    for (int d = 31; d >= 1; --d) {
        const DayResult r = to_day(v, Date{d, month, year});
        if (r.ok() || (reached && (r.status == Status::too_early || r.status == Status::too_late)))
            return d;
        if (r.status == Status::too_early || r.status == Status::too_late ||
            r.status == Status::month_absent || r.status == Status::not_representable)
            return 0;
    }
    return 0;
}

int year_length(Variant v, std::int32_t year) noexcept {
    if (!is_valid(v)) return 0;
    int total = 0;
    for (int m = 1; m <= month_positions(v.calendar); ++m)
        total += month_length_in_year(v, m, year);
    return total;
}

Day era_first_day(Variant v) noexcept {
    if (!is_valid(v)) return 0;
    if (isWestern(v)) return EpochTable[Julian][0] + 1;  // 1 January 1, Julian
    const SessionState s = recordFor(v);
    return eraFirstDay(s, kindOf(v));
}

JumpResult jump(Variant v, Day from, Date date, Unit unit, std::int32_t count) noexcept {
    JumpResult r;
    r.day = from;
    r.date = date;
    if (!is_valid(v) || static_cast<unsigned>(unit) > static_cast<unsigned>(Unit::century) ||
        count < -1000000 || count > 1000000)
        return r;
    if (isWestern(v)) return western_jump(v.number, from, date, unit, count);
    SessionState s = recordFor(v);
    const int sign = count < 0 ? -1 : 1;
    r.status = Status::valid;
    for (std::int32_t i = 0; i != count; i += sign) {
        jumpByUnit(s, kindOf(v), static_cast<JumpUnit>(unit), sign, r.day, r.date.day, r.date.month,
                   r.date.year);
        r.status = statusOf(s);
        if (!r.ok()) break;
    }
    return r;
}

UighurCycleResult uighur_cycle(Day day, std::int32_t year) noexcept {
    const UighurCycle c = uighurCycle(day, year);
    return UighurCycleResult{c.cycleYear, c.yuan,   c.dayCycle, c.dayStem,
                             c.dayBranch, c.animal, c.yearStem, c.yearBranch};
}

bool refusal_message(Variant v, Status status, Date date, std::string& out) noexcept {
    out.clear();
    if (!is_valid(v)) return false;
    if (isWestern(v)) return western_refusal_message(v.number, status, date, out);
    const CalendarKind kind = kindOf(v);
    int days = 0;
    if (date.month >= 1 && date.month <= 13) {
        const auto m = static_cast<std::int16_t>(date.month);
        if (kind == Uighur) {
            days = month_length_in_year(v, date.month, date.year);
        } else {
            const SessionState s = recordFor(v);
            days = monthLength(s, kind, m, false);
            if (days == 0) days = monthLength(s, kind, m, true);
        }
    }
    try {
        const RefusalText text =
            refusalText(kind, v.number, static_cast<int>(status), date.month, days);
        if (text.firstRow.empty()) return false;
        std::string line = text.firstRow;
        if (!text.secondRow.empty()) line += " " + text.secondRow;
        out = cp437ToUtf8(line);
        return true;
    } catch (const std::bad_alloc&) {
        out.clear();
        return false;
    }
}

}  // namespace vesk
