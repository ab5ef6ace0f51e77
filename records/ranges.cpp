// The days of a whole year or month of a calendar.
#include <string>

#include "records/range_text.h"
#include "vesk/records.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {

namespace {

using records::refuse;

DateRange span(Variant v, Precision p, Date date, Day first, Day last) {
    DateRange r;
    r.status = Status::valid;
    r.kind = DateKind::partial;
    r.variant = v;
    r.end_variant = v;
    r.first = first;
    r.last = last;
    r.start = DatePoint{date, p, first, last};
    r.end = r.start;
    return r;
}

// The first day whose historical year is at least year, by halving: the
// region's count never runs back.
Day firstOfHistorical(int region, std::int32_t year) {
    Day lo = first_day, hi = last_day + 1;
    while (lo < hi) {
        const Day mid = lo + (hi - lo) / 2;
        if (western_to_date(region, mid).value.historical_year >= year)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

DateRange westernYear(Variant v, std::int32_t year, YearCount count) {
    const int region = v.number;
    const Date date{0, 0, year};
    if (count == YearCount::january) {
        const DayResult a = western_to_day(region, Date{1, 1, year}, YearCount::january);
        const DayResult b = western_to_day(region, Date{31, 12, year}, YearCount::january);
        if (!a.ok()) return refuse(v, a.status, "the year " + std::to_string(year));
        if (!b.ok()) return refuse(v, b.status, "the year " + std::to_string(year));
        return span(v, Precision::year, date, a.day, b.day);
    }
    const Day first = firstOfHistorical(region, year);
    const Day next = firstOfHistorical(region, year + 1);
    // A year the range does not reach on both sides would be cut short.
    if (first == first_day && western_to_date(region, first).value.historical_year == year)
        return refuse(v, Status::too_early, "the year " + std::to_string(year));
    if (first > last_day || next > last_day)
        return refuse(v, first > last_day ? Status::too_late : Status::too_late,
                      "the year " + std::to_string(year));
    if (first >= next)
        return refuse(v, Status::not_representable, "the year " + std::to_string(year));
    return span(v, Precision::year, date, first, next - 1);
}

// The first numbered day of a month in the region (a reform may have
// skipped the first days), as counted by count.
DayResult westernDayOf(int region, Date d, YearCount count, int step) {
    for (int i = 0; i < 31; ++i) {
        const DayResult r = western_to_day(region, d, count);
        if (r.status != Status::skipped_day) return r;
        d.day += step;
    }
    return {};
}

DateRange westernMonth(Variant v, int month, std::int32_t year, YearCount count) {
    const int region = v.number;
    const std::string what = "month " + std::to_string(month) + " of " + std::to_string(year);
    if (month < 1 || month > 12) return refuse(v, Status::not_representable, what);
    const DayResult a = westernDayOf(region, Date{1, month, year}, count, 1);
    if (!a.ok()) return refuse(v, a.status, what);
    // The last day: the one before the next month's first, read in the
    // count of the first day's own year.
    const WesternDateResult on = western_to_date(region, a.day);
    const std::int32_t y = on.value.date.year;
    const Date next = month == 12 ? Date{1, 1, y + 1} : Date{1, month + 1, y};
    const DayResult b = westernDayOf(region, next, YearCount::january, 1);
    if (!b.ok()) return refuse(v, b.status, what);
    const Day last = b.day - 1;
    const WesternDateResult end = western_to_date(region, last);
    const std::int32_t wanted = count == YearCount::january ? y : year;
    const std::int32_t got =
        count == YearCount::january ? end.value.date.year : end.value.historical_year;
    if (got != wanted || end.value.date.month != month) return records::refuseCut(v, month, year);
    return span(v, Precision::month, Date{0, month, year}, a.day, last);
}

}  // namespace

// Far beyond the years of every calendar's range, near enough to zero that
// the year after can be counted.
constexpr std::int32_t YearBound = 1000000;

DateRange year_range(Variant v, std::int32_t year, YearCount count) noexcept {
    try {
        if (year < -YearBound || year > YearBound)
            return refuse(v, year < 0 ? Status::too_early : Status::too_late,
                          "the year " + std::to_string(year));
        if (!is_valid(v) || v.calendar == Calendar::day_number)
            return refuse(v, Status::not_representable, "the year " + std::to_string(year));
        if (v.calendar == Calendar::western) return westernYear(v, year, count);
        const DayResult a = to_day(v, Date{1, 1, year});
        const int length = year_length(v, year);
        if (!a.ok() || length <= 0)
            return refuse(v, a.ok() ? Status::too_late : a.status,
                          "the year " + std::to_string(year));
        const Day last = a.day + (length - 1);
        if (last > last_day) return refuse(v, Status::too_late, "the year " + std::to_string(year));
        return span(v, Precision::year, Date{0, 0, year}, a.day, last);
    } catch (...) {
        return DateRange{};
    }
}

DateRange month_range(Variant v, int month, std::int32_t year, YearCount count) noexcept {
    try {
        if (year < -YearBound || year > YearBound)
            return refuse(v, year < 0 ? Status::too_early : Status::too_late,
                          "the year " + std::to_string(year));
        if (!is_valid(v) || v.calendar == Calendar::day_number)
            return refuse(v, Status::not_representable, "the month");
        if (v.calendar == Calendar::western) return westernMonth(v, month, year, count);
        const DayResult a = to_day(v, Date{1, month, year});
        if (!a.ok()) return records::refuseDate(v, a.status, Date{1, month, year});
        const int length = month_length_in_year(v, month, year);
        const Day last = a.day + (length - 1);
        if (length <= 0 || last > last_day)
            return refuse(v, Status::too_late, "the month " + std::to_string(month));
        return span(v, Precision::month, Date{0, month, year}, a.day, last);
    } catch (...) {
        return DateRange{};
    }
}

namespace records {

DateRange dualYear(Variant v, std::int32_t year) {
    const YearCount jan = YearCount::january;
    const bool western = v.calendar == Calendar::western;
    const DayResult a =
        western ? western_to_day(v.number, Date{1, 1, year}, jan) : to_day(v, Date{1, 1, year});
    const DayResult b =
        western ? western_to_day(v.number, Date{24, 3, year}, jan) : to_day(v, Date{24, 3, year});
    if (!a.ok()) return refuseDate(v, a.status, Date{1, 1, year});
    if (!b.ok()) return refuseDate(v, b.status, Date{24, 3, year});
    return span(v, Precision::year, Date{0, 0, year}, a.day, b.day);
}

DateRange dualMonth(Variant v, int month, std::int32_t laterYear) {
    DateRange r = month_range(v, month, laterYear, YearCount::january);
    if (!r.ok()) return r;
    const DayResult end = v.calendar == Calendar::western
                              ? western_to_day(v.number, Date{24, 3, laterYear}, YearCount::january)
                              : to_day(v, Date{24, 3, laterYear});
    if (!end.ok()) return refuseDate(v, end.status, Date{24, 3, laterYear});
    if (r.first > end.day)
        return refuseText("a double year names the days from 1 January to 24 March only: write " +
                          std::string(month_name(v, month)) + " " + std::to_string(laterYear) +
                          ".");
    if (r.last > end.day) r.last = r.start.last = r.end.last = end.day;
    return r;
}

}  // namespace records

}  // namespace v1
}  // namespace vesk
