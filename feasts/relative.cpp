// Days named relative to a feast, both ways: the day of an expression, and
// the feasts around a day.
#include "feasts/internal.h"
#include "vesk/western.h"

namespace vesk {
inline namespace v1 {

namespace {

using namespace feasts;

// A feast's day in a reckoning (region 0) or a region.
DayResult feastDay(FeastRef f, std::int32_t year, Reckoning r, int region) noexcept {
    if (!f.valid()) return DayResult{};
    if (f.movable) {
        if (f.index >= movable_count) return DayResult{};
        const auto m = static_cast<Movable>(f.index);
        return region ? western_movable_feast(region, year, m) : movable_feast(r, year, m);
    }
    return region ? western_fixed_feast_day(region, year, f.index)
                  : fixed_feast_day(r, year, f.index);
}

DayResult expressionDay(const FeastExpression& e, Reckoning r, int region) noexcept {
    if (e.ordinal < 1 || e.ordinal > 53) return DayResult{};
    if (e.ordinal != 1 && e.relation != Relation::before && e.relation != Relation::after)
        return DayResult{};
    const DayResult f = feastDay(e.feast, e.year, r, region);
    if (!f.ok()) return f;
    const DayResult first = relative_day(f.day, e.relation, e.weekday);
    if (!first.ok() || e.ordinal == 1) return first;
    const std::int64_t weeks = std::int64_t{7} * (e.ordinal - 1);
    return dayIn(e.relation == Relation::after ? first.day + weeks : first.day - weeks);
}

// The feasts of a year around a day: keeps the nearest before and after.
struct Nearest {
    FeastRef previous, next, octaveOf;
    std::int64_t previousDay = INT64_MIN, nextDay = INT64_MAX;
    void see(FeastRef f, Day d, Day day) noexcept {
        if (d < day && d > previousDay) previous = f, previousDay = d;
        if (d > day && d < nextDay) next = f, nextDay = d;
        if (std::int64_t{d} + 7 == day && !octaveOf.valid()) octaveOf = f;
    }
};

DayFeasts feastsAround(Day day, std::int32_t year, Reckoning r, int region) noexcept {
    DayFeasts out;
    Nearest near;
    FeastRef movableOn[2];
    int movableCount = 0;
    for (std::int32_t y : {year - 1, year, year + 1}) {
        for (int i = 0; i < movable_count; ++i) {
            const FeastRef f{true, i};
            const DayResult d = feastDay(f, y, r, region);
            if (!d.ok()) continue;
            if (d.day == day && movableCount < 2) movableOn[movableCount++] = f;
            near.see(f, d.day, day);
        }
        for (int i = 0; i < fixed_feast_count(); ++i) {
            const FeastRef f{false, i};
            const DayResult d = feastDay(f, y, r, region);
            if (d.ok()) near.see(f, d.day, day);
        }
    }
    for (int i = 0; i < movableCount; ++i)
        out.on[out.on_count++] = movableOn[i];
    int fixedOn[4];
    const int n = region ? western_fixed_feasts_on(region, day, fixedOn, 4)
                         : fixed_feasts_on(r, day, fixedOn, 4);
    for (int i = 0; i < n && i < 4 && out.on_count < 4; ++i)
        out.on[out.on_count++] = FeastRef{false, fixedOn[i]};
    out.sunday = region ? western_sunday_name(region, day) : sunday_name(r, day);
    out.previous = near.previous;
    out.next = near.next;
    out.octave_of = near.octaveOf;
    if (!near.previous.valid() || !near.next.valid()) {
        out.status = Status::not_representable;
        return out;
    }
    out.previous_day = static_cast<Day>(near.previousDay);
    out.next_day = static_cast<Day>(near.nextDay);
    out.status = Status::valid;
    return out;
}

}  // namespace

DayResult relative_day(Day feast_day, Relation rel, int weekday_) noexcept {
    const std::int64_t d = feast_day;
    switch (rel) {
        case Relation::on:
            return dayIn(d);
        case Relation::eve:
            return dayIn(d - 1);
        case Relation::morrow:
            return dayIn(d + 1);
        case Relation::octave:
            return dayIn(d + 7);
        case Relation::before:
        case Relation::after:
            break;
        default:
            return DayResult{};
    }
    if (weekday_ < 0 || weekday_ > 6) return DayResult{};
    const int w = weekday(feast_day);
    // Strictly before or after: a feast on the weekday named gives the
    // week before or after.
    if (rel == Relation::after) return dayIn(d + ((weekday_ - w + 6) % 7) + 1);
    return dayIn(d - ((w - weekday_ + 6) % 7) - 1);
}

DayResult feast_expression_day(const FeastExpression& e, Reckoning r) noexcept {
    if (!isReckoning(r)) return DayResult{};
    return expressionDay(e, r, 0);
}

DayResult western_feast_expression_day(const FeastExpression& e, int region) noexcept {
    if (region < 1 || region > western_region_count()) return DayResult{};
    return expressionDay(e, Reckoning::julian, region);
}

DayFeasts day_feasts(Reckoning r, Day day) noexcept {
    const DateResult d = isReckoning(r) ? dateOf(r, day) : DateResult{};
    if (!d.ok()) return DayFeasts{};
    return feastsAround(day, d.date.year, r, 0);
}

DayFeasts western_day_feasts(int region, Day day) noexcept {
    const WesternDateResult d = western_to_date(region, day);
    if (!d.ok()) return DayFeasts{};
    return feastsAround(day, d.value.date.year, Reckoning::julian, region);
}

}  // namespace v1
}  // namespace vesk
