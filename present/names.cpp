#include "present/names.h"

namespace vesk {

const std::string_view CalendarNames[CalendarCount] = {
    "Gregorian", "Julian",  "Hebrew", "Egyptian", "Byzantine",  "Coptic",
    "Islamic",   "Persian", "Maliki", "Uighur",   "Day Number",
};

const std::string_view VariantNames[28] = {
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

const std::string_view MonthNames[MonthNameGroupCount][13] = {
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

const std::string_view WeekdayNames[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                          "Friday", "Saturday", "Sunday"};

const std::string_view StemNames[11] = {"",   "jia",  "yi",  "bing", "ding", "wu",
                                        "ji", "geng", "xin", "ren",  "gui"};
const std::string_view BranchNames[13] = {"",   "zi",  "chou", "yin", "mao", "chen", "si",
                                          "wu", "wei", "shen", "you", "xu",  "hai"};
const std::string_view AnimalNames[13] = {"",       "Rat",   "Ox",    "Tiger", "Hare",
                                          "Dragon", "Snake", "Horse", "Sheep", "Monkey",
                                          "Cock",   "Dog",   "Pig"};
const std::string_view YuanNames[4] = {"", "Shangyuan", "Zhongyuan", "Xiayuan"};

const int MonthCounts[CalendarCount] = {12, 12, 13, 13, 12, 13, 12, 13, 13, 13, 0};

std::string_view calendarName(CalendarKind kind) {
    return kind < CalendarCount ? CalendarNames[kind] : std::string_view{};
}

std::string_view weekdayName(JulianDay day) {
    int w = day % 7;
    if (w < 0) w += 7;
    return WeekdayNames[w];
}

int variantNumber(CalendarKind kind, int variant) {
    if (kind == Gregorian) return 1;
    if (kind >= DayNumber) return 0;
    if (variant < 1 || variant > VariantCounts[kind]) return 0;
    int number = variant;
    for (int k = 0; k < kind; ++k)
        number += VariantCounts[k];
    return number;
}

std::string_view variantName(const SessionState& s, CalendarKind kind) {
    if (kind >= DayNumber) return {};
    return VariantNames[variantNumber(kind, s.variantOf[kind])];
}

}  // namespace vesk
