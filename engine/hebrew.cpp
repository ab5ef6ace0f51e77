// The Hebrew calendar: molad of Tishri, four postponements, six year lengths.
#include <cstdint>

#include "engine/engine.h"
#include "engine/engine_internal.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {

namespace {

// Years that follow a leap year of the cycle.
constexpr std::uint32_t AfterLeapCyclePositions = HebrewLeapPositions << 1;

constexpr std::int64_t PartsPerHour = 1080;
constexpr std::int64_t PartsPerDay = 24 * PartsPerHour;
constexpr std::int64_t PartsPerMonth = 29 * PartsPerDay + 12 * PartsPerHour + 793;
constexpr std::int64_t FirstMolad = 2 * PartsPerDay + 5 * PartsPerHour + 204;  // day 2, 5h 204p

// The day before 1 Tishri of year y, for any year (proleptic before year 1,
// where the floor arithmetic keeps the rules' shape). The molad is counted in
// parts from the start of the scale's day 0 (6 pm); for |y| < 2^31 it stays
// below 2.1e16 in magnitude.
constexpr std::int64_t hebrewNewYearWide(std::int64_t y) {
    std::int64_t days, time, w;
    std::uint32_t cycleYear;
    if (y >= 1) {
        // Everything is positive: plain unsigned division by constants.
        const auto uy = static_cast<std::uint64_t>(y);
        // Months before year y: 235 per 19 years plus the leap months of the
        // cycle's earlier years.
        const std::uint64_t months = (MonthsPerHebrewCycle * uy - 234) / 19;
        const std::uint64_t molad = FirstMolad + months * PartsPerMonth;
        days = static_cast<std::int64_t>(molad / PartsPerDay);
        time = static_cast<std::int64_t>(molad % PartsPerDay);   // [0, 25919]: hours * 1080 + parts
        w = static_cast<std::int64_t>(molad / PartsPerDay % 7);  // molad weekday, 0 = Saturday
        cycleYear = static_cast<std::uint32_t>(uy % 19);
    } else {
        const std::int64_t months = floorDiv(MonthsPerHebrewCycle * y - 234, 19);
        const std::int64_t molad = FirstMolad + months * PartsPerMonth;
        days = floorDiv(molad, PartsPerDay);
        time = molad - days * PartsPerDay;
        w = floorMod(days, 7);
        cycleYear = static_cast<std::uint32_t>(floorMod(y, 19));
    }
    const bool leap = (HebrewLeapPositions >> cycleYear) & 1u;
    const bool afterLeap = (AfterLeapCyclePositions >> cycleYear) & 1u;
    std::int64_t newWeekday = w;
    if (!leap && w == 3 && time >= 9 * PartsPerHour + 204) {
        newWeekday = 5;  // Tuesday at or after 9h 204p in a common year
    } else if (afterLeap && w == 2 && time >= 15 * PartsPerHour + 589) {
        newWeekday = 3;  // Monday at or after 15h 589p after a leap year
    } else {
        if (time >= 18 * PartsPerHour) ++newWeekday;  // molad at or after noon
        if (newWeekday == 1 || newWeekday == 4 || newWeekday == 6) ++newWeekday;  // Sun, Wed, Fri
    }
    return HebrewEpoch - 2 + days - w + newWeekday;
}

// Days of a month position in a year of yearLength days; 0 outside 1..13 and
// for Ve-Adar in a common year.
constexpr std::int16_t monthDays(std::int32_t month, std::int32_t yearLength, bool leap) {
    switch (month) {
        case 1:
        case 5:
        case 8:
        case 10:
        case 12:
            return 30;
        case 2:
            return (yearLength == 355 || yearLength == 385) ? 30 : 29;
        case 3:
            return (yearLength == 353 || yearLength == 383) ? 29 : 30;
        case 6:
            return leap ? 30 : 29;
        case 7:
            return leap ? 29 : 0;
        case 4:
        case 9:
        case 11:
        case 13:
            return 29;
        default:
            return 0;
    }
}

// Days through each position (index 0 = 0) for the six year lengths, in the
// order 353, 354, 355, 383, 384, 385.
struct HebrewYearShape {
    std::int16_t through[14];
};

constexpr HebrewYearShape makeShape(int yearLength) {
    HebrewYearShape shape{};
    for (int p = 1; p <= 13; ++p)
        shape.through[p] =
            std::int16_t(shape.through[p - 1] + monthDays(p, yearLength, yearLength > 355));
    return shape;
}

constexpr HebrewYearShape Shapes[6] = {makeShape(353), makeShape(354), makeShape(355),
                                       makeShape(383), makeShape(384), makeShape(385)};

// The shape of a year of 353..355 or 383..385 days.
constexpr int shapeIndex(std::int32_t yearLength) {
    return yearLength > 355 ? yearLength - 380 : yearLength - 353;
}

// The month position and day of the month of each day of the year
// (1..385) in each shape, day * 16 + position: one look-up in place of a
// search.
struct MonthDayTable {
    std::uint16_t of[6][386];
};

constexpr MonthDayTable makeMonthDays() {
    MonthDayTable t{};
    for (int shape = 0; shape < 6; ++shape) {
        int p = 1;
        for (int n = 1; n <= 385; ++n) {
            // Ve-Adar of a common year adds no days, so it is never the first
            // position whose days reach n.
            while (p < 13 && Shapes[shape].through[p] < n)
                ++p;
            t.of[shape][n] =
                static_cast<std::uint16_t>((n - Shapes[shape].through[p - 1]) * 16 + p);
        }
    }
    return t;
}

constexpr MonthDayTable MonthDays = makeMonthDays();

// The new years of every year the day range reaches, computed by the rule
// above at compile time: a look-up in place of two molad computations.
constexpr std::int32_t TabledLastYear = 26430;  // day 9999999 lies in year 26427

struct NewYearTable {
    std::int32_t day[TabledLastYear + 2];  // [y]: hebrewNewYearWide(y); [0]: 0
};

constexpr NewYearTable makeNewYearTable() {
    NewYearTable t{};
    for (std::int32_t y = 1; y <= TabledLastYear + 1; ++y)
        t.day[y] = static_cast<std::int32_t>(hebrewNewYearWide(y));
    return t;
}

constexpr NewYearTable NewYears = makeNewYearTable();

// The days before 1 Tishri of y and of y + 1 by the rule, for the years past
// the table: kept out of line, so that the table's callers do not pay for
// its registers.
struct YearBounds {
    std::int64_t start, next;
};

[[gnu::cold, gnu::noinline]] YearBounds wideBounds(std::int32_t y) {
    return {hebrewNewYearWide(y), hebrewNewYearWide(std::int64_t{y} + 1)};
}

}  // namespace

