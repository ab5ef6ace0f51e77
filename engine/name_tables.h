// The names of calendars, variants, months, weekdays and cycles in code page
// 437, and the rules that place a month's name and shown number under the
// variants that reorder a year. Shared by the public interface (as UTF-8)
// and the screens.
#pragma once

#include <string_view>

#include "engine/types.h"
#include "vesk/detail/calendar_table.h"

namespace vesk {
inline namespace v1 {

// The naming groups of MonthNames.
enum MonthNameGroup : int {
    JulianNames = 0,
    HebrewNames,
    EgyptianNames,
    ByzantineNames,
    CopticNames,
    IslamicNames,
    PersianNames,
    UighurNames,
    MonthNameGroupCount
};

// The names of calendars and variants, and their order: the table's rows
// (vesk/detail/calendar_table.h). MonthNames[group][slot - 1], an empty view
// marking an empty slot.
constexpr std::string_view calendarNameOf(Calendar c) {
    const auto k = static_cast<unsigned>(c);
    return k < calendar_count ? detail::calendar_rows[k].name : std::string_view{};
}
constexpr std::string_view variantNameOf(Variant v) {
    const detail::VariantRow* row = detail::variant_row(v);
    return row != nullptr ? row->name : std::string_view{};
}

inline constexpr std::string_view MonthNames[MonthNameGroupCount][13] = {
    {"January", "February", "March", "April", "May", "June", "July", "August", "September",
     "October", "November", "December", ""},
    {"Tishri", "Marheshwan", "Kislew", "Tebeth", "Shebat", "Adar", "Ve-Adar", "Nisan", "Iyar",
     "Siwan", "Tammuz", "Ab", "Ellul"},
    {"Thoth", "Phaophi", "Athyr", "Choiak", "Tybi", "Mechir", "Phamenoth", "Pharmuthi", "Pachon",
     "Payni", "Epiphi", "Mesori", "Epagomenai"},
    {"Tishrin I", "Tishrin II", "Kanun I", "Kanun II", "Shubat", "Adhar", "Nisan", "Ayyar",
     "Haziran", "Tammuz", "Ab", "Aylul", ""},
    {"Tut", "Baba", "Hatur", "Kiyahk", "Tuba", "Amshir", "Barmahat", "Barmuda", "Bashans", "Ba'una",
     "Abib", "Misra", "Nisa"},
    {"Muharram", "Safar", "Rabi` I", "Rabi` II", "Jumada I", "Jumada II", "Rajab", "Sha`ban",
     "Ramadan", "Shawwal", "Dhu'l-qa`da", "Dhu'l-hijja", ""},
    {"Farvardin", "Urdibihisht", "Khurdadh", "Tir", "Murdadh", "Shahrivar", "Mihr", "Aban", "Adhar",
     "Dai", "Bahman", "Isfandarmadh", "Andarjah"},
    {"Aram", "Ikindi", "Uc\x81nc", "T\x94rt\x81nc", "Besinc", "Alt\x8Bnc", "Yetinc", "Sekizinc",
     "Toquz\x8Bnc", "Onunc", "Biryegirminc", "Caqsapat", "Shun"},
};

inline constexpr std::string_view WeekdayNames[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                     "Friday", "Saturday", "Sunday"};

inline constexpr std::string_view StemNames[11] = {"",   "jia",  "yi",  "bing", "ding", "wu",
                                                   "ji", "geng", "xin", "ren",  "gui"};
inline constexpr std::string_view BranchNames[13] = {
    "", "zi", "chou", "yin", "mao", "chen", "si", "wu", "wei", "shen", "you", "xu", "hai"};
inline constexpr std::string_view AnimalNames[13] = {"",       "Rat",   "Ox",    "Tiger", "Hare",
                                                     "Dragon", "Snake", "Horse", "Sheep", "Monkey",
                                                     "Cock",   "Dog",   "Pig"};
inline constexpr std::string_view YuanNames[4] = {"", "Shangyuan", "Zhongyuan", "Xiayuan"};

// The MonthNameGroup of a calendar; -1 for Day Number.
int monthNameGroup(Calendar kind);
// Name slot (1..13 in MonthNames) of month position month of kind in the
// given variant, and back; positions outside 1..13 map to themselves.
int monthSlot(Calendar kind, int variant, int month);
int monthFromSlot(Calendar kind, int variant, int slot);
// The month name of a position; empty where there is none.
std::string_view monthNameOf(Calendar kind, int variant, int month);
// The month number the screens show for a position (Hebrew counts Nisan as
// 7 in common years), and back.
int shownMonthNumber(Calendar kind, int variant, int month);
int monthFromShownNumber(Calendar kind, int variant, int number);

}  // namespace v1
}  // namespace vesk
