// Maliki dates from the tabled year bases; a year is leap when the next one
// begins 366 days after it.
#include "astro/maliki.h"

#include "astro/maliki_table.h"
#include "engine/engine_internal.h"

namespace vesk {

namespace {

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
std::int32_t yearIndexOf(const MalikiYearTable& t, int variant, JulianDay jd, JulianDay& base) {
    // Within a year or two of the answer.
    const std::int64_t years = (std::int64_t{jd} - t.yearOneBase) * YearsPerDay[variant - 1];
    auto i = static_cast<std::int32_t>((years >> 40) + (1 - MalikiTableFirstYear));
    base = t.base(i);
    while (jd <= base)
        base = t.base(--i);
    for (JulianDay next = base + 365 + t.isLeap(i); jd > next; next = base + 365 + t.isLeap(i)) {
        base = next;
        ++i;
    }
    return i;
}

bool hasLeapBit(std::int32_t year) {
    return year >= MalikiTableFirstYear && year <= MalikiTableLastYear;
}

}  // namespace

JulianDay malikiYearBase(int variant, std::int32_t year) {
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
        floorDiv((std::int64_t{year} - edge) * MeanYear[tableVariant(variant) - 1], 10000);
    return saturateDay(tableOf(variant).base(edge - MalikiTableFirstYear) + days);
#endif
}

JulianDay modernYearBase(std::int32_t year) {
    return malikiYearBase(4, year);
}

bool isMalikiLeapYear(const SessionState& s, std::int32_t year) {
    const int v = currentVariant(s, Maliki);
    if (v == 4) return false;  // the Modern variant reports through malikiLeapFlag
    if (!hasLeapBit(year)) return false;
    return tableOf(v).isLeap(year - MalikiTableFirstYear);
}

void malikiDateToDay(SessionState& s, JulianDay& result, std::int32_t d, std::int32_t m,
                     std::int32_t y) {
    if (m < 1 || m > 13) {
        s.status = NotRepresentable;
        return;
    }
    if (!hasLeapBit(y)) {
        s.status = y < 0 ? TooEarly : TooLate;
        return;
    }
    const MalikiYearTable& t = tableOf(currentVariant(s, Maliki));
    const std::int32_t i = y - MalikiTableFirstYear;
    const bool leap = t.isLeap(i);
    s.status = dayFitStatus(m == 13 && d == 6 && !leap, d, m == 13 ? (leap ? 6 : 5) : 30);
    if (s.status != Valid) return;
    result = saturateDay(std::int64_t{t.base(i)} + 30 * (m - 1) + d);
}

void dayToMalikiDate(SessionState& s, JulianDay jd, std::int32_t& d, std::int32_t& m,
                     std::int32_t& y) {
    if (!inDayRange(jd)) {
        s.status = NotRepresentable;
        return;
    }
    s.status = Valid;
    const int v = currentVariant(s, Maliki);
    const MalikiYearTable& t = tableOf(v);
    JulianDay base = 0;
    const std::int32_t i = yearIndexOf(t, v, jd, base);
    if (v == 4) s.malikiLeapFlag = t.isLeap(i);
    const std::int32_t dayOfYear = jd - base;  // [1, 366]
    m = (dayOfYear - 1) / 30 + 1;
    d = (dayOfYear - 1) % 30 + 1;
    y = MalikiTableFirstYear + i;
}

}  // namespace vesk
