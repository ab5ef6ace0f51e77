// The sources of astro/tables/, computed by the extended-real code. Each
// checks that every year fits its table's form; on a year that does not it
// reports the year on stderr and returns an empty string.
#pragma once

#include <string>

namespace gen_astro_tables {

std::string malikiYearsSource();
std::string uighurYearsSource();
std::string equinoxYearsSource();

}  // namespace gen_astro_tables
