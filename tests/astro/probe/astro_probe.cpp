// Prints dates and the raw bits of the key extended reals for a fixed sample
// of days, so that two builds of the same sources can be compared. Without
// the extended real it prints the dates alone.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "astro/maliki.h"
#include "astro/real.h"
#include "astro/uighur.h"

namespace {

#if VESK_EXTENDED_REAL
void printBits(const char* name, long double x) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &x, sizeof x);
    std::printf(" %s=", name);
    for (int i = 9; i >= 0; --i)
        std::printf("%02x", bytes[i]);  // the 80 significant bits
}
#endif

}  // namespace

int main() {
    using namespace vesk;
    for (Day jd = 0; jd <= last_day; jd += 49999) {
        for (int v = 1; v <= 4; ++v) {
            const DateResult r = malikiToDate(v, jd);
            const auto [d, m, y] = r.date;
            std::printf("M%d %d: %d %d %d %d", v, jd, d, m, y, r.facts.leap ? 1 : 0);
#if VESK_EXTENDED_REAL
            printBits("E", v == 4 ? modernEquinox(y) : malikiMeanEquinox(v, y));
#endif
            std::printf("\n");
        }
        for (int v = 1; v <= 2; ++v) {
            const DateResult r = uighurToDate(v, jd);
            const auto [d, m, y] = r.date;
            UighurYear u;
            loadUighurYear(v, u, UighurLoad::ForYear, y);
            std::printf("U%d %d: %d %d %d n=%d L=%d len=%d", v, jd, d, m, y, u.monthsInYear,
                        u.leapMonthIndex, r.facts.uighur_month_length);
#if VESK_EXTENDED_REAL
            printBits("W", u.principalTerm);
            printBits("V", u.nextPrincipalTerm);
            printBits("base", u.anomalyBase);
            for (int i = 1; i <= u.monthsInYear + 1; ++i) {
                char name[16];
                std::snprintf(name, sizeof name, "A%d", i);
                printBits(name, u.meanNewMoon[i]);
                std::snprintf(name, sizeof name, "C%d", i);
                printBits(name, u.anomalyNinths[i]);
                std::snprintf(name, sizeof name, "T%d", i);
                printBits(name, u.trueNewMoon[i]);
            }
#endif
            std::printf("\n");
        }
#if VESK_EXTENDED_REAL
        const long double t = static_cast<long double>(jd) + 0.375L;
        std::printf("S %d:", jd);
        printBits("lon", trueSolarLongitude(t));
        printBits("sin", sinDegrees(t));
        printBits("norm", normalizeDegrees(-t));
        std::printf("\n");
#endif
    }
    return 0;
}
