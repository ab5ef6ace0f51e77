#include "session/adapter.h"

namespace vesk {

namespace {

bool inTable(Calendar kind) {
    return static_cast<unsigned>(kind) < static_cast<unsigned>(calendar_count);
}

}  // namespace

void initCalendarEngine(SessionState& s) {
    for (auto& v : s.variantOf)
        v = 1;
    s.showMonthNumbers = true;
    s.astronomicalCount = false;
    s.negativeYears = false;
}

Variant currentVariant(const SessionState& s, Calendar kind) {
    if (!inTable(kind)) return Variant{kind, 1};
    const std::uint8_t n = s.variantOf[kind];
    const Variant v{kind, n};
    return is_valid(v) ? v : Variant{kind, 1};
}

void dateToDay(SessionState& s, Calendar kind, Day& day, std::int32_t d, std::int32_t m,
               std::int32_t y) {
    if (!inTable(kind)) {
        s.status = Status::not_representable;
        return;
    }
    if (kind == Calendar::day_number) {
        s.status = Status::valid;
        return;
    }
    const Variant v = currentVariant(s, kind);
    const DayResult r = to_day(v, Date{d, m, y});
    s.status = r.status;
    if (r.ok()) day = r.day;
    if (kind == Calendar::uighur && d >= 1 && m >= 1 && m <= 13) {
        // The refusal of a day past a short month quotes the month's length.
        s.uighurLeapFlag = is_leap_year(v, y);
        if (r.status == Status::day_beyond_month)
            s.uighurMonthLength = month_length_in_year(v, m, y);
    }
}

void dayToDate(SessionState& s, Calendar kind, Day day, std::int32_t& d, std::int32_t& m,
               std::int32_t& y) {
    if (!inTable(kind)) {
        s.status = Status::not_representable;
        return;
    }
    const Variant v = currentVariant(s, kind);
    const DateResult r = to_date(v, day);
    s.status = r.status;
    if (!r.ok() || kind == Calendar::day_number) return;
    d = r.date.day;
    m = r.date.month;
    y = r.date.year;
    if (kind == Calendar::hebrew) s.hebrewYearLength = r.facts.hebrew_year_length;
    if (kind == Calendar::uighur) s.uighurLeapFlag = r.facts.leap;
    if (kind == Calendar::maliki && v.number == 4) s.malikiLeapFlag = r.facts.leap;
}

Day eraFirstDay(const SessionState& s, Calendar kind) {
    return inTable(kind) ? era_first_day(currentVariant(s, kind)) : 0;
}

bool isLeapYear(const SessionState& s, Calendar kind, std::int32_t year) {
    return inTable(kind) && is_leap_year(currentVariant(s, kind), year);
}

int monthLength(const SessionState& s, Calendar kind, int month, bool leap) {
    if (!inTable(kind)) return 0;
    if (kind == Calendar::day_number) return -1;
    if (kind == Calendar::uighur) return s.uighurMonthLength;
    return month_length(currentVariant(s, kind), month, leap);
}

void jumpByUnit(SessionState& s, Calendar kind, Unit unit, int sign, Day& day, std::int32_t& d,
                std::int32_t& m, std::int32_t& y) {
    if (!inTable(kind) || (sign != 1 && sign != -1)) {
        s.status = Status::not_representable;
        return;
    }
    const JumpResult r = jump(currentVariant(s, kind), day, Date{d, m, y}, unit, sign);
    s.status = r.status;
    if (!r.ok()) return;
    day = r.day;
    if (kind == Calendar::day_number) return;
    d = r.date.day;
    m = r.date.month;
    y = r.date.year;
}

}  // namespace vesk
