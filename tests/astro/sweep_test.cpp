// Every day of the range through both directions of each variant, and the
// shape of every year that the range touches.
#include "tests/astro/sweep.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <mutex>
#include <string>

#include "astro/maliki.h"
#include "astro/real.h"
#include "astro/uighur.h"
#include "astro/uighur_year.h"

namespace vesk {
namespace {

using astro_test::sweepBlocks;

// Keeps the first few failure notes of a sweep.
class Notes {
  public:
    void add(const std::string& note) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (notes_.size() < 20) notes_.push_back(note);
    }
    std::string text() const {
        std::string all;
        for (const auto& n : notes_)
            all += n + "\n";
        return all;
    }

  private:
    std::mutex mutex_;
    std::vector<std::string> notes_;
};

std::string note(const char* what, Day jd, std::int32_t d, std::int32_t m, std::int32_t y,
                 long extra = 0) {
    char text[160];
    std::snprintf(text, sizeof text, "%s: day %d -> %d/%d/%d (%ld)", what, jd, d, m, y, extra);
    return text;
}

class MalikiSweep : public ::testing::TestWithParam<int> {};

TEST_P(MalikiSweep, EveryDayComesBackInsideItsMonth) {
    const int variant = GetParam();
    Notes notes;
    const long failures = sweepBlocks(first_day, last_day, [&](Day lo, Day hi, int step) {
        long bad = 0;
        for (Day jd = lo; jd <= hi; jd += step) {
            const DateResult r = malikiToDate(variant, jd);
            const auto [d, m, y] = r.date;
            if (r.status != Status::valid) {
                notes.add(note("day to date failed", jd, d, m, y, static_cast<long>(r.status)));
                ++bad;
                continue;
            }
            const bool leap = r.facts.leap;
            const std::int32_t length = m == 13 ? (leap ? 6 : 5) : 30;
            if (m < 1 || m > 13 || d < 1 || d > length || leap != malikiLeapYear(variant, y)) {
                notes.add(note("outside its month", jd, d, m, y, length));
                ++bad;
            }
            const DayResult back = malikiToDay(variant, r.date);
            if (back.status != Status::valid || back.day != jd) {
                notes.add(note("does not come back", jd, d, m, y, back.day));
                ++bad;
            }
        }
        return bad;
    });
    EXPECT_EQ(failures, 0) << notes.text();
}

TEST_P(MalikiSweep, EveryYearOfTheRangeHas365Or366Days) {
    const int variant = GetParam();
    const std::int32_t firstYear = malikiToDate(variant, first_day).date.year;
    const std::int32_t lastYear = malikiToDate(variant, last_day).date.year;
    Notes notes;
    const long failures =
        sweepBlocks(firstYear, lastYear, [&](std::int32_t lo, std::int32_t hi, int) {
            long bad = 0;
            for (std::int32_t year = lo; year <= hi; ++year) {
                const Day length =
                    malikiYearBase(variant, year + 1) - malikiYearBase(variant, year);
                if ((length != 365 && length != 366) ||
                    (length == 366) != malikiLeapYear(variant, year)) {
                    notes.add(note("year length", 0, 0, 0, year, length));
                    ++bad;
                }
            }
            return bad;
        });
    EXPECT_EQ(failures, 0) << notes.text();
}

INSTANTIATE_TEST_SUITE_P(Variants, MalikiSweep, ::testing::Values(1, 2, 3, 4));

#if VESK_EXTENDED_REAL
// Day 6739931 on: the first estimate of the Modern variant's year falls short
// for the first days of some years; they must stay in their own year.
TEST(MalikiModern, LateYearsKeepTheirFirstDays) {
    int shortEstimates = 0;
    for (std::int32_t year = 12000; modernYearBase(year) < last_day; ++year) {
        const Day base = modernYearBase(year);
        const Day first = base + 1;
        const std::int32_t estimate =
            floorToLong((static_cast<long double>(first - 2115235) + 0.72659L) / 365.2422L) + 1;
        if (estimate < year) ++shortEstimates;
        ASSERT_EQ(malikiToDate(4, first).date, (Date{1, 1, year})) << first;
    }
    EXPECT_GT(shortEstimates, 0);  // the case the further step exists for does occur

    // The first such day: the estimate says one year too early.
    const Day firstShort = 6739931;
    const auto [d, m, y] = malikiToDate(4, firstShort).date;
    const std::int32_t estimate =
        floorToLong((static_cast<long double>(firstShort - 2115235) + 0.72659L) / 365.2422L) + 1;
    EXPECT_EQ(estimate, y - 1);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(firstShort, modernYearBase(y) + d);
}
#endif  // VESK_EXTENDED_REAL

class UighurSweep : public ::testing::TestWithParam<int> {};

TEST_P(UighurSweep, EveryDayFromZeroComesBack) {
    const int variant = GetParam();
    Notes notes;
    const long failures = sweepBlocks(first_day, last_day, [&](Day lo, Day hi, int step) {
        long bad = 0;
        for (Day jd = lo; jd <= hi; jd += step) {
            const DateResult r = uighurToDate(variant, jd);
            const auto [d, m, y] = r.date;
            const bool leap = r.facts.leap;
            const int length = r.facts.uighur_month_length;
            if (r.status != Status::valid || d < 1 || (length != 29 && length != 30) ||
                d > length || m < 1 || m > 13 || (m == 13 && !leap) ||
                leap != uighurLeapYear(variant, y)) {
                notes.add(note("bad date", jd, d, m, y, static_cast<long>(r.status)));
                ++bad;
                continue;
            }
            const DayResult back = uighurToDay(variant, r.date);
            if (back.status != Status::valid || back.day != jd) {
                notes.add(note("does not come back", jd, d, m, y, back.day));
                ++bad;
            }
            // The day just past its month's length is refused.
            const Status beyond = uighurToDay(variant, Date{length + 1, m, y}).status;
            if (beyond != (length == 29 ? Status::month_of_29_days : Status::day_beyond_month)) {
                notes.add(note("month longer than told", jd, d, m, y, length));
                ++bad;
            }
        }
        return bad;
    });
    EXPECT_EQ(failures, 0) << notes.text();
}

TEST_P(UighurSweep, EveryYearOfTheRangeIsWellFormed) {
    const int variant = GetParam();
    Notes notes;
    const long failures = sweepBlocks(-5976, 21599, [&](std::int32_t lo, std::int32_t hi, int) {
        long bad = 0;
        UighurYear next;
        loadUighurYear(variant, next, UighurLoad::ForYear, lo);
        for (std::int32_t year = lo; year <= hi; ++year) {
            const UighurYear u = next;
            loadUighurYear(variant, next, UighurLoad::ForYear, year + 1);
            const int n = u.monthsInYear;
            bool ok = n == 12 || n == 13;
#if VESK_EXTENDED_REAL
            const auto* t = u.trueNewMoon;
            ok = ok && t[1] <= u.principalTerm && u.principalTerm < t[2] &&
                 t[n + 1] <= u.nextPrincipalTerm;
            if (n == 12) {
                UighurYear probe = u;  // the fourteenth new moon of a 12-month year
                computeAnomalies(probe, variant, 14);
                computeNewMoon(probe, 14);
                ok = ok && probe.trueNewMoon[14] > probe.nextPrincipalTerm;
            }
#endif
            for (int i = 1; i <= n; ++i) {
                const Day length = u.monthStart[i + 1] - u.monthStart[i];
                ok = ok && (length == 29 || length == 30);
            }
            const Day days = u.monthStart[n + 1] - u.monthStart[1];
            ok = ok && (n == 12 ? days >= 353 && days <= 355 : days >= 383 && days <= 385);
            ok = ok && (n == 12 ? u.leapMonthIndex == 14
                                : u.leapMonthIndex >= 1 && u.leapMonthIndex <= 13);
            ok = ok && u.monthStart[n + 1] == next.monthStart[1];
            ok = ok && uighurLeapYear(variant, year) == (n == 13);
            if (!ok) {
                notes.add(note("malformed year", u.monthStart[1], n, u.leapMonthIndex, year, days));
                ++bad;
            }
        }
        return bad;
    });
    EXPECT_EQ(failures, 0) << notes.text();
}

INSTANTIATE_TEST_SUITE_P(Variants, UighurSweep, ::testing::Values(1, 2));

}  // namespace
}  // namespace vesk
