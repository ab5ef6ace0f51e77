// The generated table of Modern Maliki year bases against the equinox search
// it was built from, and its span against the years the day range needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "astro/maliki.h"
#include "astro/modern_equinox.h"
#include "engine/types.h"

namespace vesk {
namespace {

std::int32_t lastTabledYear() {
    return ModernYearBaseFirstYear + ModernYearBaseCount - 1;
}

SessionState modernSession() {
    SessionState s{};
    for (auto& v : s.variantOf)
        v = 1;
    s.variantOf[Maliki] = 4;
    return s;
}

std::int32_t modernYearOf(JulianDay jd) {
    SessionState s = modernSession();
    std::int32_t d = 0, m = 0, y = 0;
    dayToMalikiDate(s, jd, d, m, y);
    EXPECT_EQ(s.status, Valid) << jd;
    return y;
}

// Every entry, not a sample: a table that drifted from the search in one
// year would move the dates of that whole year.
TEST(ModernYearBaseTable, EqualsTheSearchInEveryYear) {
    const std::int32_t first = ModernYearBaseFirstYear;
    const std::int32_t count = ModernYearBaseCount;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<std::int32_t> next{0};
    std::atomic<long> mismatches{0};
    std::atomic<std::int32_t> firstMismatch{INT32_MAX};
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < cores; ++t) {
        threads.emplace_back([&] {
            constexpr std::int32_t Block = 256;
            for (std::int32_t lo; (lo = next.fetch_add(Block)) < count;) {
                for (std::int32_t i = lo; i < std::min(lo + Block, count); ++i) {
                    if (ModernYearBases[i] == computeModernYearBase(first + i)) continue;
                    ++mismatches;
                    std::int32_t seen = firstMismatch.load();
                    while (first + i < seen &&
                           !firstMismatch.compare_exchange_weak(seen, first + i)) {
                    }
                }
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(mismatches.load(), 0) << "first year that differs: " << firstMismatch.load();
}

// Day 0 to 9999999 need their own year, the year before it (the estimate can
// be a year high) and the one after; a century jump needs 100 more each way.
TEST(ModernYearBaseTable, SpansTheYearsOfTheDayRangeAndItsJumps) {
    const std::int32_t earliest = modernYearOf(FirstDay) - 1 - 100;
    const std::int32_t latest = modernYearOf(LastDay) + 1 + 100;
    EXPECT_LE(ModernYearBaseFirstYear, earliest);
    EXPECT_GE(lastTabledYear(), latest);
    EXPECT_EQ(modernYearOf(FirstDay), -5791);
}

// Just outside the table the search takes over; the years there must still
// join up with the tabled ones, in both directions of conversion.
TEST(ModernYearBaseTable, YearsBeyondItComeFromTheSearch) {
    const std::int32_t edges[] = {ModernYearBaseFirstYear - 1, lastTabledYear() + 1};
    for (const std::int32_t year : edges) {
        EXPECT_EQ(modernYearBase(year), computeModernYearBase(year)) << year;
    }
    const std::int32_t pairs[] = {ModernYearBaseFirstYear - 1, lastTabledYear()};
    for (const std::int32_t year : pairs) {
        const JulianDay base = modernYearBase(year);
        const JulianDay next = modernYearBase(year + 1);
        ASSERT_TRUE(next - base == 365 || next - base == 366) << year;
        SessionState s = modernSession();
        JulianDay day = -1;
        malikiDateToDay(s, day, 1, 1, year);
        EXPECT_EQ(s.status, Valid) << year;
        EXPECT_EQ(day, base + 1) << year;
        malikiDateToDay(s, day, 6, 13, year);
        if (next - base == 366) {
            EXPECT_EQ(s.status, Valid) << year;
            EXPECT_EQ(day, next) << year;
        } else {
            EXPECT_EQ(s.status, NotLeapYear) << year;
        }
    }
}

}  // namespace
}  // namespace vesk
