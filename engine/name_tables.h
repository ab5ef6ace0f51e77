// The names of calendars, variants, months, weekdays and cycles in code page
// 437, and the rules that place a month's name and shown number under the
// variants that reorder a year. Shared by the public interface (as UTF-8)
// and the screens.
#pragma once

#include <string_view>

#include "engine/types.h"

namespace vesk {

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

// Variants are numbered 1..27 in calendar order (VariantNames[0] is unused);
// MonthNames[group][slot - 1], an empty view marking an empty slot;
// MonthCounts: the months the entry form offers (Day Number 0).
inline constexpr std::string_view CalendarNames[CalendarCount] = {
    "Gregorian", "Julian",  "Hebrew", "Egyptian", "Byzantine",  "Coptic",
    "Islamic",   "Persian", "Maliki", "Uighur",   "Day Number",
};

inline constexpr std::string_view VariantNames[28] = {
    "",
    "Anno Domini",
    "Anno Domini",
    "Spanish era",
    "Anno Mundi",
    "Nabonassar",
    "Philippus",
    "Hadrian",
    "Antoninus",
    "Alexander (Tishrin I)",
    "Alexander (Aylul)",
    "Diocletianus",
    "Martyrs era",
    "Augustus",
    "Philippus",
    "Hijra (astron., 16)",
    "Hijra (astron., 15)",
    "Hijra (civil., 16)",
    "Hijra (civil, 15)",
    "Yazdegird (late)",
    "Yazdegird (early)",
    "Mu`ta.did",
    "Malikshah (al-Tusi)",
    "Jalali (al-Baghdadi)",
    "Malikshah (Ulugh Beg)",
    "Malikshah (Modern)",
    "(al-Tusi)",
    "(al-Kashi)",
};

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
inline constexpr std::string_view BranchNames[13] = {"",   "zi",  "chou", "yin", "mao", "chen", "si",
                                          "wu", "wei", "shen", "you", "xu",  "hai"};
inline constexpr std::string_view AnimalNames[13] = {"",       "Rat",   "Ox",    "Tiger", "Hare",
                                          "Dragon", "Snake", "Horse", "Sheep", "Monkey",
                                          "Cock",   "Dog",   "Pig"};
inline constexpr std::string_view YuanNames[4] = {"", "Shangyuan", "Zhongyuan", "Xiayuan"};

inline constexpr int MonthCounts[CalendarCount] = {12, 12, 13, 13, 12, 13, 12, 13, 13, 13, 0};


// The MonthNameGroup of a calendar; -1 for Day Number.
int monthNameGroup(CalendarKind kind);
// Name slot (1..13 in MonthNames) of month position month of kind in the
// given variant, and back; positions outside 1..13 map to themselves.
int monthSlot(CalendarKind kind, int variant, int month);
int monthFromSlot(CalendarKind kind, int variant, int slot);
// The month name of a position; empty where there is none.
std::string_view monthNameOf(CalendarKind kind, int variant, int month);
// The month number the screens show for a position (Hebrew counts Nisan as
// 7 in common years), and back.
int shownMonthNumber(CalendarKind kind, int variant, int month);
int monthFromShownNumber(CalendarKind kind, int variant, int number);

}  // namespace vesk