// The day before 1 Tishri of year (year >= 1; earlier years give the
// proleptic extension). Exact up to year 5879000, beyond which the day no
// longer fits 32 bits and saturates.
Day hebrewNewYear(std::int32_t year) {
    return saturateDay(hebrewNewYearWide(year));
}

std::int16_t hebrewMonthLength(std::int16_t month, std::int16_t yearLength, bool leap) {
    return monthDays(month, yearLength, leap);
}

// Checks in order: the shape (not_representable), year below 1 (too_early),
// Ve-Adar of a common year, short Marheshwan, short Kislew, day beyond
// month, the range. Any 32-bit values: past the table the wide new-year
// count keeps y + 1 and the year length exact.
DayResult detail::hebrew_day_of(std::int32_t d, std::int32_t m, std::int32_t y) noexcept {
    if (d < 1 || static_cast<std::uint32_t>(m) - 1u >= 13u) return DayResult{};
    std::int64_t start = 0;
    std::int32_t yearLength = 0;
    if (static_cast<std::uint32_t>(y) - 1u < static_cast<std::uint32_t>(TabledLastYear)) {
        start = NewYears.day[y];
        yearLength = NewYears.day[y + 1] - NewYears.day[y];
    } else {
        if (y <= 0) return DayResult{Status::too_early, 0};
        const YearBounds bounds = wideBounds(y);
        start = bounds.start;
        yearLength = static_cast<std::int32_t>(bounds.next - bounds.start);
    }
    // A leap year is one of 383..385 days.
    if (m == 7 && yearLength < 383) return DayResult{Status::month_absent, 0};
    const std::int16_t* through = Shapes[shapeIndex(yearLength)].through;
    if (d > through[m] - through[m - 1]) {
        // A month of 29 days: Marheshwan and Kislew have their own words.
        if (d == 30 && m == 2) return DayResult{Status::heshvan_short, 0};
        if (d == 30 && m == 3) return DayResult{Status::kislev_short, 0};
        return DayResult{Status::day_beyond_month, 0};
    }
    const std::int64_t day = start + through[m - 1] + d;
    if (day > last_day) return DayResult{Status::too_late, 0};
    return DayResult{Status::valid, static_cast<Day>(day)};
}

DayResult hebrew_to_day(Date date) noexcept {
    return detail::hebrew_day_of(date.day, date.month, date.year);
}

// Days 347998..9999999; others give not_representable.
detail::PackedDate detail::hebrew_to_date_packed(Day day) noexcept {
    if (day <= HebrewEpoch || day > last_day)
        return PackedDate{0, static_cast<std::uint16_t>(Status::not_representable)};
    // Whole mean years (365.2468 days) since the epoch, plus one: within a
    // year of the truth, as the new years stray from the mean by far less
    // than a year. The three new years around it settle it in one step.
    const auto guess = static_cast<std::int32_t>(
                           (static_cast<std::uint64_t>(day - HebrewEpoch) * 3010324966u) >> 40) +
                       1;  // [1, 26428]
    const std::int32_t year =
        guess - 1 + (NewYears.day[guess] < day) + (NewYears.day[guess + 1] < day);
    const std::int32_t start = NewYears.day[year];
    const std::int32_t yearLength = NewYears.day[year + 1] - start;  // 353..355, 383..385
    const std::uint64_t of = MonthDays.of[shapeIndex(yearLength)][day - start];
    return PackedDate{static_cast<std::uint32_t>(year) | (of >> 4) << 32 | (of & 15u) << 40,
                      static_cast<std::uint16_t>(Status::valid) |
                          std::uint64_t{yearLength > 355} << 16 |
                          static_cast<std::uint64_t>(yearLength) << 32};
}

}  // namespace v1
}  // namespace vesk
