// The working table of one Uighur year and the tabular astronomy that fills
// it: principal term, mean and true new moons, anomalies and equations.
#pragma once

#include <cstdint>

#include "astro/extended_real.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {

constexpr long double UighurYearLength = 365.2436L;
constexpr long double SynodicMonth = 29.5306L;
constexpr long double PrincipalTermEpoch = -283.01271666666661986L;  // W of absolute year 0
constexpr long double NewMoonEpoch = -20.312716666666574383L;        // mean new moon 0
constexpr long double HalfTerm = 15.218483333333333334L;             // year length / 24

// Absolute year = calendar year + 5976.
constexpr std::int32_t UighurYearOffset = 5976;

// Indices run from 1; slot 0 is unused.
struct UighurYear {
    std::int32_t absoluteYear = 0;       // Y
    long double principalTerm = 0;       // W
    long double nextPrincipalTerm = 0;   // V = W + year length
    long double anomalyBase = 0;         // lunar anomaly at W, days
    long double meanNewMoon[15] = {};    // A[i]
    long double anomalyDays[15] = {};    // B[i]
    long double anomalyNinths[15] = {};  // C[i]
    long double trueNewMoon[15] = {};    // T[i]
    Day monthStart[15] = {};             // D[i]; D[n + 1] begins the next year
    std::int16_t monthsInYear = 0;       // n: 12 or 13, 0 while undecided
    std::int16_t leapMonthIndex = 14;    // position of the leap month; 14 for none
};

#if VESK_EXTENDED_REAL

long double principalTermOf(std::int32_t absoluteYear);
// The last mean new moon at or before W + 0.2203.
long double firstMeanNewMoon(long double principalTerm);
// Ten-thousandths of a day; s in days from the mean winter solstice.
std::int32_t solarEquation(long double s);
// Ten-thousandths of a day; c the anomaly in ninths of a day.
std::int32_t lunarEquation(long double c);

// variant: 1 (al-Tusi) or 2 (al-Kashi); i is 1, 13 or 14.
void computeAnomalies(UighurYear& u, int variant, int i);
void computeNewMoon(UighurYear& u, int i);
// Needs Y, W and A[1]; decides n, fills A[2..14] and V, leaves T[1] and T[n + 1].
void setUpUighurYear(UighurYear& u, int variant);
// The day that a new moon at instant t begins (cut downward).
Day monthStartDay(long double t);

#endif  // VESK_EXTENDED_REAL

}  // namespace v1
}  // namespace vesk
