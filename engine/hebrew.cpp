// The Hebrew calendar: molad of Tishri, four postponements, six year lengths.
#include <cstdint>
#include <limits>

#include "engine/calendar.h"
#include "engine/calendars.h"
#include "engine/engine_internal.h"

namespace vesk {

namespace {

// The day before 1 Tishri of year y, for any year (proleptic before year 1,
// where the floor arithmetic keeps the rules' shape). For |y| < 2^31 every
// intermediate stays below 2.1e13 in magnitude.
std::int64_t hebrewNewYearWide(std::int64_t y) {
    // Months before year y: 235 per 19 years plus the leap months of the
    // cycle's earlier years, floor((235y - 234) / 19).
    const std::int64_t months = floorDiv(MonthsPerHebrewCycle * y - 234, 19);
    std::int64_t parts = 204 + months * 793;
    std::int64_t hours = 5 + floorDiv(parts, 1080) + months * 12;
    std::int64_t days = 2 + floorDiv(hours, 24) + months * 29;
    parts = floorMod(parts, 1080);       // [0, 1079]
    hours = floorMod(hours, 24);         // [0, 23]
    std::int64_t w = floorMod(days, 7);  // molad weekday, 0 = Saturday
    days -= w;
    const std::int64_t cycleYear = floorMod(y, 19);
    const bool leap = cycleYear == 0 || cycleYear == 3 || cycleYear == 6 || cycleYear == 8 ||
                      cycleYear == 11 || cycleYear == 14 || cycleYear == 17;
    const bool afterLeap = cycleYear == 1 || cycleYear == 4 || cycleYear == 7 || cycleYear == 9 ||
                           cycleYear == 12 || cycleYear == 15 || cycleYear == 18;
    if (!leap && w == 3 && (hours > 9 || (hours == 9 && parts >= 204))) {
        w = 5;
    } else if (afterLeap && w == 2 && (hours > 15 || (hours == 15 && parts >= 589))) {
        w = 3;
    } else {
        if (hours >= 18) ++w;
        if (w == 1 || w == 4 || w == 6) ++w;
    }
    return HebrewEpoch - 2 + days + w;
}

}  // namespace

// The day before 1 Tishri of year (year >= 1; earlier years give the
// proleptic extension). Exact up to year 5879000, beyond which the day no
// longer fits 32 bits and saturates.
JulianDay hebrewNewYear(std::int32_t year) {
    return saturateDay(hebrewNewYearWide(year));
}

// Days of a month position in a year of yearLength days; 0 outside 1..13 and
// for Ve-Adar in a common year.
std::int16_t hebrewMonthLength(std::int16_t month, std::int16_t yearLength, bool leap) {
    switch (month) {
        case 1:
        case 5:
        case 8:
        case 10:
        case 12:
            return 30;
        case 2:
            return (yearLength == 355 || yearLength == 385) ? 30 : 29;
        case 3:
            return (yearLength == 353 || yearLength == 383) ? 29 : 30;
        case 6:
            return leap ? 30 : 29;
        case 7:
            return leap ? 29 : 0;
        case 4:
        case 9:
        case 11:
        case 13:
            return 29;
        default:
            return 0;
    }
}

// Checks in order: year below 1, Ve-Adar of a common year, short Marheshwan,
// short Kislew, day beyond month. Any 32-bit year (the wide new-year count
// keeps y + 1 and the year length exact); m in 1..13.
void hebrewDateToDay(SessionState& s, JulianDay& result, std::int32_t d, std::int32_t m,
                     std::int32_t y) {
    if (y <= 0) {
        s.status = TooEarly;
        return;
    }
    const bool leap = isLeapYear(s, Hebrew, y);
    if (m == 7 && !leap) {
        s.status = MonthAbsent;
        return;
    }
    const std::int64_t start = hebrewNewYearWide(y);
    const auto yearLength =
        static_cast<std::int16_t>(hebrewNewYearWide(std::int64_t{y} + 1) - start);
    if (m == 2 && d == 30 && yearLength != 355 && yearLength != 385) {
        s.status = HeshvanShort;
        return;
    }
    if (m == 3 && d == 30 && (yearLength == 353 || yearLength == 383)) {
        s.status = KislevShort;
        return;
    }
    if (hebrewMonthLength(static_cast<std::int16_t>(m), yearLength, leap) < d) {
        s.status = DayBeyondMonth;
        return;
    }
    s.status = Valid;
    std::int64_t day = start + d;
    for (std::int16_t i = 1; i < m; ++i)
        day += hebrewMonthLength(i, yearLength, leap);
    result = saturateDay(day);
}

// Date of a day in 347998..9999999; other days give NotRepresentable and
// write nothing (hebrewYearLength included).
void dayToHebrewDate(SessionState& s, JulianDay day, std::int32_t& d, std::int32_t& m,
                     std::int32_t& y) {
    if (day <= HebrewEpoch || day > LastDay) {
        s.status = NotRepresentable;
        return;
    }
    s.status = Valid;
    // The estimate is the true year or the one before it for every day here.
    std::int32_t year =
        static_cast<std::int32_t>((day - 347635.138413) / 365.2468222);  // [1, 26427]
    if (year == 0) year = 1;
    std::int64_t start = hebrewNewYearWide(year);
    std::int64_t next = hebrewNewYearWide(year + 1);
    while (day > next) {
        ++year;
        start = next;
        next = hebrewNewYearWide(year + 1);
    }
    const auto yearLength = static_cast<std::int16_t>(next - start);  // 353..355, 383..385
    const bool leap = isLeapYear(s, Hebrew, year);
    std::int16_t month = 1;
    auto n = static_cast<std::int32_t>(day - start);  // [1, yearLength]
    while (month <= 13 && hebrewMonthLength(month, yearLength, leap) < n) {
        n -= hebrewMonthLength(month, yearLength, leap);
        ++month;
    }
    d = n;
    m = month;
    y = year;
    s.hebrewYearLength = yearLength;
}

}  // namespace vesk
