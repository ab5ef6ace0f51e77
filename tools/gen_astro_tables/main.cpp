// Writes the tables of the astronomical calendars, astro/tables/*.cpp, from
// the extended-real computations they replace in the conversions.
//   gen_astro_tables OUTPUT_DIRECTORY
#include <cstdio>
#include <string>

#include "astro/extended_real.h"

#if VESK_EXTENDED_REAL

#include "tools/gen_astro_tables/tables.h"
#include "tools/gen_astro_tables/text_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_astro_tables OUTPUT_DIRECTORY\n");
        return 2;
    }
    const std::string directory = argv[1];
    const std::string maliki = gen_astro_tables::malikiYearsSource();
    const std::string uighur = gen_astro_tables::uighurYearsSource();
    const std::string equinox = gen_astro_tables::equinoxYearsSource();
    if (maliki.empty() || uighur.empty() || equinox.empty()) return 1;
    const bool written =
        gen_astro_tables::writeWholeFile(directory + "/maliki_years.cpp", maliki) &&
        gen_astro_tables::writeWholeFile(directory + "/uighur_years.cpp", uighur) &&
        gen_astro_tables::writeWholeFile(directory + "/equinox_years.cpp", equinox);
    return written ? 0 : 1;
}

#else

// Status 77: a test that runs the generator is skipped here.
int main() {
    std::fprintf(stderr, "gen_astro_tables: this compiler has no 80-bit extended real\n");
    return 77;
}

#endif
