// Maliki dates from the tabled year bases; a year is leap when the next one
// begins 366 days after it.
#include "astro/maliki.h"

#include "astro/arithmetic.h"
#include "astro/date_checks.h"
#include "astro/maliki_table.h"

namespace vesk {
inline namespace v1 {

namespace {

static_assert(detail::calendar_rows[static_cast<int>(Calendar::maliki)].first_year >=
                      MalikiTableFirstYear &&
                  detail::calendar_rows[static_cast<int>(Calendar::maliki)].last_year <=
                      MalikiTableLastYear,
              "every year a Maliki date may have is tabled");

// Variants outside 1 to 4 read as variant 1, as the year base formulas did.
int tableVariant(int variant) {
    return variant >= 2 && variant <= 4 ? variant : 1;
}

const MalikiYearTable& tableOf(int variant) {
    return MalikiYearTables[tableVariant(variant) - 1];
}

// 2^40 over each variant's mean year: a day count times this, shifted down
// by 40 bits, is a first guess of the years it spans.
constexpr std::int64_t YearsPerDay[4] = {
    (std::int64_t{1} << 40) * 10000 / 3652424, (std::int64_t{1} << 40) * 10000 / 3652409,
    (std::int64_t{1} << 40) * 10000 / 3652425, (std::int64_t{1} << 40) * 10000 / 3652422};

// The table index of the year that holds day jd (0..9999999), the last year
// whose base lies before it, and that base.
std::int32_t yearIndexOf(const MalikiYearTable& t, int variant, Day jd, Day& base) {
    // Within a year or two of the answer.
    const std::int64_t years = (std::int64_t{jd} - t.yearOneBase) * YearsPerDay[variant - 1];
    auto i = static_cast<std::int32_t>((years >> 40) + (1 - MalikiTableFirstYear));
    base = t.base(i);
    while (jd <= base)
        base = t.base(--i);
    for (Day next = base + 365 + t.isLeap(i); jd > next; next = base + 365 + t.isLeap(i)) {
        base = next;
        ++i;
    }
    return i;
}

bool hasLeapBit(std::int32_t year) {
    return year >= MalikiTableFirstYear && year <= MalikiTableLastYear;
}

}  // namespace

Day malikiYearBase(int variant, std::int32_t year) {
    constexpr std::int32_t LastBase = MalikiTableLastYear + 1;
    if (year >= MalikiTableFirstYear && year <= LastBase)
        return tableOf(variant).base(year - MalikiTableFirstYear);
#if VESK_EXTENDED_REAL
    return computeMalikiYearBase(tableVariant(variant), year);
#else
    const bool before = year < MalikiTableFirstYear;
    const std::int32_t edge = before ? MalikiTableFirstYear : LastBase;
    constexpr std::int64_t MeanYear[4] = {3652424, 3652409, 3652425, 3652422};  // 1e-4 days
    const std::int64_t days =
        astro::floorDiv((std::int64_t{year} - edge) * MeanYear[tableVariant(variant) - 1], 10000);
    return astro::saturateDay(tableOf(variant).base(edge - MalikiTableFirstYear) + days);
#endif
}

Day modernYearBase(std::int32_t year) {
    return malikiYearBase(4, year);
}

bool malikiLeapYear(int variant, std::int32_t year) {
    return hasLeapBit(year) && tableOf(variant).isLeap(year - MalikiTableFirstYear);
}

DayResult malikiToDay(int variant, Date date) {
    const Status shape = astro::dateShapeStatus(Calendar::maliki, date);
    if (shape != Status::valid) return astro::refused(shape);
    const MalikiYearTable& t = tableOf(variant);
    const std::int32_t i = date.year - MalikiTableFirstYear;
    const bool leap = t.isLeap(i);
    const std::int32_t d = date.day, m = date.month;
    const Status fit =
        astro::dayFitStatus(m == 13 && d == 6 && !leap, d, m == 13 ? (leap ? 6 : 5) : 30);
    if (fit != Status::valid) return astro::refused(fit);
    return astro::dayInRange(std::int64_t{t.base(i)} + 30 * (m - 1) + d);
}

DateResult malikiToDate(int variant, Day day) {
    DateResult r;
    if (!astro::inDayRange(day)) return r;
    const int v = tableVariant(variant);
    const MalikiYearTable& t = tableOf(v);
    Day base = 0;
    const std::int32_t i = yearIndexOf(t, v, day, base);
    const std::int32_t dayOfYear = day - base;  // [1, 366]
    r.status = Status::valid;
    r.date = Date{(dayOfYear - 1) % 30 + 1, (dayOfYear - 1) / 30 + 1, MalikiTableFirstYear + i};
    r.facts.leap = t.isLeap(i);
    return r;
}

}  // namespace v1
}  // namespace vesk
