// Shared helpers of the Western calendar's tests: regions by key, the
// library's own Julian and Gregorian calendars as oracles, and date text for
// failure messages.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "vesk/vesk.h"

namespace vesk::testing {

inline constexpr Variant JulianAD{Calendar::julian, 1};
inline constexpr Variant GregorianAD{Calendar::gregorian, 1};

// The region's number, or 0 (and a test failure) for an unknown key.
inline int regionOf(std::string_view key) {
    for (int r = 1; r <= western_region_count(); ++r)
        if (western_region_key(r) == key) return r;
    ADD_FAILURE() << "no region " << key;
    return 0;
}

inline std::string text(Date d) {
    return std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
}

inline Date julianDate(Day day) {
    return to_date(JulianAD, day).date;
}

inline Date gregorianDate(Day day) {
    return to_date(GregorianAD, day).date;
}

inline Day julianDay(Date d) {
    const DayResult r = to_day(JulianAD, d);
    EXPECT_TRUE(r.ok()) << "Julian " << text(d);
    return r.day;
}

inline Day gregorianDay(Date d) {
    const DayResult r = to_day(GregorianAD, d);
    EXPECT_TRUE(r.ok()) << "Gregorian " << text(d);
    return r.day;
}

// The date after d when a month has `length` days.
inline Date nextDate(Date d, int length) {
    if (d.day < length) return Date{d.day + 1, d.month, d.year};
    if (d.month < 12) return Date{1, d.month + 1, d.year};
    return Date{1, 1, d.year + 1};
}

}  // namespace vesk::testing
