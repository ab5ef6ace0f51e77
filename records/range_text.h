// The sentences of refused record dates.
#pragma once

#include <string>

#include "vesk/records.h"

namespace vesk {
inline namespace v1 {
namespace records {

// A refusal of what ("the year 1750") in v for status s.
DateRange refuse(Variant v, Status s, const std::string& what);
// A refusal of a whole date, with the library's sentence for it.
DateRange refuseDate(Variant v, Status s, Date date);
// A refusal of a grammar fault: the sentence as given.
DateRange refuseText(std::string sentence);
// A month of the Western calendar that the region's year start cuts in two.
DateRange refuseCut(Variant v, int month, std::int32_t year);

// A double year alone ("1731/32"): the days from 1 January to 24 March of
// the later year, the only days such a year names.
DateRange dualYear(Variant v, std::int32_t laterYear);
// A month written with a double year ("FEB 1731/32"): its days from 1
// January to 24 March of the later year, the only days such a year names.
DateRange dualMonth(Variant v, int month, std::int32_t laterYear);

}  // namespace records
}  // namespace v1
}  // namespace vesk
