// The name tables of the calendars of the library only, UTF-8. Shared by
// the public names and the converter's reading of names.
#pragma once

#include <string_view>

namespace vesk {
inline namespace v1 {
namespace calendars {

inline constexpr std::string_view FrenchMonths[13] = {
    "Vendémiaire", "Brumaire", "Frimaire", "Nivôse",    "Pluviôse",  "Ventôse",       "Germinal",
    "Floréal",     "Prairial", "Messidor", "Thermidor", "Fructidor", "Sansculottides"};
// The days of the décade, Primidi to Décadi.
inline constexpr std::string_view FrenchDecadeDays[10] = {
    "Primidi", "Duodi",   "Tridi",  "Quartidi", "Quintidi",
    "Sextidi", "Septidi", "Octidi", "Nonidi",   "Décadi"};
// The complementary days, the sixth in a sextile year.
inline constexpr std::string_view FrenchComplementaryDays[6] = {
    "Fête de la Vertu",  "Fête du Génie",        "Fête du Travail",
    "Fête de l'Opinion", "Fête des Récompenses", "Fête de la Révolution"};

inline constexpr std::string_view PersianMonths[12] = {
    "Farvardin", "Ordibehesht", "Khordad", "Tir", "Mordad", "Shahrivar",
    "Mehr",      "Aban",        "Azar",    "Dey", "Bahman", "Esfand"};
// The Afghan names of the same months (the signs of the zodiac).
inline constexpr std::string_view AfghanMonths[12] = {"Hamal", "Sawr",    "Jawza", "Saratan",
                                                      "Asad",  "Sunbula", "Mizan", "Aqrab",
                                                      "Qaws",  "Jadi",    "Dalw",  "Hut"};

inline constexpr std::string_view EthiopianMonths[13] = {
    "Meskerem", "Tikimt", "Hidar", "Tahsas", "Tir",    "Yekatit", "Megabit",
    "Miyazya",  "Ginbot", "Sene",  "Hamle",  "Nehase", "Pagume"};

inline constexpr std::string_view ArmenianMonths[13] = {
    "Navasard", "Hoṙi",   "Sahmi",  "Trē",     "Kʻałocʻ", "Aracʻ",   "Mehekan",
    "Areg",     "Ahekan", "Mareri", "Margacʻ", "Hrotits", "Aweleacʻ"};

inline constexpr std::string_view IndianMonths[12] = {
    "Chaitra", "Vaishakha", "Jyeshtha",   "Ashadha", "Shravana", "Bhadra",
    "Ashvin",  "Kartika",   "Agrahayana", "Pausha",  "Magha",    "Phalguna"};

// Months 1..18, Ayyám-i-Há (19) and ʻAláʼ (20).
inline constexpr std::string_view BahaiMonths[20] = {
    "Bahá",    "Jalál",  "Jamál",  "ʻAẓamat",   "Núr",        "Raḥmat", "Kalimát",
    "Kamál",   "Asmáʼ",  "ʻIzzat", "Mashíyyat", "ʻIlm",       "Qudrat", "Qawl",
    "Masáʼil", "Sharaf", "Sulṭán", "Mulk",      "Ayyám-i-Há", "ʻAláʼ"};

// The haab's months, Wayeb the five days that close it.
inline constexpr std::string_view HaabMonths[19] = {
    "Pop",  "Wo",  "Sip", "Sotzʼ",    "Sek",   "Xul", "Yaxkʼin", "Mol",    "Chʼen", "Yax",
    "Sakʼ", "Keh", "Mak", "Kʼankʼin", "Muwan", "Pax", "Kʼayab",  "Kumkʼu", "Wayeb"};
inline constexpr std::string_view TzolkinNames[20] = {
    "Imix",   "Ikʼ", "Akʼbal", "Kʼan", "Chikchan", "Kimi", "Manikʼ", "Lamat",   "Muluk", "Ok",
    "Chuwen", "Eb",  "Ben",    "Ix",   "Men",      "Kib",  "Kaban",  "Etzʼnab", "Kawak", "Ajaw"};

}  // namespace calendars
}  // namespace v1
}  // namespace vesk
