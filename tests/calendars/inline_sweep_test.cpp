// The inline conversions of vesk/fast_calendars.h, reached by the generic
// to_date and to_day, against the library's calls they stand in for: every
// day of the range both ways, and dates of every shape and year width, every
// field of the results compared, refused or not.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/parallel_days.h"
#include "vesk/detail/library_calls.h"
#include "vesk/vesk.h"

namespace vesk::testing {
namespace {

std::string show(Date d) {
    return std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
}

std::string show(const DateResult& r) {
    return show(r.date) + " status " + std::to_string(static_cast<int>(r.status)) +
           (r.facts.leap ? " leap" : "");
}

bool same(const DateResult& a, const DateResult& b) {
    return a.status == b.status && a.date.day == b.date.day && a.date.month == b.date.month &&
           a.date.year == b.date.year && a.facts.leap == b.facts.leap &&
           a.facts.uighur_month_length == b.facts.uighur_month_length &&
           a.facts.hebrew_year_length == b.facts.hebrew_year_length;
}

bool same(const DayResult& a, const DayResult& b) {
    return a.status == b.status && a.day == b.day;
}

DateResult libraryDate(Variant v, Day day) {
    return detail::library_to_date(v, day);
}

DayResult libraryDay(Variant v, Date d) {
    return detail::library_day_of(v, d.day, d.month, d.year);
}

const Variant Inlined[] = {
    {Calendar::ethiopian, 1},       {Calendar::ethiopian, 2},   {Calendar::armenian, 1},
    {Calendar::indian_national, 1}, {Calendar::solar_hijri, 2}, {Calendar::mayan, 1},
    {Calendar::mayan, 2},           {Calendar::iso_week, 1},    {Calendar::solar_hijri, 3},
    {Calendar::french, 2},          {Calendar::bahai, 2},
};

class InlineSweep : public ::testing::TestWithParam<Variant> {};

// Each day to its date and back, and the dates beside it: the day after the
// month's last, the sixth and seventh extra day, the fifth and sixth of
// Ayyam-i-Ha, day 0 and month 0.
TEST_P(InlineSweep, EveryDayBothWaysAgreesWithTheLibrary) {
    const Variant v = GetParam();
    const std::int64_t step = days::sweepStep();
    const auto notes = days::overDayBlocks(
        first_day, last_day, 200000, [&](std::int64_t a, std::int64_t b, auto& out) {
            for (std::int64_t k = a; k <= b; k += step) {
                const Day day = static_cast<Day>(k);
                const DateResult fast = to_date(v, day), lib = libraryDate(v, day);
                if (!same(fast, lib)) {
                    out.push_back("to_date " + std::to_string(day) + ": " + show(fast) + " vs " +
                                  show(lib));
                    continue;
                }
                const Date d = lib.date;
                for (const Date probe :
                     {d, Date{d.day + 1, d.month, d.year}, Date{6, 13, d.year}, Date{7, 13, d.year},
                      Date{31, 1, d.year}, Date{30, 12, d.year}, Date{1, 53, d.year},
                      Date{8, 53, d.year}, Date{21, 18, d.year}, Date{5, 19, d.year},
                      Date{6, 19, d.year}, Date{20, 20, d.year}, Date{0, d.month, d.year},
                      Date{d.day, 0, d.year}, Date{32, d.month, d.year}}) {
                    if (!same(to_day(v, probe), libraryDay(v, probe)))
                        out.push_back("to_day " + show(probe));
                }
            }
        });
    EXPECT_TRUE(notes.empty()) << notes.size() << " differ, first: " << notes.front();
}

// Days outside the range, and dates of every month and day shape over the
// years at the edges of the range, of the clamps and of 32 bits.
TEST_P(InlineSweep, EdgesAgreeWithTheLibrary) {
    const Variant v = GetParam();
    constexpr std::int32_t lo = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t hi = std::numeric_limits<std::int32_t>::max();
    for (const Day day : {lo, -1, last_day + 1, hi})
        EXPECT_TRUE(same(to_date(v, day), libraryDate(v, day))) << day;
    std::vector<std::int32_t> years = {lo, lo + 1, hi - 1, hi, 0, 1, -1};
    // The clamps, and the ends of the 2820-year and 4000-year cycles.
    for (const std::int32_t around :
         {-100000, -10000, -7000, -6600, -6599, -2000, -6000, -5500, -4791, -4750, -2346,
          474,     500,    3294,  4000,  8000,  20000, 23000, 24000, 28200, 30000, 100000}) {
        for (std::int32_t y = around - 3; y <= around + 3; ++y)
            years.push_back(y);
    }
    // The years whose first or last days meet the range's ends.
    for (const Day edge : {first_day, last_day}) {
        const std::int32_t y = libraryDate(v, edge).date.year;
        for (std::int32_t k = y - 2; k <= y + 2; ++k)
            years.push_back(k);
    }
    for (const std::int32_t y : years)
        for (std::int32_t m = -1; m <= 55; ++m)
            for (std::int32_t d = -1; d <= 33; ++d) {
                const Date date{d, m, y};
                ASSERT_TRUE(same(to_day(v, date), libraryDay(v, date))) << show(date);
            }
}

INSTANTIATE_TEST_SUITE_P(Calendars, InlineSweep, ::testing::ValuesIn(Inlined));

// Variants beyond the table fall to not_representable as before.
TEST(InlineSweep, InvalidVariantsAreNotRepresentable) {
    for (const Calendar c :
         {Calendar::ethiopian, Calendar::armenian, Calendar::indian_national, Calendar::solar_hijri,
          Calendar::mayan, Calendar::iso_week, Calendar::french, Calendar::bahai})
        for (const int n : {0, 4, 255}) {
            const Variant v{c, static_cast<std::uint8_t>(n)};
            EXPECT_EQ(to_date(v, 2460000).status, Status::not_representable);
            EXPECT_EQ(to_day(v, Date{1, 1, 2000}).status, Status::not_representable);
        }
}

}  // namespace
}  // namespace vesk::testing
