// How the converter writes and names the dates of the Western calendar by
// region: the year as the region wrote it, double-dated where its legal
// year and the year from 1 January differ ("1750/51"), and the style marks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vesk/vesk.h"

namespace vesk::convert {

// "julian", "swedish", "gregorian": the keys of JSON and CSV.
std::string_view styleKey(Style s);
// "Julian", "Swedish", "Gregorian".
std::string_view styleName(Style s);
// "O.S.", "Swedish style", "N.S.".
std::string_view styleMark(Style s);

// The year of a date as written: the year alone where the two counts agree,
// else the legal year, a slash and the year from 1 January, the second by
// its last two digits where only they differ ("1750/51", "1699/1700").
// Both astronomical; with eraYears they are written as the era counts them
// ("45/44" for the astronomical -44/-43), unless the two lie on both sides
// of the era, which is written astronomically ("0/1").
void appendWrittenYear(std::string& out, std::int32_t historical, std::int32_t january,
                       bool eraYears);

// "it, es, pt, ...": the region keys, for messages.
std::string regionKeyList();

}  // namespace vesk::convert
