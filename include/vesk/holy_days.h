// The holy days of the Hebrew, tabular Islamic and Coptic calendars, by each
// calendar's own rules. Stateless, thread-safe, noexcept; any 32-bit year
// and any value of the enumerations, no undefined behaviour: a year whose
// day lies outside the calendar's range gives too_early / too_late, an
// unknown holy day or variant not_representable.
#pragma once

#include <cstdint>
#include <string_view>

#include "vesk/detail/api_begin.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {

// The Hebrew holy days of a year (Anno Mundi), the first day of each: the
// diaspora's reckoning, Simchat Torah on 23 Tishri. The fasts that fall on
// the Sabbath are postponed to the Sunday (Tzom Gedaliah, 17 Tammuz, Tisha
// B'Av), but for the Fast of Esther, kept on the Thursday before; 10 Tevet
// never falls on the Sabbath.
enum class HebrewHolyDay : std::uint8_t {
    rosh_hashanah,    // 1 Tishri
    tzom_gedaliah,    // 3 Tishri
    yom_kippur,       // 10 Tishri
    sukkot,           // 15 Tishri
    shemini_atzeret,  // 22 Tishri
    simchat_torah,    // 23 Tishri
    hanukkah,         // 25 Kislev
    asara_betevet,    // 10 Tevet
    tu_bishvat,       // 15 Shevat
    taanit_esther,    // 13 Adar (Adar II in a leap year)
    purim,            // 14 Adar (Adar II)
    shushan_purim,    // 15 Adar (Adar II)
    pesach,           // 15 Nisan
    lag_baomer,       // 18 Iyar
    shavuot,          // 6 Sivan
    tzom_tammuz,      // 17 Tammuz
    tisha_bav,        // 9 Av
};
inline constexpr int hebrew_holy_day_count = 17;
VESK_API DayResult hebrew_holy_day(std::int32_t hebrew_year, HebrewHolyDay h) noexcept;
// "Rosh Hashanah", and the key "rosh-hashanah"; empty outside the enumeration.
VESK_API std::string_view hebrew_holy_day_name(HebrewHolyDay h) noexcept;
VESK_API std::string_view hebrew_holy_day_key(HebrewHolyDay h) noexcept;

// The Islamic holy days of a year of the Hijra in a tabular variant of
// Calendar::islamic (1..4, as vesk/vesk.h numbers them). The tables give the
// days of the arithmetical calendar: the days observed, fixed by the sight
// of the new moon or by a country's own calendar, can differ by a day or two.
enum class IslamicHolyDay : std::uint8_t {
    new_year,        // 1 Muharram
    ashura,          // 10 Muharram
    mawlid,          // 12 Rabi' I
    ramadan,         // 1 Ramadan
    laylat_al_qadr,  // 27 Ramadan (the night before it, by the usual count)
    eid_al_fitr,     // 1 Shawwal
    eid_al_adha,     // 10 Dhu'l-hijja
};
inline constexpr int islamic_holy_day_count = 7;
VESK_API DayResult islamic_holy_day(int variant, std::int32_t hijri_year,
                                    IslamicHolyDay h) noexcept;
VESK_API std::string_view islamic_holy_day_name(IslamicHolyDay h) noexcept;
VESK_API std::string_view islamic_holy_day_key(IslamicHolyDay h) noexcept;

// The Coptic holy days of a year of the Era of the Martyrs. The Ethiopian
// church keeps the same days (Enkutatash, Genna, Timkat, Fasika) in its own
// calendar, whose months and days are the Coptic ones: ethiopian_holy_day
// takes its year of the Amete Mihret era, the Coptic year + 276.
enum class CopticHolyDay : std::uint8_t {
    nayrouz,    // 1 Thout, the new year
    christmas,  // 29 Koiak
    epiphany,   // 11 Tobi (Theophany)
    easter,     // the Alexandrian Easter (coptic_easter in vesk/feasts.h)
};
inline constexpr int coptic_holy_day_count = 4;
VESK_API DayResult coptic_holy_day(std::int32_t coptic_year, CopticHolyDay h) noexcept;
VESK_API DayResult ethiopian_holy_day(std::int32_t ethiopian_year, CopticHolyDay h) noexcept;
VESK_API std::string_view coptic_holy_day_name(CopticHolyDay h) noexcept;
VESK_API std::string_view coptic_holy_day_key(CopticHolyDay h) noexcept;

}  // namespace v1
}  // namespace vesk

#include "vesk/detail/api_end.h"
