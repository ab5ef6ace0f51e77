// Known dates of every arithmetic calendar in both directions, with the codes
// and the order of the checks, and the shared helpers.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/engine_internal.h"
#include "session/adapter.h"
#include "tests/engine/engine_support.h"

namespace vesk::testing {
namespace {

constexpr Day AnyDay = -2;  // valid, day not pinned: only the round trip is checked
constexpr Day Sentinel = -777;

struct DateCase {
    Calendar kind;
    int variant;
    std::int32_t d, m, y;
    Status status;
    Day day;  // for Valid
};

const DateCase DateCases[] = {
    // Gregorian
    {Calendar::gregorian, 1, 1, 1, 1, Status::valid, 1721426},
    {Calendar::gregorian, 1, 24, 11, -4713, Status::valid, 0},
    {Calendar::gregorian, 1, 19, 12, 22666, Status::valid, 9999999},
    {Calendar::gregorian, 1, 23, 11, -4713, Status::too_early, 0},
    {Calendar::gregorian, 1, 20, 12, 22666, Status::too_late, 0},
    {Calendar::gregorian, 1, 1, 1, -9999, Status::too_early, 0},
    {Calendar::gregorian, 1, 15, 10, 1582, Status::valid, 2299161},
    {Calendar::gregorian, 1, 1, 1, 2000, Status::valid, 2451545},
    {Calendar::gregorian, 1, 29, 2, 1900, Status::not_leap_year, 0},
    {Calendar::gregorian, 1, 29, 2, 2000, Status::valid, 2451604},
    {Calendar::gregorian, 1, 30, 2, 2000, Status::day_beyond_month, 0},
    {Calendar::gregorian, 1, 31, 4, 2001, Status::day_beyond_month, 0},
    {Calendar::gregorian, 1, 29, 2, 0, Status::valid, 1721119},
    {Calendar::gregorian, 1, 29, 2, -400, Status::valid, 1575022},
    {Calendar::gregorian, 1, 29, 2, -100, Status::not_leap_year, 0},
    {Calendar::gregorian, 1, 31, 12, 2000, Status::valid, 2451910},
    {Calendar::gregorian, 1, 31, 12, 1996, Status::valid, 2450449},
    {Calendar::gregorian, 1, 31, 12, 1900, Status::valid, 2415385},
    // Julian, Anno Domini and Spanish era
    {Calendar::julian, 1, 4, 10, 1582, Status::valid, 2299160},
    {Calendar::julian, 1, 29, 2, 1900, Status::valid, 2415092},
    {Calendar::julian, 1, 1, 1, 1, Status::valid, 1721424},
    {Calendar::julian, 1, 1, 1, -4712, Status::valid, 0},
    {Calendar::julian, 1, 4, 7, 22666, Status::valid, 9999999},
    {Calendar::julian, 1, 1, 1, 22667, Status::too_late, 0},
    {Calendar::julian, 1, 29, 2, 1901, Status::not_leap_year, 0},
    {Calendar::julian, 2, 4, 10, 1620, Status::valid, 2299160},
    {Calendar::julian, 2, 1, 1, 1, Status::valid, 1707544},
    {Calendar::julian, 2, 29, 2, 2, Status::valid, 1707968},
    {Calendar::julian, 2, 29, 2, 4, Status::not_leap_year, 0},
    {Calendar::julian, 2, 1, 1, -4674, Status::valid, 0},
    {Calendar::julian, 2, 4, 7, 22704, Status::valid, 9999999},
    // Hebrew
    {Calendar::hebrew, 1, 1, 1, 1, Status::valid, 347998},
    {Calendar::hebrew, 1, 1, 1, 5758, Status::valid, 2450724},
    {Calendar::hebrew, 1, 23, 4, 5760, Status::valid, 2451545},
    {Calendar::hebrew, 1, 29, 13, 8539, Status::valid, 3466843},
    {Calendar::hebrew, 1, 1, 1, 8540, Status::valid, 3466844},
    {Calendar::hebrew, 1, 16, 1, 26427, Status::valid, 9999999},
    {Calendar::hebrew, 1, 17, 1, 26427, Status::too_late, 0},
    {Calendar::hebrew, 1, 30, 2, 5758, Status::heshvan_short, 0},
    {Calendar::hebrew, 1, 30, 3, 5758, Status::valid, 2450812},
    {Calendar::hebrew, 1, 1, 7, 5758, Status::month_absent, 0},
    {Calendar::hebrew, 1, 31, 7, 5758, Status::month_absent, 0},  // month before day
    {Calendar::hebrew, 1, 1, 7, 5757, Status::valid, AnyDay},
    {Calendar::hebrew, 1, 30, 6, 5757, Status::valid, AnyDay},
    {Calendar::hebrew, 1, 30, 6, 5758, Status::day_beyond_month, 0},
    {Calendar::hebrew, 1, 30, 7, 5757, Status::day_beyond_month, 0},
    {Calendar::hebrew, 1, 30, 2, 5761, Status::heshvan_short, 0},  // 353 days: both short
    {Calendar::hebrew, 1, 30, 3, 5761, Status::kislev_short, 0},
    {Calendar::hebrew, 1, 30, 2, 5760, Status::valid, AnyDay},  // 385 days: both full
    {Calendar::hebrew, 1, 30, 3, 5760, Status::valid, AnyDay},
    {Calendar::hebrew, 1, 31, 1, 5760, Status::day_beyond_month, 0},
    {Calendar::hebrew, 1, 1, 1, 0, Status::too_early, 0},
    {Calendar::hebrew, 1, 1, 7, -3, Status::too_early, 0},  // the year before anything else
    // Egyptian
    {Calendar::egyptian, 1, 1, 1, 1, Status::valid, 1448638},
    {Calendar::egyptian, 1, 5, 13, 1, Status::valid, 1449002},
    {Calendar::egyptian, 1, 6, 13, 1, Status::day_beyond_month, 0},
    {Calendar::egyptian, 1, 31, 12, 1, Status::day_beyond_month, 0},
    {Calendar::egyptian, 1, 18, 2, -3968, Status::valid, 0},
    {Calendar::egyptian, 1, 22, 5, 23429, Status::valid, 9999999},
    {Calendar::egyptian, 1, 1, 1, 425, Status::valid, 1603398},
    {Calendar::egyptian, 2, 1, 1, 1, Status::valid, 1603398},
    {Calendar::egyptian, 3, 1, 1, 1, Status::valid, 1763633},
    {Calendar::egyptian, 4, 1, 1, 1, Status::valid, 1771298},
    // Byzantine
    {Calendar::byzantine, 1, 1, 1, 1, Status::valid, 1607739},
    {Calendar::byzantine, 1, 1, 1, 2312, Status::valid, 2451832},
    {Calendar::byzantine, 1, 29, 5, 3, Status::valid, 1608620},
    {Calendar::byzantine, 1, 29, 5, 1, Status::not_leap_year, 0},
    {Calendar::byzantine, 1, 30, 5, 3, Status::day_beyond_month, 0},
    {Calendar::byzantine, 1, 1, 4, -4401, Status::valid, 0},
    {Calendar::byzantine, 2, 1, 1, 1, Status::valid, 1607709},
    {Calendar::byzantine, 2, 1, 1, 2312, Status::valid, 2451802},
    {Calendar::byzantine, 2, 1, 2, 2312, Status::valid, 2451832},
    {Calendar::byzantine, 2, 29, 6, 3, Status::valid, 1608620},
    {Calendar::byzantine, 2, 29, 6, 1, Status::not_leap_year, 0},
    {Calendar::byzantine, 2, 29, 5, 1, Status::valid, 1607859},
    // Coptic
    {Calendar::coptic, 1, 1, 1, 1, Status::valid, 1825030},
    {Calendar::coptic, 1, 1, 1, 1717, Status::valid, 2451799},
    {Calendar::coptic, 1, 6, 13, 3, Status::valid, AnyDay},
    {Calendar::coptic, 1, 6, 13, 4, Status::not_leap_year, 0},
    {Calendar::coptic, 1, 7, 13, 3, Status::day_beyond_month, 0},
    {Calendar::coptic, 1, 7, 13, 4, Status::day_beyond_month, 0},
    {Calendar::coptic, 2, 1, 1, 1, Status::valid, 1825030},
    {Calendar::coptic, 3, 6, 13, 4, Status::valid, AnyDay},
    {Calendar::coptic, 3, 6, 13, 3, Status::not_leap_year, 0},
    {Calendar::coptic, 3, 1, 1, 1, Status::valid, 1710707},
    {Calendar::coptic, 4, 6, 13, 2, Status::valid, AnyDay},
    {Calendar::coptic, 4, 6, 13, 3, Status::not_leap_year, 0},
    {Calendar::coptic, 4, 1, 1, 1, Status::valid, 1603323},
    // Islamic
    {Calendar::islamic, 1, 1, 1, 1, Status::valid, 1948439},
    {Calendar::islamic, 2, 1, 1, 1, Status::valid, 1948439},
    {Calendar::islamic, 3, 1, 1, 1, Status::valid, 1948440},
    {Calendar::islamic, 4, 1, 1, 1, Status::valid, 1948440},
    {Calendar::islamic, 1, 1, 1, 1421, Status::valid, 2451640},
    {Calendar::islamic, 4, 1, 1, 1421, Status::valid, 2451641},
    {Calendar::islamic, 1, 30, 12, 16, Status::valid, 1954108},
    {Calendar::islamic, 3, 30, 12, 16, Status::valid, AnyDay},
    {Calendar::islamic, 2, 30, 12, 16, Status::not_leap_year, 0},
    {Calendar::islamic, 4, 30, 12, 16, Status::not_leap_year, 0},
    {Calendar::islamic, 2, 30, 12, 15, Status::valid, 1953754},
    {Calendar::islamic, 1, 30, 12, 15, Status::not_leap_year, 0},
    {Calendar::islamic, 1, 30, 12, 30, Status::not_leap_year, 0},
    {Calendar::islamic, 1, 30, 2, 1, Status::day_beyond_month, 0},
    {Calendar::islamic, 1, 31, 1, 1, Status::day_beyond_month, 0},
    {Calendar::islamic, 1, 17, 8, -5498, Status::valid, 0},
    {Calendar::islamic, 3, 16, 8, -5498, Status::valid, 0},
    {Calendar::islamic, 1, 25, 12, 22721, Status::valid, 9999999},
    {Calendar::islamic, 3, 24, 12, 22721, Status::valid, 9999999},
    // Persian
    {Calendar::persian, 1, 1, 1, 1, Status::valid, 1952063},
    {Calendar::persian, 1, 5, 13, 1, Status::valid, 1952427},
    {Calendar::persian, 1, 6, 13, 1, Status::day_beyond_month, 0},
    {Calendar::persian, 1, 23, 11, -5348, Status::valid, 0},
    {Calendar::persian, 1, 1, 1, 1369, Status::valid, 2451383},
    {Calendar::persian, 2, 5, 9, 1, Status::valid, 1952307},
    {Calendar::persian, 2, 1, 10, 1, Status::valid, 1952308},
    {Calendar::persian, 2, 30, 13, 1, Status::valid, AnyDay},
    {Calendar::persian, 2, 18, 12, -5348, Status::valid, 0},
    {Calendar::persian, 3, 1, 1, 1, Status::valid, 2048118},
    {Calendar::persian, 3, 6, 9, 1, Status::valid, 2048363},
    {Calendar::persian, 3, 6, 9, 2, Status::day_beyond_month, 0},
};

class DateTable : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateTable, BothDirections) {
    const DateCase c = GetParam();
    SessionState s = engineSession(c.kind, c.variant);
    s.status = static_cast<Status>(99);
    Day day = Sentinel;
    dateToDay(s, c.kind, day, c.d, c.m, c.y);
    ASSERT_EQ(s.status, c.status);
    if (c.status != Status::valid) {
        EXPECT_EQ(day, Sentinel) << "a failed conversion wrote its day";
        return;
    }
    if (c.day != AnyDay) {
        EXPECT_EQ(day, c.day);
    }
    std::int32_t d = -1, m = -1, y = -1;
    dayToDate(s, c.kind, day, d, m, y);
    EXPECT_EQ(s.status, Status::valid);
    EXPECT_EQ(dateText(d, m, y), dateText(c.d, c.m, c.y));
}

INSTANTIATE_TEST_SUITE_P(KnownDates, DateTable, ::testing::ValuesIn(DateCases));

TEST(Dispatch, DaysOutsideTheRangeLeaveTheDateAlone) {
    for (int k = 0; k < calendar_count; ++k) {
        for (int v = 1; v <= variant_count(static_cast<Calendar>(k)); ++v) {
            SessionState s = engineSession(static_cast<Calendar>(k), v);
            for (Day day : {-1, 10000000, INT32_MIN, INT32_MAX}) {
                std::int32_t d = 7, m = 8, y = 9;
                dayToDate(s, static_cast<Calendar>(k), day, d, m, y);
                EXPECT_EQ(s.status, Status::not_representable) << k << " " << day;
                EXPECT_EQ(dateText(d, m, y), "7/8/9");
            }
        }
    }
}

TEST(Dispatch, HebrewBeginsWithItsEra) {
    SessionState s = engineSession(Calendar::hebrew);
    std::int32_t d = 7, m = 8, y = 9;
    s.hebrewYearLength = 123;
    dayToDate(s, Calendar::hebrew, 347997, d, m, y);
    EXPECT_EQ(s.status, Status::not_representable);
    EXPECT_EQ(dateText(d, m, y), "7/8/9");
    EXPECT_EQ(s.hebrewYearLength, 123);
    dayToDate(s, Calendar::hebrew, 347998, d, m, y);
    EXPECT_EQ(dateText(d, m, y), "1/1/1");
    EXPECT_EQ(s.hebrewYearLength, 355);
    dayToDate(s, Calendar::hebrew, 2451545, d, m, y);
    EXPECT_EQ(s.hebrewYearLength, 385);
}

TEST(Dispatch, DayNumberHasNoDate) {
    SessionState s = engineSession();
    std::int32_t d = 7, m = 8, y = 9;
    s.status = Status::too_late;
    dayToDate(s, Calendar::day_number, 1234, d, m, y);
    EXPECT_EQ(s.status, Status::valid);
    EXPECT_EQ(dateText(d, m, y), "7/8/9");
    Day day = 4321;
    dateToDay(s, Calendar::day_number, day, 1, 1, 1);
    EXPECT_EQ(s.status, Status::valid);
    EXPECT_EQ(day, 4321);
}

TEST(Dispatch, SuccessClearsAnEarlierFailure) {
    SessionState s = engineSession();
    Day day = Sentinel;
    dateToDay(s, Calendar::gregorian, day, 29, 2, 1900);
    EXPECT_EQ(s.status, Status::not_leap_year);
    dateToDay(s, Calendar::gregorian, day, 1, 1, 2000);
    EXPECT_EQ(s.status, Status::valid);
    EXPECT_EQ(day, 2451545);
}

TEST(Dispatch, EraFirstDayFollowsTheVariant) {
    SessionState s = engineSession();
    EXPECT_EQ(eraFirstDay(s, Calendar::day_number), 0);
    EXPECT_EQ(eraFirstDay(s, Calendar::julian), 1721424);
    s.variantOf[Calendar::julian] = 2;
    EXPECT_EQ(eraFirstDay(s, Calendar::julian), 1707544);
    s.variantOf[Calendar::persian] = 3;
    EXPECT_EQ(eraFirstDay(s, Calendar::persian), 2048118);
    EXPECT_EQ(eraFirstDay(s, Calendar::uighur), 2182764);
}

TEST(Dispatch, InitSetsVariantsAndToggles) {
    SessionState s{};
    s.yuan = 2;
    s.astronomicalCount = s.negativeYears = true;
    initCalendarEngine(s);
    for (auto v : s.variantOf)
        EXPECT_EQ(v, 1);
    EXPECT_TRUE(s.showMonthNumbers);
    EXPECT_FALSE(s.astronomicalCount);
    EXPECT_FALSE(s.negativeYears);
    EXPECT_EQ(s.yuan, 2);
}

TEST(Helpers, CountingFromOne) {
    EXPECT_EQ(ceilDiv(1460, 365), 4);
    EXPECT_EQ(ceilDiv(1461, 365), 5);
    EXPECT_EQ(ceilDiv(365, 365), 1);
    EXPECT_EQ(ceilDiv(366, 365), 2);
    EXPECT_EQ(adjustedMod(1461, 1461), 1461);
    EXPECT_EQ(adjustedMod(1462, 1461), 1);
    EXPECT_EQ(adjustedMod(365, 365), 365);
    EXPECT_EQ(adjustedMod(0, 7), 7);
    EXPECT_EQ(adjustedMod(-1, 7), 6);
    EXPECT_EQ(ceilDiv(INT32_MIN, 7), (std::int64_t{INT32_MIN} - 1) / 7 + 1);
}

struct LeapCase {
    Calendar kind;
    int variant;
    std::int32_t year;
    bool leap;
};

TEST(Helpers, LeapRules) {
    const LeapCase cases[] = {
        {Calendar::gregorian, 1, 0, true},     {Calendar::gregorian, 1, -4, true},
        {Calendar::gregorian, 1, -100, false}, {Calendar::gregorian, 1, 2000, true},
        {Calendar::gregorian, 1, 1900, false}, {Calendar::gregorian, 1, -400, true},
        {Calendar::julian, 1, 1900, true},     {Calendar::julian, 1, -4, true},
        {Calendar::julian, 2, 2, true},        {Calendar::julian, 2, 4, false},
        {Calendar::julian, 2, -2, true},       {Calendar::hebrew, 1, 19, true},
        {Calendar::hebrew, 1, 22, true},       {Calendar::hebrew, 1, 25, true},
        {Calendar::hebrew, 1, 27, true},       {Calendar::hebrew, 1, 30, true},
        {Calendar::hebrew, 1, 33, true},       {Calendar::hebrew, 1, 36, true},
        {Calendar::hebrew, 1, 20, false},      {Calendar::hebrew, 1, 21, false},
        {Calendar::hebrew, 1, 23, false},      {Calendar::egyptian, 1, 4, false},
        {Calendar::byzantine, 1, 3, true},     {Calendar::byzantine, 2, 4, false},
        {Calendar::coptic, 1, 3, true},        {Calendar::coptic, 2, 3, true},
        {Calendar::coptic, 3, 4, true},        {Calendar::coptic, 3, 3, false},
        {Calendar::coptic, 4, 2, true},        {Calendar::coptic, 4, 3, false},
        {Calendar::islamic, 2, 15, true},      {Calendar::islamic, 4, 15, true},
        {Calendar::islamic, 1, 15, false},     {Calendar::islamic, 3, 15, false},
        {Calendar::islamic, 1, 16, true},      {Calendar::islamic, 3, 16, true},
        {Calendar::islamic, 2, 16, false},     {Calendar::islamic, 4, 16, false},
        {Calendar::islamic, 1, 30, false},     {Calendar::islamic, 2, 30, false},
        {Calendar::islamic, 1, -28, true},     {Calendar::persian, 1, 1, false},
        {Calendar::persian, 3, 1, true},       {Calendar::persian, 3, 5, true},
        {Calendar::persian, 3, 4, false},      {Calendar::uighur, 1, 2, true},
        {Calendar::day_number, 1, 4, false},
    };
    for (const LeapCase& c : cases) {
        SessionState s = engineSession(c.kind, c.variant);
        EXPECT_EQ(isLeapYear(s, c.kind, c.year), c.leap)
            << describe({c.kind, c.variant}) << " year " << c.year;
    }
}

struct LengthCase {
    Calendar kind;
    int variant;
    std::int16_t month;
    bool leap;
    std::int16_t days;
};

TEST(Helpers, MonthLengths) {
    const LengthCase cases[] = {
        {Calendar::gregorian, 1, 2, false, 28},  {Calendar::gregorian, 1, 2, true, 29},
        {Calendar::gregorian, 1, 12, false, 31}, {Calendar::julian, 1, 4, true, 30},
        {Calendar::byzantine, 1, 5, false, 28},  {Calendar::byzantine, 2, 5, false, 31},
        {Calendar::byzantine, 1, 6, true, 31},   {Calendar::byzantine, 2, 6, true, 29},
        {Calendar::byzantine, 1, 12, false, 30}, {Calendar::persian, 2, 9, false, 5},
        {Calendar::persian, 3, 9, false, 5},     {Calendar::persian, 1, 9, false, 30},
        {Calendar::persian, 1, 13, true, 6},     {Calendar::persian, 3, 13, true, 30},
        {Calendar::hebrew, 1, 7, false, 0},      {Calendar::hebrew, 1, 7, true, 29},
        {Calendar::hebrew, 1, 6, true, 30},      {Calendar::hebrew, 1, 2, false, 29},
        {Calendar::egyptian, 1, 13, true, 5},    {Calendar::coptic, 1, 13, true, 6},
        {Calendar::coptic, 1, 13, false, 5},     {Calendar::maliki, 1, 13, true, 6},
        {Calendar::maliki, 1, 12, false, 30},    {Calendar::islamic, 1, 12, true, 30},
        {Calendar::islamic, 1, 12, false, 29},   {Calendar::islamic, 1, 11, false, 30},
        {Calendar::day_number, 1, 1, false, -1}, {Calendar::gregorian, 1, 0, false, 0},
        {Calendar::gregorian, 1, 13, false, 0},  {Calendar::egyptian, 1, 14, false, 0},
    };
    for (const LengthCase& c : cases) {
        SessionState s = engineSession(c.kind, c.variant);
        EXPECT_EQ(monthLength(s, c.kind, c.month, c.leap), c.days)
            << describe({c.kind, c.variant}) << " month " << c.month;
    }
    SessionState s = engineSession();
    s.uighurMonthLength = 29;
    EXPECT_EQ(monthLength(s, Calendar::uighur, 3, true), 29);
}

// The new-year computation as first written: months counted year by year
// through the cycle.
Day referenceNewYear(std::int32_t y) {
    SessionState s = engineSession(Calendar::hebrew);
    const std::int64_t q = (y - 1) / 19, r = (y - 1) % 19;
    std::int64_t months = q * 235 + r * 12;
    for (std::int32_t i = 1; i <= r; ++i)
        months += isLeapYear(s, Calendar::hebrew, i) ? 1 : 0;
    std::int64_t parts = 204 + months * 793;
    std::int64_t hours = 5 + parts / 1080 + months * 12;
    std::int64_t days = 2 + hours / 24 + months * 29;
    parts %= 1080;
    hours %= 24;
    std::int64_t w = days % 7;
    days -= w;
    const int c = y % 19;
    const bool afterLeap = c == 1 || c == 4 || c == 7 || c == 9 || c == 12 || c == 15 || c == 18;
    if (!isLeapYear(s, Calendar::hebrew, y) && w == 3 &&
        (hours > 9 || (hours == 9 && parts >= 204))) {
        w = 5;
    } else if (afterLeap && w == 2 && (hours > 15 || (hours == 15 && parts >= 589))) {
        w = 3;
    } else {
        if (hours >= 18) ++w;
        if (w == 1 || w == 4 || w == 6) ++w;
    }
    return static_cast<Day>(347997 - 2 + days + w);
}

TEST(Hebrew, NewYears) {
    EXPECT_EQ(hebrewNewYear(1), 347997);
    EXPECT_EQ(hebrewNewYear(5758), 2450723);
    EXPECT_EQ(hebrewNewYear(2) - hebrewNewYear(1), 355);
    EXPECT_EQ(hebrewNewYear(5758) - hebrewNewYear(5757), 383);
    EXPECT_EQ(hebrewNewYear(5759) - hebrewNewYear(5758), 354);
    EXPECT_EQ(hebrewNewYear(5761) - hebrewNewYear(5760), 385);
    EXPECT_EQ(hebrewNewYear(5762) - hebrewNewYear(5761), 353);
    bool lengths[400] = {};
    for (std::int32_t y = 1; y <= 40000; ++y) {
        ASSERT_EQ(hebrewNewYear(y), referenceNewYear(y)) << y;
        lengths[hebrewNewYear(y + 1) - hebrewNewYear(y)] = true;
    }
    for (int n : {353, 354, 355, 383, 384, 385})
        EXPECT_TRUE(lengths[n]) << n;
    int others = 0;
    for (int n = 0; n < 400; ++n)
        others += lengths[n] ? 1 : 0;
    EXPECT_EQ(others, 6);
    // Years far beyond the range keep their shape: no 16-bit wrap.
    EXPECT_GT(hebrewNewYear(40000), hebrewNewYear(32767));
    const Day far = hebrewNewYear(1000001) - hebrewNewYear(1000000);
    EXPECT_TRUE(far == 353 || far == 354 || far == 355 || far == 383 || far == 384 || far == 385);
}

TEST(Hebrew, MonthLengthOfTheYear) {
    EXPECT_EQ(hebrewMonthLength(2, 355, false), 30);
    EXPECT_EQ(hebrewMonthLength(2, 384, true), 29);
    EXPECT_EQ(hebrewMonthLength(3, 353, false), 29);
    EXPECT_EQ(hebrewMonthLength(3, 354, false), 30);
    EXPECT_EQ(hebrewMonthLength(7, 354, false), 0);
    EXPECT_EQ(hebrewMonthLength(7, 384, true), 29);
    EXPECT_EQ(hebrewMonthLength(0, 354, false), 0);
    EXPECT_EQ(hebrewMonthLength(14, 354, false), 0);
}

}  // namespace
}  // namespace vesk::testing
