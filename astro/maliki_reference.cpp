// The Maliki calendar in extended reals, as it was computed before the
// tables: years begin at an equinox; a year is leap when the next one begins
// 366 days after it.
#include "astro/maliki_reference.h"

#if VESK_EXTENDED_REAL

#include "astro/arithmetic.h"
#include "astro/date_checks.h"
#include "astro/modern_equinox.h"
#include "astro/real.h"

namespace vesk {
inline namespace v1 {

namespace {

constexpr Day MalikiEpoch = 2115235;                       // variants 1, 3 and 4
constexpr long double Year1 = 365.24235002572016462L;      // 365;14,32,27,36,20
constexpr long double Year2 = 365.24088495225694445L;      // 365;14,27,11,8,58,52,30
constexpr long double Equinox83 = 2130575.2392232258185L;  // variant 2, year 83
constexpr long double Year3 = 365.24253487654320988L;      // 365;14,33,7,32

// Far outside the day range the equinox search stops converging (beyond about
// 75000 years from the epoch); such years cannot reach a day from 0 anyway.
constexpr std::int32_t FarPastYear = -50000;
constexpr std::int32_t FarFutureYear = 50000;

static_assert(detail::calendar_rows[static_cast<int>(Calendar::maliki)].first_year >= FarPastYear &&
                  detail::calendar_rows[static_cast<int>(Calendar::maliki)].last_year <=
                      FarFutureYear,
              "the equinox search converges in every year a Maliki date may have");

// Variants outside 1 to 4 read as variant 1, as in the tabled conversions.
int referenceVariant(int variant) {
    return variant >= 2 && variant <= 4 ? variant : 1;
}

// Variants 1 to 3 by the year offset y0 from their anchor year (1, 83, 1).
long double meanEquinoxByOffset(int variant, std::int32_t y0) {
    switch (variant) {
        case 2:
            return static_cast<long double>(y0) * Year2 + Equinox83;
        case 3:
            return static_cast<long double>(MalikiEpoch) + static_cast<long double>(y0) * Year3;
        default:
            return (static_cast<long double>(MalikiEpoch) + 0.71L) +
                   static_cast<long double>(y0) * Year1;
    }
}

std::int32_t anchorYear(int variant) {
    return variant == 2 ? 83 : 1;
}

// First estimate of the year offset of a day, never more than one too high.
std::int32_t meanYearOffsetOf(int variant, Day jd) {
    switch (variant) {
        case 2:
            return floorToLong(
                ((static_cast<long double>(jd) - 2130574.5L) - 0.73922322581857996115L) / Year2);
        case 3:
            return floorToLong(static_cast<long double>(jd - MalikiEpoch) / Year3);
        default:
            return floorToLong(
                (static_cast<long double>(jd) - (static_cast<long double>(MalikiEpoch) + 0.71L)) /
                Year1);
    }
}

}  // namespace

long double malikiMeanEquinox(int variant, std::int32_t year) {
    return meanEquinoxByOffset(variant, year - anchorYear(variant));
}

Day computeMalikiYearBase(int variant, std::int32_t year) {
    if (variant == 4) return computeModernYearBase(year);
    return floorToLong(malikiMeanEquinox(variant, year));
}

bool referenceMalikiLeapYear(int variant, std::int32_t year) {
    if (year < FarPastYear || year > FarFutureYear) return false;
    const int v = referenceVariant(variant);
    return computeMalikiYearBase(v, year + 1) - computeMalikiYearBase(v, year) == 366;
}

DayResult referenceMalikiToDay(int variant, Date date) {
    const Status shape = astro::dateShapeStatus(Calendar::maliki, date);
    if (shape != Status::valid) return astro::refused(shape);
    const int v = referenceVariant(variant);
    const std::int32_t d = date.day, m = date.month, y = date.year;
    Day base;
    bool leap;
    if (v == 4) {
        Day next;
        computeModernYearBasePair(y, base, next);
        leap = next - base == 366;
    } else {
        base = computeMalikiYearBase(v, y);
        leap = computeMalikiYearBase(v, y + 1) - base == 366;
    }
    const Status fit =
        astro::dayFitStatus(m == 13 && d == 6 && !leap, d, m == 13 ? (leap ? 6 : 5) : 30);
    if (fit != Status::valid) return astro::refused(fit);
    return astro::dayInRange(std::int64_t{base} + 30 * (m - 1) + d);
}

DateResult referenceMalikiToDate(int variant, Day jd) {
    DateResult r;
    if (!astro::inDayRange(jd)) return r;
    const int v = referenceVariant(variant);
    std::int32_t year;
    Day base;
    bool leap;
    if (v == 4) {
        year = floorToLong((static_cast<long double>(jd - MalikiEpoch) + 0.72659L) / 365.2422L) + 1;
        Day next;
        computeModernYearBasePair(year, base, next);
        if (jd <= base) {
            next = base;
            year = year - 1;
            base = computeModernYearBase(year);
        }
        // From day 6739931 on the estimate can fall a year short; without this
        // step the first days of a year would come out as days 6 to 16 of month 13.
        while (jd > next) {
            year = year + 1;
            base = next;
            next = computeModernYearBase(year + 1);
        }
        leap = next - base == 366;
    } else {
        std::int32_t y0 = meanYearOffsetOf(v, jd);
        base = floorToLong(meanEquinoxByOffset(v, y0));
        if (jd <= base) {
            y0 = y0 - 1;
            base = floorToLong(meanEquinoxByOffset(v, y0));
        }
        year = y0 + anchorYear(v);
        leap = referenceMalikiLeapYear(v, year);
    }
    const std::int32_t dayOfYear = jd - base;  // [1, 366]
    r.status = Status::valid;
    r.date = Date{(dayOfYear - 1) % 30 + 1, (dayOfYear - 1) / 30 + 1, year};
    r.facts.leap = leap;
    return r;
}

}  // namespace v1
}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
