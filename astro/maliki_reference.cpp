// The Maliki calendar in extended reals, as it was computed before the
// tables: years begin at an equinox; a year is leap when the next one begins
// 366 days after it.
#include "astro/maliki_reference.h"

#if VESK_EXTENDED_REAL

#include "astro/modern_equinox.h"
#include "astro/real.h"
#include "engine/engine_internal.h"

namespace vesk {

namespace {

constexpr JulianDay MalikiEpoch = 2115235;                 // variants 1, 3 and 4
constexpr long double Year1 = 365.24235002572016462L;      // 365;14,32,27,36,20
constexpr long double Year2 = 365.24088495225694445L;      // 365;14,27,11,8,58,52,30
constexpr long double Equinox83 = 2130575.2392232258185L;  // variant 2, year 83
constexpr long double Year3 = 365.24253487654320988L;      // 365;14,33,7,32

// Far outside the day range the equinox search stops converging (beyond about
// 75000 years from the epoch); such years cannot reach a day from 0 anyway.
constexpr std::int32_t FarPastYear = -50000;
constexpr std::int32_t FarFutureYear = 50000;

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
std::int32_t meanYearOffsetOf(int variant, JulianDay jd) {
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

JulianDay computeMalikiYearBase(int variant, std::int32_t year) {
    if (variant == 4) return computeModernYearBase(year);
    return floorToLong(malikiMeanEquinox(variant, year));
}

bool referenceIsMalikiLeapYear(const SessionState& s, std::int32_t year) {
    const int v = currentVariant(s, Maliki);
    if (v == 4) return false;  // the Modern variant reports through malikiLeapFlag
    if (year < FarPastYear || year > FarFutureYear) return false;
    return computeMalikiYearBase(v, year + 1) - computeMalikiYearBase(v, year) == 366;
}

void referenceMalikiDateToDay(SessionState& s, JulianDay& result, std::int32_t d, std::int32_t m,
                              std::int32_t y) {
    if (m < 1 || m > 13) {
        s.status = NotRepresentable;
        return;
    }
    if (y < FarPastYear || y > FarFutureYear) {
        s.status = y < 0 ? TooEarly : TooLate;
        return;
    }
    const int v = currentVariant(s, Maliki);
    JulianDay base;
    bool leap;
    if (v == 4) {
        JulianDay next;
        computeModernYearBasePair(y, base, next);
        leap = next - base == 366;
    } else {
        base = computeMalikiYearBase(v, y);
        leap = computeMalikiYearBase(v, y + 1) - base == 366;
    }
    s.status = dayFitStatus(m == 13 && d == 6 && !leap, d, m == 13 ? (leap ? 6 : 5) : 30);
    if (s.status != Valid) return;
    result = base + 30 * (m - 1) + d;
}

void referenceDayToMalikiDate(SessionState& s, JulianDay jd, std::int32_t& d, std::int32_t& m,
                              std::int32_t& y) {
    if (!inDayRange(jd)) {
        s.status = NotRepresentable;
        return;
    }
    s.status = Valid;
    const int v = currentVariant(s, Maliki);
    std::int32_t year;
    JulianDay base;
    if (v == 4) {
        year = floorToLong((static_cast<long double>(jd - MalikiEpoch) + 0.72659L) / 365.2422L) + 1;
        JulianDay next;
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
        s.malikiLeapFlag = next - base == 366;
    } else {
        std::int32_t y0 = meanYearOffsetOf(v, jd);
        base = floorToLong(meanEquinoxByOffset(v, y0));
        if (jd <= base) {
            y0 = y0 - 1;
            base = floorToLong(meanEquinoxByOffset(v, y0));
        }
        year = y0 + anchorYear(v);
    }
    const std::int32_t dayOfYear = jd - base;  // [1, 366]
    m = (dayOfYear - 1) / 30 + 1;
    d = (dayOfYear - 1) % 30 + 1;
    y = year;
}

}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
