// The written forms of the calendars of the library only that the common
// reader does not take: the long count with or without its calendar round
// ("9.12.11.5.18 6 Etz'nab 11 Yax"), the ISO week date ("2026-W53-4",
// "2026W534"), the years of the French Republic in Roman numerals ("12
// Thermidor an II", "an II"), and the refusal of a Persian date that may be
// Solar Hijri.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "parse/input_parse.h"

namespace vesk::convert {

// The long count or the ISO week date read in full, or nullopt where text is
// not written in that form (the common reader then reads it).
std::optional<ParsedInput> readAddedForm(Calendar from, std::string_view text,
                                         std::uint8_t variant);

// French Republican: text with "an" before a year left out and a year in
// Roman numerals written in Arabic ones; other calendars: text unchanged.
std::string frenchYearsInArabic(Calendar from, std::string_view text);

// Persian: the refusal of a date without era words whose month is written as
// the Solar Hijri calendar writes it (Ordibehesht, Khordad, Mehr, Esfand, the
// Afghan names ...) and whose year is past 1300, naming both readings; empty
// where the date is none such. The names the library itself writes for the
// Yazdegird era, some of them the Solar Hijri ones too (Farvardin, Tir,
// Aban), are read as before, so that its output reads back.
std::string persianOrSolarHijri(Calendar from, std::string_view text, std::uint8_t variant);

}  // namespace vesk::convert
