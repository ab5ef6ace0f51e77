// The Hebrew calendar: molad of Tishri, four postponements, six year lengths.
#include <cstdint>

#include "engine/engine.h"
#include "engine/engine_internal.h"
#include "engine/hebrew_year.h"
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

constexpr hebrew::YearShape makeShape(int yearLength) {
    hebrew::YearShape shape{};
    for (int p = 1; p <= 13; ++p)
        shape.through[p] =
            std::int16_t(shape.through[p - 1] + monthDays(p, yearLength, yearLength > 355));
    return shape;
}

constexpr hebrew::MonthDayTable makeMonthDays(const hebrew::YearShape (&shapes)[6]) {
    hebrew::MonthDayTable t{};
    for (int shape = 0; shape < 6; ++shape) {
        int p = 1;
        for (int n = 1; n <= 385; ++n) {
            // Ve-Adar of a common year adds no days, so it is never the first
            // position whose days reach n.
            while (p < 13 && shapes[shape].through[p] < n)
                ++p;
            t.of[shape][n] =
                static_cast<std::uint16_t>((n - shapes[shape].through[p - 1]) * 16 + p);
        }
    }
    return t;
}

// The new years of every year the day range reaches, computed by the rule
// above at compile time: a look-up in place of two molad computations.
constexpr hebrew::NewYearTable makeNewYearTable() {
    hebrew::NewYearTable t{};
    for (std::int32_t y = 1; y <= hebrew::TabledLastYear + 1; ++y)
        t.day[y] = static_cast<std::int32_t>(hebrewNewYearWide(y));
    return t;
}

constexpr hebrew::NewYearByteTable makeNewYearBytes(const hebrew::NewYearTable& years) {
    hebrew::NewYearByteTable t{};
    for (std::int32_t y = 1; y <= hebrew::TabledLastYear + 1; ++y)
        t.of[y] = static_cast<std::uint8_t>(years.day[y] - hebrew::newYearBase(y));
    return t;
}

}  // namespace

namespace hebrew {

constexpr YearShape Shapes[6] = {makeShape(353), makeShape(354), makeShape(355),
                                 makeShape(383), makeShape(384), makeShape(385)};
constexpr MonthDayTable MonthDays = makeMonthDays(Shapes);
constexpr NewYearTable NewYears = makeNewYearTable();
constexpr NewYearByteTable NewYearBytes = makeNewYearBytes(NewYears);

namespace {

// yearGuess gives the year or the one before on every day of the range:
// from the first day after each new year and from the last day of each
// year, as it grows with the day.
constexpr bool yearGuessHolds() {
    for (std::int32_t y = 1; NewYears.day[y] < last_day; ++y) {
        const std::int32_t first = NewYears.day[y] + 1 - Epoch;
        const std::int32_t last =
            (NewYears.day[y + 1] < last_day ? NewYears.day[y + 1] : last_day) - Epoch;
        if (yearGuess(first) < y - 1 || yearGuess(last) > y) return false;
    }
    return true;
}
static_assert(yearGuessHolds());

// Every new year fits its byte.
constexpr bool newYearBytesHold() {
    for (std::int32_t y = 1; y <= TabledLastYear + 1; ++y)
        if (newYearBase(y) + NewYearBytes.of[y] != NewYears.day[y]) return false;
    return true;
}
static_assert(newYearBytesHold());

}  // namespace
}  // namespace hebrew

namespace {

using hebrew::MonthDays;
using hebrew::NewYears;
using hebrew::shapeIndex;
using hebrew::Shapes;
using hebrew::TabledLastYear;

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
