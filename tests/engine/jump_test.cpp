// Steps by calendar units: known steps and their failures in every calendar,
// and a month forward then back returning to its start.
#include <gtest/gtest.h>

#include <random>

#include "tests/support/jump_keys.h"
#include "engine/calendar.h"
#include "tests/engine/engine_support.h"

namespace vesk::testing {
namespace {

constexpr std::uint8_t AltD = 32, AltW = 17, AltM = 50, AltY = 21, AltT = 20, AltC = 46;

struct JumpCase {
    CalendarKind kind;
    int variant;
    std::uint8_t key;
    std::int32_t d, m, y;  // start
    std::int16_t status;
    std::int32_t ed, em, ey;  // result on Valid
};

const JumpCase JumpCases[] = {
    {Gregorian, 1, 'M', 28, 1, 2001, Valid, 28, 2, 2001},
    {Gregorian, 1, 'M', 30, 1, 2001, NotRepresentable, 0, 0, 0},
    {Gregorian, 1, 'M', 31, 1, 2001, NotRepresentable, 0, 0, 0},
    {Gregorian, 1, 'M', 31, 3, 2001, NotRepresentable, 0, 0, 0},
    {Gregorian, 1, 'M', 31, 7, 2001, Valid, 31, 8, 2001},
    {Gregorian, 1, AltM, 29, 3, 2000, Valid, 29, 2, 2000},
    {Gregorian, 1, AltM, 29, 3, 2001, NoSuchDayEarlier, 0, 0, 0},
    {Gregorian, 1, AltM, 31, 3, 2001, NoSuchDayEarlier, 0, 0, 0},
    {Gregorian, 1, AltM, 15, 1, 2001, Valid, 15, 12, 2000},
    {Gregorian, 1, 'Y', 29, 2, 2000, NotLeapYear, 0, 0, 0},
    {Gregorian, 1, 'T', 29, 2, 2000, NotLeapYear, 0, 0, 0},
    {Gregorian, 1, AltC, 29, 2, 2000, NotLeapYear, 0, 0, 0},
    {Gregorian, 1, 'Y', 29, 2, 1996, NotLeapYear, 0, 0, 0},
    {Gregorian, 1, 'C', 29, 2, 1904, Valid, 29, 2, 2004},
    {Gregorian, 1, AltY, 1, 3, 2000, Valid, 1, 3, 1999},
    {Gregorian, 1, 'T', 5, 6, 1990, Valid, 5, 6, 2000},
    {Gregorian, 1, 'C', 5, 6, 1900, Valid, 5, 6, 2000},
    {Gregorian, 1, 'C', 1, 1, 22600, TooLate, 0, 0, 0},
    {Gregorian, 1, AltT, 1, 1, -4710, TooEarly, 0, 0, 0},
    {Gregorian, 1, 'D', 31, 12, 2000, Valid, 1, 1, 2001},
    {Gregorian, 1, 'W', 28, 2, 2000, Valid, 6, 3, 2000},
    {Gregorian, 1, AltW, 3, 1, 2001, Valid, 27, 12, 2000},
    {Gregorian, 1, 'D', 19, 12, 22666, NotRepresentable, 0, 0, 0},
    {Gregorian, 1, AltD, 24, 11, -4713, NotRepresentable, 0, 0, 0},
    {Gregorian, 1, AltM, 24, 11, -4713, NoSuchDayEarlier, 0, 0, 0},
    {Gregorian, 1, 'M', 19, 12, 22666, NotRepresentable, 0, 0, 0},
    {Gregorian, 1, 'X', 1, 1, 2000, NotRepresentable, 0, 0, 0},  // no such step
    {Gregorian, 1, 0, 1, 1, 2000, NotRepresentable, 0, 0, 0},
    {Julian, 1, 'C', 29, 2, 1900, Valid, 29, 2, 2000},
    {Julian, 2, 'Y', 29, 2, 2, NotLeapYear, 0, 0, 0},
    {Julian, 2, 'M', 29, 1, 2, Valid, 29, 2, 2},
    {Julian, 2, 'M', 29, 1, 3, NotRepresentable, 0, 0, 0},
    {Byzantine, 1, 'M', 29, 4, 3, Valid, 29, 5, 3},
    {Byzantine, 1, 'M', 29, 4, 2, NotRepresentable, 0, 0, 0},
    {Byzantine, 2, AltM, 31, 7, 5, NoSuchDayEarlier, 0, 0, 0},
    {Byzantine, 2, AltM, 31, 5, 5, Valid, 31, 4, 5},
    {Byzantine, 2, 'Y', 29, 6, 3, NotLeapYear, 0, 0, 0},
    {Hebrew, 1, 'M', 15, 6, 5758, Valid, 15, 8, 5758},
    {Hebrew, 1, 'M', 15, 6, 5757, Valid, 15, 7, 5757},
    {Hebrew, 1, 'M', 30, 6, 5757, NotRepresentable, 0, 0, 0},
    {Hebrew, 1, 'Y', 1, 7, 5757, MonthAbsent, 0, 0, 0},
    {Hebrew, 1, AltM, 15, 8, 5758, Valid, 15, 6, 5758},
    {Hebrew, 1, AltM, 15, 8, 5757, Valid, 15, 7, 5757},
    {Hebrew, 1, 'Y', 30, 2, 5760, HeshvanShort, 0, 0, 0},
    {Hebrew, 1, 'Y', 30, 3, 5760, KislevShort, 0, 0, 0},
    {Hebrew, 1, 'M', 29, 13, 5757, Valid, 29, 1, 5758},
    {Hebrew, 1, AltY, 5, 5, 1, TooEarly, 0, 0, 0},
    {Hebrew, 1, AltM, 5, 1, 1, NoSuchDayEarlier, 0, 0, 0},
    {Egyptian, 1, 'M', 10, 12, 1, Valid, 10, 1, 2},
    {Egyptian, 1, 'M', 3, 12, 1, Valid, 3, 13, 1},
    {Egyptian, 1, 'M', 3, 13, 1, Valid, 3, 1, 2},
    {Egyptian, 1, AltM, 10, 1, 2, Valid, 10, 12, 1},
    {Egyptian, 1, AltM, 3, 1, 2, Valid, 3, 13, 1},
    {Egyptian, 1, AltM, 18, 2, -3968, NotRepresentable, 0, 0, 0},
    {Egyptian, 1, AltM, 30, 3, -3968, Valid, 30, 2, -3968},
    {Egyptian, 3, 'C', 1, 1, 1, Valid, 1, 1, 101},
    {Coptic, 1, 'M', 6, 13, 3, Valid, 6, 1, 4},
    {Coptic, 1, 'M', 6, 12, 4, Valid, 6, 1, 5},
    {Coptic, 1, 'M', 6, 12, 3, Valid, 6, 13, 3},
    {Coptic, 1, AltM, 6, 1, 5, Valid, 6, 12, 4},
    {Coptic, 1, AltM, 6, 1, 4, Valid, 6, 13, 3},
    {Coptic, 1, 'Y', 6, 13, 3, NotLeapYear, 0, 0, 0},
    {Coptic, 3, 'T', 6, 13, 4, NotLeapYear, 0, 0, 0},
    {Coptic, 3, 'C', 6, 13, 4, Valid, 6, 13, 104},
    {Persian, 2, 'M', 10, 8, 1, Valid, 10, 10, 1},
    {Persian, 2, AltM, 10, 10, 1, Valid, 10, 8, 1},
    {Persian, 1, 'M', 10, 12, 1, Valid, 10, 1, 2},
    {Persian, 3, 'M', 6, 9, 1, Valid, 6, 10, 1},
    {Persian, 3, 'Y', 6, 9, 1, DayBeyondMonth, 0, 0, 0},
    {Islamic, 1, 'M', 30, 1, 1, NotRepresentable, 0, 0, 0},
    {Islamic, 1, AltM, 30, 3, 1, NoSuchDayEarlier, 0, 0, 0},
    {Islamic, 1, 'M', 29, 12, 1, Valid, 29, 1, 2},
    {Islamic, 2, 'Y', 30, 12, 15, NotLeapYear, 0, 0, 0},
    {Islamic, 4, AltM, 30, 1, 16, Valid, 30, 12, 15},
    // The astronomical calendars step through the same machinery.
    {Uighur, 1, 'C', 1, 1, 761, Valid, 1, 1, 821},
    {Uighur, 2, 'T', 1, 1, 761, Valid, 1, 1, 771},
    {Uighur, 1, AltC, 1, 1, 761, Valid, 1, 1, 701},
    {Maliki, 1, 'M', 6, 13, 2, Valid, 6, 1, 3},
    {Maliki, 1, 'M', 10, 12, 1, Valid, 10, 1, 2},
    {Maliki, 1, AltM, 10, 1, 2, Valid, 10, 12, 1},
    {Maliki, 1, AltM, 3, 1, 2, Valid, 3, 13, 1},
};

class JumpTable : public ::testing::TestWithParam<JumpCase> {};

TEST_P(JumpTable, StepsOrFailsUntouched) {
    const JumpCase c = GetParam();
    SessionState s = engineSession(c.kind, c.variant);
    JulianDay day = -1;
    dateToDay(s, c.kind, day, c.d, c.m, c.y);
    ASSERT_EQ(s.status, Valid) << "start " << dateText(c.d, c.m, c.y);
    const JulianDay start = day;
    std::int32_t d = c.d, m = c.m, y = c.y;
    jumpByKey(s, c.kind, c.key, day, d, m, y);
    ASSERT_EQ(s.status, c.status);
    if (c.status != Valid) {
        EXPECT_EQ(day, start);
        EXPECT_EQ(dateText(d, m, y), dateText(c.d, c.m, c.y));
        return;
    }
    EXPECT_EQ(dateText(d, m, y), dateText(c.ed, c.em, c.ey));
    JulianDay expected = -1;
    dateToDay(s, c.kind, expected, c.ed, c.em, c.ey);
    EXPECT_EQ(day, expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, JumpTable, ::testing::ValuesIn(JumpCases));

struct DayNumberCase {
    std::uint8_t key;
    JulianDay start;
    std::int16_t status;
    JulianDay end;
};

TEST(DayNumberJumps, StepsOfPowersOfTen) {
    const DayNumberCase cases[] = {
        {'M', 9999899, Valid, 9999999},
        {'M', 9999950, TooLate, 0},
        {AltM, 50, NotRepresentable, 0},
        {AltM, 100, Valid, 0},
        {'D', 9999999, NotRepresentable, 0},
        {'W', 100, Valid, 110},
        {AltW, 5, NotRepresentable, 0},
        {'Y', 5, Valid, 1005},
        {AltT, 10000, Valid, 0},
        {'C', 9900000, NotRepresentable, 0},
        {AltC, 123456, Valid, 23456},
        {'Q', 5, NotRepresentable, 0},
    };
    for (const DayNumberCase& c : cases) {
        SessionState s = engineSession(DayNumber);
        JulianDay day = c.start;
        std::int32_t d = 1, m = 2, y = 3;
        jumpByKey(s, DayNumber, c.key, day, d, m, y);
        EXPECT_EQ(s.status, c.status) << c.key << " from " << c.start;
        EXPECT_EQ(day, c.status == Valid ? c.end : c.start) << c.key << " from " << c.start;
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
    std::uniform_int_distribution<JulianDay> anyDay(FirstDay, LastDay);
    const bool astronomical = cv.kind == Maliki || cv.kind == Uighur;
    const int samples = astronomical ? 1500 : 20000;
    int bothSucceeded = 0;
    for (int i = 0; i < samples; ++i) {
        const JulianDay start = i < 400 ? 2451500 + i : anyDay(rng);
        for (auto [there, back] : {std::pair<std::uint8_t, std::uint8_t>{'M', AltM}, {AltM, 'M'}}) {
            std::int32_t d0, m0, y0;
            dayToDate(s, cv.kind, start, d0, m0, y0);
            if (s.status != Valid) continue;
            JulianDay day = start;
            std::int32_t d = d0, m = m0, y = y0;
            jumpByKey(s, cv.kind, there, day, d, m, y);
            if (s.status != Valid) continue;
            std::int32_t cd, cm, cy;
            dayToDate(s, cv.kind, day, cd, cm, cy);
            ASSERT_EQ(dateText(cd, cm, cy), dateText(d, m, y)) << "from day " << start;
            ASSERT_EQ(d, d0) << "from day " << start;
            jumpByKey(s, cv.kind, back, day, d, m, y);
            if (s.status != Valid) continue;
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
        all.push_back({Maliki, v});
    for (int v = 1; v <= 2; ++v)
        all.push_back({Uighur, v});
    return all;
}

INSTANTIATE_TEST_SUITE_P(AllVariants, MonthRoundTrip, ::testing::ValuesIn(calendarsWithDates()),
                         [](const auto& info) { return describe(info.param); });

}  // namespace
}  // namespace vesk::testing
