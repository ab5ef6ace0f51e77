// Lists, for each equinox reckoning, the years whose equinox lies within
// the error allowed for it of the rule's boundary: the years whose first
// day the tables give but the solar theory cannot settle.
//   equinox_margins [all]   (all: every year, with its margin)
#include <cstdio>
#include <cstring>

#include "astro/extended_real.h"

#if VESK_EXTENDED_REAL

#include "astro/equinox_rules.h"
#include "astro/equinox_table.h"

namespace {

using namespace vesk;

void list(const char* name, std::int32_t first, std::int32_t last,
          equinox::RuleDay (*rule)(std::int32_t), bool all) {
    int near = 0;
    std::printf("%s\n", name);
    for (std::int32_t year = first; year <= last; ++year) {
        const equinox::RuleDay r = rule(year);
        const bool isNear = (r.margin < 0 ? -r.margin : r.margin) < r.uncertainty;
        if (isNear) ++near;
        if (isNear || all)
            std::printf("%d %d %+.1Lf %.0Lf %+.1Lf%s\n", year, r.day, r.margin, r.uncertainty,
                        r.equationOfTime, isNear ? " near" : "");
    }
    std::printf("%d of %d years near the boundary\n\n", near, last - first + 1);
}

}  // namespace

int main(int argc, char** argv) {
    const bool all = argc > 1 && std::strcmp(argv[1], "all") == 0;
    list("french", FrenchEquinoxFirstYear, FrenchEquinoxLastYear, equinox::frenchNewYear, all);
    list("solar-hijri", SolarHijriFirstYear, SolarHijriLastYear, equinox::solarHijriNewYear, all);
    list("bahai-tehran", BahaiTehranFirstYear, BahaiTehranLastYear, equinox::bahaiNewYear, all);
    return 0;
}

#else

int main() {
    std::fprintf(stderr, "equinox_margins: this compiler has no 80-bit extended real\n");
    return 77;
}

#endif
