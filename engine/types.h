// Plain types of the calendar engine: no logic.
#pragma once

#include <cstdint>

namespace vesk {

// The order of every per-calendar table and of the screens' lists.
enum CalendarKind : std::uint8_t {
    Gregorian = 0,
    Julian = 1,
    Hebrew = 2,
    Egyptian = 3,
    Byzantine = 4,
    Coptic = 5,
    Islamic = 6,
    Persian = 7,
    Maliki = 8,
    Uighur = 9,
    DayNumber = 10,
};

constexpr int CalendarCount = 11;

// Days on one scale; weekday is day mod 7 with 0 for Monday.
using JulianDay = std::int32_t;

constexpr JulianDay FirstDay = 0;
constexpr JulianDay LastDay = 9999999;

// Month is the engine's month position; year is astronomical.
struct CalendarDate {
    std::int32_t day = 0;
    std::int32_t month = 0;
    std::int32_t year = 0;

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

enum ConversionStatus : std::int16_t {
    NotRepresentable = -1,
    Valid = 0,
    DayBeyondMonth = 1,
    NotLeapYear = 2,
    TooEarly = 4,
    MonthAbsent = 5,
    HeshvanShort = 6,
    KislevShort = 7,
    TooLate = 8,
    MonthOf29Days = 9,
    NoSuchDayEarlier = 10,
};

// Number of variants of each calendar, in CalendarKind order.
constexpr std::uint8_t VariantCounts[CalendarCount] = {1, 2, 1, 4, 2, 4, 4, 3, 4, 2, 1};

}  // namespace vesk
