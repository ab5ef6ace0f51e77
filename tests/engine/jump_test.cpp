// Steps by calendar units: known steps and their failures in every calendar,
// and a month forward then back returning to its start.
#include <gtest/gtest.h>

#include <random>

#include "session/adapter.h"
#include "tests/engine/engine_support.h"
#include "tests/support/jump_keys.h"

namespace vesk::testing {
namespace {

constexpr std::uint8_t AltD = 32, AltW = 17, AltM = 50, AltY = 21, AltT = 20, AltC = 46;

struct JumpCase {
    Calendar kind;
    int variant;
    std::uint8_t key;
    std::int32_t d, m, y;  // start
    Status status;
    std::int32_t ed, em, ey;  // result on Valid
};

const JumpCase JumpCases[] = {
    {Calendar::gregorian, 1, 'M', 28, 1, 2001, Status::valid, 28, 2, 2001},
    {Calendar::gregorian, 1, 'M', 30, 1, 2001, Status::not_representable, 0, 0, 0},
    {Calendar::gregorian, 1, 'M', 31, 1, 2001, Status::not_representable, 0, 0, 0},
    {Calendar::gregorian, 1, 'M', 31, 3, 2001, Status::not_representable, 0, 0, 0},
    {Calendar::gregorian, 1, 'M', 31, 7, 2001, Status::valid, 31, 8, 2001},
    {Calendar::gregorian, 1, AltM, 29, 3, 2000, Status::valid, 29, 2, 2000},
    {Calendar::gregorian, 1, AltM, 29, 3, 2001, Status::no_such_day_earlier, 0, 0, 0},
    {Calendar::gregorian, 1, AltM, 31, 3, 2001, Status::no_such_day_earlier, 0, 0, 0},
    {Calendar::gregorian, 1, AltM, 15, 1, 2001, Status::valid, 15, 12, 2000},
    {Calendar::gregorian, 1, 'Y', 29, 2, 2000, Status::not_leap_year, 0, 0, 0},
    {Calendar::gregorian, 1, 'T', 29, 2, 2000, Status::not_leap_year, 0, 0, 0},
    {Calendar::gregorian, 1, AltC, 29, 2, 2000, Status::not_leap_year, 0, 0, 0},
    {Calendar::gregorian, 1, 'Y', 29, 2, 1996, Status::not_leap_year, 0, 0, 0},
    {Calendar::gregorian, 1, 'C', 29, 2, 1904, Status::valid, 29, 2, 2004},
    {Calendar::gregorian, 1, AltY, 1, 3, 2000, Status::valid, 1, 3, 1999},
    {Calendar::gregorian, 1, 'T', 5, 6, 1990, Status::valid, 5, 6, 2000},
    {Calendar::gregorian, 1, 'C', 5, 6, 1900, Status::valid, 5, 6, 2000},
    {Calendar::gregorian, 1, 'C', 1, 1, 22600, Status::too_late, 0, 0, 0},
    {Calendar::gregorian, 1, AltT, 1, 1, -4710, Status::too_early, 0, 0, 0},
    {Calendar::gregorian, 1, 'D', 31, 12, 2000, Status::valid, 1, 1, 2001},
    {Calendar::gregorian, 1, 'W', 28, 2, 2000, Status::valid, 6, 3, 2000},
    {Calendar::gregorian, 1, AltW, 3, 1, 2001, Status::valid, 27, 12, 2000},
    {Calendar::gregorian, 1, 'D', 19, 12, 22666, Status::not_representable, 0, 0, 0},
    {Calendar::gregorian, 1, AltD, 24, 11, -4713, Status::not_representable, 0, 0, 0},
    {Calendar::gregorian, 1, AltM, 24, 11, -4713, Status::no_such_day_earlier, 0, 0, 0},
    {Calendar::gregorian, 1, 'M', 19, 12, 22666, Status::not_representable, 0, 0, 0},
    {Calendar::gregorian, 1, 'X', 1, 1, 2000, Status::not_representable, 0, 0, 0},  // no such step
    {Calendar::gregorian, 1, 0, 1, 1, 2000, Status::not_representable, 0, 0, 0},
    {Calendar::julian, 1, 'C', 29, 2, 1900, Status::valid, 29, 2, 2000},
    {Calendar::julian, 2, 'Y', 29, 2, 2, Status::not_leap_year, 0, 0, 0},
    {Calendar::julian, 2, 'M', 29, 1, 2, Status::valid, 29, 2, 2},
    {Calendar::julian, 2, 'M', 29, 1, 3, Status::not_representable, 0, 0, 0},
    {Calendar::byzantine, 1, 'M', 29, 4, 3, Status::valid, 29, 5, 3},
    {Calendar::byzantine, 1, 'M', 29, 4, 2, Status::not_representable, 0, 0, 0},
    {Calendar::byzantine, 2, AltM, 31, 7, 5, Status::no_such_day_earlier, 0, 0, 0},
    {Calendar::byzantine, 2, AltM, 31, 5, 5, Status::valid, 31, 4, 5},
    {Calendar::byzantine, 2, 'Y', 29, 6, 3, Status::not_leap_year, 0, 0, 0},
    {Calendar::hebrew, 1, 'M', 15, 6, 5758, Status::valid, 15, 8, 5758},
    {Calendar::hebrew, 1, 'M', 15, 6, 5757, Status::valid, 15, 7, 5757},
    {Calendar::hebrew, 1, 'M', 30, 6, 5757, Status::not_representable, 0, 0, 0},
    {Calendar::hebrew, 1, 'Y', 1, 7, 5757, Status::month_absent, 0, 0, 0},
    {Calendar::hebrew, 1, AltM, 15, 8, 5758, Status::valid, 15, 6, 5758},
    {Calendar::hebrew, 1, AltM, 15, 8, 5757, Status::valid, 15, 7, 5757},
    {Calendar::hebrew, 1, 'Y', 30, 2, 5760, Status::heshvan_short, 0, 0, 0},
    {Calendar::hebrew, 1, 'Y', 30, 3, 5760, Status::kislev_short, 0, 0, 0},
    {Calendar::hebrew, 1, 'M', 29, 13, 5757, Status::valid, 29, 1, 5758},
    {Calendar::hebrew, 1, AltY, 5, 5, 1, Status::too_early, 0, 0, 0},
    {Calendar::hebrew, 1, AltM, 5, 1, 1, Status::no_such_day_earlier, 0, 0, 0},
    {Calendar::egyptian, 1, 'M', 10, 12, 1, Status::valid, 10, 1, 2},
    {Calendar::egyptian, 1, 'M', 3, 12, 1, Status::valid, 3, 13, 1},
    {Calendar::egyptian, 1, 'M', 3, 13, 1, Status::valid, 3, 1, 2},
    {Calendar::egyptian, 1, AltM, 10, 1, 2, Status::valid, 10, 12, 1},
    {Calendar::egyptian, 1, AltM, 3, 1, 2, Status::valid, 3, 13, 1},
    {Calendar::egyptian, 1, AltM, 18, 2, -3968, Status::not_representable, 0, 0, 0},
    {Calendar::egyptian, 1, AltM, 30, 3, -3968, Status::valid, 30, 2, -3968},
    {Calendar::egyptian, 3, 'C', 1, 1, 1, Status::valid, 1, 1, 101},
    {Calendar::coptic, 1, 'M', 6, 13, 3, Status::valid, 6, 1, 4},
    {Calendar::coptic, 1, 'M', 6, 12, 4, Status::valid, 6, 1, 5},
    {Calendar::coptic, 1, 'M', 6, 12, 3, Status::valid, 6, 13, 3},
    {Calendar::coptic, 1, AltM, 6, 1, 5, Status::valid, 6, 12, 4},
    {Calendar::coptic, 1, AltM, 6, 1, 4, Status::valid, 6, 13, 3},
    {Calendar::coptic, 1, 'Y', 6, 13, 3, Status::not_leap_year, 0, 0, 0},
    {Calendar::coptic, 3, 'T', 6, 13, 4, Status::not_leap_year, 0, 0, 0},
    {Calendar::coptic, 3, 'C', 6, 13, 4, Status::valid, 6, 13, 104},
    {Calendar::persian, 2, 'M', 10, 8, 1, Status::valid, 10, 10, 1},
    {Calendar::persian, 2, AltM, 10, 10, 1, Status::valid, 10, 8, 1},
    {Calendar::persian, 1, 'M', 10, 12, 1, Status::valid, 10, 1, 2},
    {Calendar::persian, 3, 'M', 6, 9, 1, Status::valid, 6, 10, 1},
    {Calendar::persian, 3, 'Y', 6, 9, 1, Status::day_beyond_month, 0, 0, 0},
    {Calendar::islamic, 1, 'M', 30, 1, 1, Status::not_representable, 0, 0, 0},
    {Calendar::islamic, 1, AltM, 30, 3, 1, Status::no_such_day_earlier, 0, 0, 0},
    {Calendar::islamic, 1, 'M', 29, 12, 1, Status::valid, 29, 1, 2},
    {Calendar::islamic, 2, 'Y', 30, 12, 15, Status::not_leap_year, 0, 0, 0},
    {Calendar::islamic, 4, AltM, 30, 1, 16, Status::valid, 30, 12, 15},
    // The astronomical calendars step through the same machinery.
    {Calendar::uighur, 1, 'C', 1, 1, 761, Status::valid, 1, 1, 821},
    {Calendar::uighur, 2, 'T', 1, 1, 761, Status::valid, 1, 1, 771},
    {Calendar::uighur, 1, AltC, 1, 1, 761, Status::valid, 1, 1, 701},
    {Calendar::maliki, 1, 'M', 6, 13, 2, Status::valid, 6, 1, 3},
    {Calendar::maliki, 1, 'M', 10, 12, 1, Status::valid, 10, 1, 2},
    {Calendar::maliki, 1, AltM, 10, 1, 2, Status::valid, 10, 12, 1},
    {Calendar::maliki, 1, AltM, 3, 1, 2, Status::valid, 3, 13, 1},
};

class JumpTable : public ::testing::TestWithParam<JumpCase> {};

TEST_P(JumpTable, StepsOrFailsUntouched) {
    const JumpCase c = GetParam();
    SessionState s = engineSession(c.kind, c.variant);
    Day day = -1;
    dateToDay(s, c.kind, day, c.d, c.m, c.y);
    ASSERT_EQ(s.status, Status::valid) << "start " << dateText(c.d, c.m, c.y);
    const Day start = day;
    std::int32_t d = c.d, m = c.m, y = c.y;
    jumpByKey(s, c.kind, c.key, day, d, m, y);
    ASSERT_EQ(s.status, c.status);
    if (c.status != Status::valid) {
        EXPECT_EQ(day, start);
        EXPECT_EQ(dateText(d, m, y), dateText(c.d, c.m, c.y));
        return;
    }
    EXPECT_EQ(dateText(d, m, y), dateText(c.ed, c.em, c.ey));
    Day expected = -1;
    dateToDay(s, c.kind, expected, c.ed, c.em, c.ey);
    EXPECT_EQ(day, expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, JumpTable, ::testing::ValuesIn(JumpCases));

struct DayNumberCase {
    std::uint8_t key;
    Day start;
    Status status;
    Day end;
};

TEST(DayNumberJumps, StepsOfPowersOfTen) {
    const DayNumberCase cases[] = {
        {'M', 9999899, Status::valid, 9999999},
        {'M', 9999950, Status::too_late, 0},
        {AltM, 50, Status::not_representable, 0},
        {AltM, 100, Status::valid, 0},
        {'D', 9999999, Status::not_representable, 0},
        {'W', 100, Status::valid, 110},
        {AltW, 5, Status::not_representable, 0},
        {'Y', 5, Status::valid, 1005},
        {AltT, 10000, Status::valid, 0},
        {'C', 9900000, Status::not_representable, 0},
        {AltC, 123456, Status::valid, 23456},
        {'Q', 5, Status::not_representable, 0},
    };
    for (const DayNumberCase& c : cases) {
        SessionState s = engineSession(Calendar::day_number);
        Day day = c.start;
        std::int32_t d = 1, m = 2, y = 3;
        jumpByKey(s, Calendar::day_number, c.key, day, d, m, y);
        EXPECT_EQ(s.status, c.status) << c.key << " from " << c.start;
        EXPECT_EQ(day, c.status == Status::valid ? c.end : c.start) << c.key << " from " << c.start;
        EXPECT_EQ(dateText(d, m, y), "1/2/3");
    }
}

class MonthRoundTrip : public ::testing::TestWithParam<CalendarVariant> {};

// Over a sample of days: every successful step lands on its day's own date,
// keeps the day of the month, and a month forward then back (or back then
// forward) returns to the start whenever both steps succeed.
TEST_P(MonthRoundTrip, ForwardThenBack) {
    const CalendarVariant cv = GetParam();
    SessionState s = engineSession(cv.kind, cv.variant);
    std::mt19937 rng(7);
    std::uniform_int_distribution<Day> anyDay(first_day, last_day);
    const bool astronomical = cv.kind == Calendar::maliki || cv.kind == Calendar::uighur;
    const int samples = astronomical ? 1500 : 20000;
    int bothSucceeded = 0;
    for (int i = 0; i < samples; ++i) {
        const Day start = i < 400 ? 2451500 + i : anyDay(rng);
        for (auto [there, back] : {std::pair<std::uint8_t, std::uint8_t>{'M', AltM}, {AltM, 'M'}}) {
            std::int32_t d0, m0, y0;
            dayToDate(s, cv.kind, start, d0, m0, y0);
            if (s.status != Status::valid) continue;
            Day day = start;
            std::int32_t d = d0, m = m0, y = y0;
            jumpByKey(s, cv.kind, there, day, d, m, y);
            if (s.status != Status::valid) continue;
            std::int32_t cd, cm, cy;
            dayToDate(s, cv.kind, day, cd, cm, cy);
            ASSERT_EQ(dateText(cd, cm, cy), dateText(d, m, y)) << "from day " << start;
            ASSERT_EQ(d, d0) << "from day " << start;
            jumpByKey(s, cv.kind, back, day, d, m, y);
            if (s.status != Status::valid) continue;
            ++bothSucceeded;
            ASSERT_EQ(day, start) << describe(cv) << " from " << dateText(d0, m0, y0);
            ASSERT_EQ(dateText(d, m, y), dateText(d0, m0, y0));
        }
    }
    EXPECT_GT(bothSucceeded, samples * 3 / 2);
}

std::vector<CalendarVariant> calendarsWithDates() {
    auto all = arithmeticVariants();
    for (int v = 1; v <= 4; ++v)
        all.push_back({Calendar::maliki, v});
    for (int v = 1; v <= 2; ++v)
        all.push_back({Calendar::uighur, v});
    return all;
}

INSTANTIATE_TEST_SUITE_P(AllVariants, MonthRoundTrip, ::testing::ValuesIn(calendarsWithDates()),
                         [](const auto& info) { return describe(info.param); });

}  // namespace
}  // namespace vesk::testing
