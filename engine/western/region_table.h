// The regions of the Western calendar: each one's change from the Julian to
// the Gregorian calendar and its legal year, with the few helpers that read
// them. doc/western-regions.md gives the sources of every row.
#pragma once

#include <cstdint>
#include <string_view>

#include "vesk/fast.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {
namespace western {

// A region whose legal year began on 25 March (Lady Day) up to a year, after
// which it began on 1 January: lastYear is the last year, counted from
// 1 January, whose 1 January to 24 March the region still counted in the year
// before. That last legal year ran from 25 March to 31 December.
struct LegalYear {
    bool fromLadyDay = false;
    std::int32_t lastYear = 0;
};

constexpr LegalYear ladyDayUntil(std::int32_t lastYear) {
    return LegalYear{true, lastYear};
}

// A date's place in (year, month, day) order, for a month in 1..12 and a
// day in 1..31: one comparison orders two dates.
constexpr std::int64_t dateKey(Date d) {
    return std::int64_t{d.year} * 512 + d.month * 32 + d.day;
}

struct Region {
    std::string_view key;   // lower-case ASCII, the part after "western/"
    std::string_view name;  // UTF-8
    Date lastJulian;        // as the region wrote them
    Date firstGregorian;
    LegalYear legal;
    bool swedish = false;  // Sweden's own reckoning of 1700 to 1712
    Day lastJulianDay = 0;
    Day firstGregorianDay = 0;
    std::int64_t lastJulianKey = 0;  // dateKey of the two dates
    std::int64_t firstGregorianKey = 0;
};

constexpr Day julianDay(Date date) {
    return fast::julian_to_day(1, date).day;
}

constexpr Region region(std::string_view key, std::string_view name, Date lastJulian,
                        Date firstGregorian, LegalYear legal = {}, bool swedish = false) {
    return Region{key,
                  name,
                  lastJulian,
                  firstGregorian,
                  legal,
                  swedish,
                  julianDay(lastJulian),
                  fast::gregorian_to_day(firstGregorian).day,
                  dateKey(lastJulian),
                  dateKey(firstGregorian)};
}

// Sweden left out 29 February 1700, so that its 1 March 1700 was the Julian
// 29 February, kept the leap days of 1704 and 1708, and came back to the
// Julian calendar with a 30 February 1712 (the Julian 29 February).
inline constexpr Date SwedishFirstDate{1, 3, 1700};
inline constexpr Date SwedishLastDate{30, 2, 1712};
inline constexpr Date SwedishLeftOut{29, 2, 1700};
inline constexpr Day SwedishFirstDay = julianDay({29, 2, 1700});
inline constexpr Day SwedishLastDay = julianDay({29, 2, 1712});

// Numbered (from 1) in the order of their change; the numbers are the
// calendar's variants and never change once published, so new regions go
// at the end.
inline constexpr Region Regions[] = {
    region("it", "Papal States and Italy", {4, 10, 1582}, {15, 10, 1582}),
    region("es", "Spain", {4, 10, 1582}, {15, 10, 1582}),
    region("pt", "Portugal", {4, 10, 1582}, {15, 10, 1582}),
    region("pl", "Poland", {4, 10, 1582}, {15, 10, 1582}),
    region("it-florence", "Florence (Tuscany)", {4, 10, 1582}, {15, 10, 1582}, ladyDayUntil(1749)),
    region("fr", "France", {9, 12, 1582}, {20, 12, 1582}),
    region("nl-brabant", "Brabant, Zeeland and the States General", {14, 12, 1582}, {25, 12, 1582}),
    region("nl-holland", "Holland", {1, 1, 1583}, {12, 1, 1583}),
    region("de-bavaria", "Bavaria", {5, 10, 1583}, {16, 10, 1583}),
    region("at-carinthia", "Carinthia", {14, 12, 1583}, {25, 12, 1583}),
    region("cz", "Bohemia and Moravia", {6, 1, 1584}, {17, 1, 1584}),
    region("hu", "Hungary", {21, 10, 1587}, {1, 11, 1587}),
    region("fr-strasbourg", "Strasbourg", {5, 2, 1682}, {16, 2, 1682}),
    region("de-protestant", "Protestant German states", {18, 2, 1700}, {1, 3, 1700}),
    region("dk", "Denmark\xE2\x80\x93Norway", {18, 2, 1700}, {1, 3, 1700}),  // en dash
    region("nl-gelderland", "Gelderland", {30, 6, 1700}, {12, 7, 1700}),
    region("nl-utrecht", "Utrecht and Overijssel", {30, 11, 1700}, {12, 12, 1700}),
    region("nl-friesland", "Friesland and Groningen", {31, 12, 1700}, {12, 1, 1701}),
    region("ch-protestant", "Protestant Swiss cantons", {31, 12, 1700}, {12, 1, 1701}),
    region("nl-drenthe", "Drenthe", {30, 4, 1701}, {12, 5, 1701}),
    region("gb", "Great Britain and colonies", {2, 9, 1752}, {14, 9, 1752}, ladyDayUntil(1751)),
    region("gb-sct", "Scotland", {2, 9, 1752}, {14, 9, 1752}, ladyDayUntil(1599)),
    region("se", "Sweden with Finland", {17, 2, 1753}, {1, 3, 1753}, {}, true),
    region("bg", "Bulgaria", {31, 3, 1916}, {14, 4, 1916}),
    region("ru", "Russia", {31, 1, 1918}, {14, 2, 1918}),
    region("ro", "Romania", {31, 3, 1919}, {14, 4, 1919}),
    region("gr", "Greece", {15, 2, 1923}, {1, 3, 1923}),
};

inline constexpr int RegionCount = static_cast<int>(sizeof(Regions) / sizeof(Regions[0]));

// The region of a 1-based number; nullptr outside 1..RegionCount.
constexpr const Region* findRegion(int number) {
    return number >= 1 && number <= RegionCount ? &Regions[number - 1] : nullptr;
}

// 1 January to 24 March, the days a Lady Day year took from the year before.
constexpr bool beforeLadyDay(std::int32_t m, std::int32_t d) {
    return m < 3 || (m == 3 && d < 25);
}

// The year as the region counted it on a date whose year is counted from
// 1 January.
constexpr std::int32_t historicalYear(const Region& r, Date date) {
    const bool earlier =
        r.legal.fromLadyDay && date.year <= r.legal.lastYear && beforeLadyDay(date.month, date.day);
    return earlier ? date.year - 1 : date.year;
}

// The day of a date of the region, its year counted from 1 January: the
// Julian or Gregorian calendar's own statuses (range included), and
// skipped_day for a date between the two.
DayResult regionToDay(const Region& r, Date date) noexcept;

// The region had the date, whether or not its day lies in the range.
bool regionHadDate(const Region& r, Date date) noexcept;

// The style of the region on a date (its year from 1 January), whether or not
// the day exists: Julian up to the last Julian date, Gregorian after it.
Style styleOfDate(const Region& r, Date date) noexcept;

// Whether the region's February of the year had a 29th day (Sweden's 1700
// had none, its 1712 had a 30th as well; a region that skipped 29 February at
// its change had none). Any 32-bit year.
bool regionLeapYear(const Region& r, std::int32_t year) noexcept;

// The days the region counted in a month (19 in Britain's September 1752,
// 30 in Sweden's February 1712), and the number of its last day (30 in
// Britain's September 1752); 0 for a month outside 1..12. Any 32-bit year.
int regionMonthDays(const Region& r, std::int32_t month, std::int32_t year) noexcept;
int regionLastDayOfMonth(const Region& r, std::int32_t month, std::int32_t year) noexcept;

// The full variant key of a region, "western/gb"; empty outside the table.
std::string_view regionVariantKey(int number) noexcept;

}  // namespace western
}  // namespace v1
}  // namespace vesk
