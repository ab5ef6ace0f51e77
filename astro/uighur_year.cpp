#include "astro/uighur_year.h"

#if VESK_EXTENDED_REAL

#include <cmath>
#include <cstdint>

#include "astro/real.h"

namespace vesk {
inline namespace v1 {

namespace {

// The nearest integer to 2p/9 for p >= 0: floor((4p + 9) / 18).
std::int32_t nearestNinthHalves(std::int32_t p) {
    return (4 * p + 9) / 18;
}

struct AnomalyModel {
    std::int32_t referenceYear;
    long double anomalyAtReference;  // days
    long double anomalisticMonth;    // days
    long double perSynodicMonth;     // ninths of a day
    long double wrap;                // anomalistic month in ninths
};

constexpr AnomalyModel TusiModel{5977, 78.3948L, 27.5556L, 17.7754L, 248.0L};
constexpr AnomalyModel KashiModel{6125, 17.3469L, 27.5546L, 17.784L, 247.9914L};

// Between 55 and 111 whatever the sign of the year offset.
long double anomalyAtTerm(const UighurYear& u, const AnomalyModel& model) {
    long double base = (static_cast<long double>(u.absoluteYear - model.referenceYear) * 7.0338L) +
                       model.anomalyAtReference;
    return (fracPart(base / model.anomalisticMonth) + 3.0L) * model.anomalisticMonth;
}

long double reduceAnomaly(long double b, long double month) {
    while (b >= month)
        b = b - month;
    return b;
}

void anomaliesFromFirstMonth(UighurYear& u, const AnomalyModel& model, int last) {
    u.anomalyBase = anomalyAtTerm(u, model);
    u.anomalyDays[1] =
        reduceAnomaly((u.anomalyBase + u.meanNewMoon[1]) - u.principalTerm, model.anomalisticMonth);
    u.anomalyNinths[1] = u.anomalyDays[1] * 9.0L;
    for (int k = 2; k <= last; ++k) {
        long double c =
            (static_cast<long double>(k - 1) * model.perSynodicMonth) + u.anomalyNinths[1];
        if (c >= model.wrap) c = c - model.wrap;
        u.anomalyNinths[k] = c;
    }
}

}  // namespace

long double principalTermOf(std::int32_t absoluteYear) {
    return (static_cast<long double>(absoluteYear) * UighurYearLength) + PrincipalTermEpoch;
}

long double firstMeanNewMoon(long double principalTerm) {
    // Cut downward, so that the years before lunation 0 keep the same rule.
    const long double k = floorReal(((principalTerm + 0.2203L) - NewMoonEpoch) / SynodicMonth);
    return (k * SynodicMonth) + NewMoonEpoch;
}

std::int32_t solarEquation(long double s) {
    const std::int32_t n = truncToInt32(s);
    if (n <= 0 || n >= 364) return 0;
    // p / 4.5 = 2p / 9 lies at least 1/18 from a half, so rounding the real
    // quotient first cannot move the nearest integer: it is computed exactly.
    const std::int32_t p = n > 182 ? (182 - n) * (364 - n) : (182 - n) * n;
    return p >= 0 ? nearestNinthHalves(p) : -nearestNinthHalves(-p);
}

std::int32_t lunarEquation(long double c) {
    const std::int32_t a = truncToInt32(c);
    if (a <= 0 || a >= 248) return 0;
    if (a <= 124) return (124 - a) * a;
    return (124 - a) * (248 - a);
}

void computeAnomalies(UighurYear& u, int variant, int i) {
    if (variant == 2) {
        // al-Kashi measures all fourteen months from this year's term.
        if (i == 1) anomaliesFromFirstMonth(u, KashiModel, 14);
        return;
    }
    if (i == 1) {
        anomaliesFromFirstMonth(u, TusiModel, 13);
        return;
    }
    // The new moons that can begin the next year are measured from the next
    // year's term, as that year's own table measures them.
    u.anomalyBase = anomalyAtTerm(u, TusiModel);
    u.anomalyDays[i] = reduceAnomaly(
        ((u.anomalyBase + 7.0338L) + u.meanNewMoon[i]) - u.nextPrincipalTerm, 27.5556L);
    u.anomalyNinths[i] = u.anomalyDays[i] * 9.0L;
}

void computeNewMoon(UighurYear& u, int i) {
    long double s = (60.874L + u.meanNewMoon[i]) - u.principalTerm;  // days from the solstice
    if (s > UighurYearLength) s = s - UighurYearLength;
    const std::int32_t equations = solarEquation(s) + lunarEquation(u.anomalyNinths[i]);
    u.trueNewMoon[i] = (static_cast<long double>(equations) / 10000.0L) + u.meanNewMoon[i];
}

void setUpUighurYear(UighurYear& u, int variant) {
    u.monthsInYear = 0;
    computeAnomalies(u, variant, 1);
    computeNewMoon(u, 1);
    const long double w = u.principalTerm;
    if (u.trueNewMoon[1] > w) {
        u.meanNewMoon[1] = u.meanNewMoon[1] - SynodicMonth;
        computeAnomalies(u, variant, 1);
        computeNewMoon(u, 1);
        u.monthsInYear = 13;
    } else if (u.meanNewMoon[1] >= w - 18.4339L) {
        u.monthsInYear = 12;
    } else if (u.meanNewMoon[1] > w - 19.2018L) {
        u.monthsInYear = 0;  // the fourteenth true new moon decides
    } else {
        u.monthsInYear = 13;
    }
    for (int i = 2; i <= 14; ++i)
        u.meanNewMoon[i] = u.meanNewMoon[i - 1] + SynodicMonth;
    u.nextPrincipalTerm = w + UighurYearLength;
    if (u.monthsInYear != 12) {
        computeAnomalies(u, variant, 14);
        computeNewMoon(u, 14);
    }
    if (u.monthsInYear == 0) u.monthsInYear = u.trueNewMoon[14] > u.nextPrincipalTerm ? 12 : 13;
    if (u.monthsInYear == 12) {
        computeAnomalies(u, variant, 13);
        computeNewMoon(u, 13);
    }
}

Day monthStartDay(long double t) {
    // Cut downward: n - 0.25 <= t < n + 0.75.
    const long double shifted = t + 0.25L;
    const Day n = truncToInt32(shifted);
    return static_cast<long double>(n) > shifted && n > INT32_MIN ? n - 1 : n;
}

}  // namespace v1
}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
