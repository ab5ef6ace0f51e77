// Known dates of every arithmetic calendar in both directions, with the codes
// and the order of the checks, and the shared helpers.
#include <gtest/gtest.h>

#include "engine/calendar.h"
#include "tests/engine/engine_support.h"

namespace vesk::testing {
namespace {

constexpr JulianDay AnyDay = -2;  // valid, day not pinned: only the round trip is checked
constexpr JulianDay Sentinel = -777;

struct DateCase {
    CalendarKind kind;
    int variant;
    std::int32_t d, m, y;
    std::int16_t status;
    JulianDay day;  // for Valid
};

const DateCase DateCases[] = {
    // Gregorian
    {Gregorian, 1, 1, 1, 1, Valid, 1721426},
    {Gregorian, 1, 24, 11, -4713, Valid, 0},
    {Gregorian, 1, 19, 12, 22666, Valid, 9999999},
    {Gregorian, 1, 23, 11, -4713, TooEarly, 0},
    {Gregorian, 1, 20, 12, 22666, TooLate, 0},
    {Gregorian, 1, 1, 1, -9999, TooEarly, 0},
    {Gregorian, 1, 15, 10, 1582, Valid, 2299161},
    {Gregorian, 1, 1, 1, 2000, Valid, 2451545},
    {Gregorian, 1, 29, 2, 1900, NotLeapYear, 0},
    {Gregorian, 1, 29, 2, 2000, Valid, 2451604},
    {Gregorian, 1, 30, 2, 2000, DayBeyondMonth, 0},
    {Gregorian, 1, 31, 4, 2001, DayBeyondMonth, 0},
    {Gregorian, 1, 29, 2, 0, Valid, 1721119},
    {Gregorian, 1, 29, 2, -400, Valid, 1575022},
    {Gregorian, 1, 29, 2, -100, NotLeapYear, 0},
    {Gregorian, 1, 31, 12, 2000, Valid, 2451910},
    {Gregorian, 1, 31, 12, 1996, Valid, 2450449},
    {Gregorian, 1, 31, 12, 1900, Valid, 2415385},
    // Julian, Anno Domini and Spanish era
    {Julian, 1, 4, 10, 1582, Valid, 2299160},
    {Julian, 1, 29, 2, 1900, Valid, 2415092},
    {Julian, 1, 1, 1, 1, Valid, 1721424},
    {Julian, 1, 1, 1, -4712, Valid, 0},
    {Julian, 1, 4, 7, 22666, Valid, 9999999},
    {Julian, 1, 1, 1, 22667, TooLate, 0},
    {Julian, 1, 29, 2, 1901, NotLeapYear, 0},
    {Julian, 2, 4, 10, 1620, Valid, 2299160},
    {Julian, 2, 1, 1, 1, Valid, 1707544},
    {Julian, 2, 29, 2, 2, Valid, 1707968},
    {Julian, 2, 29, 2, 4, NotLeapYear, 0},
    {Julian, 2, 1, 1, -4674, Valid, 0},
    {Julian, 2, 4, 7, 22704, Valid, 9999999},
    // Hebrew
    {Hebrew, 1, 1, 1, 1, Valid, 347998},
    {Hebrew, 1, 1, 1, 5758, Valid, 2450724},
    {Hebrew, 1, 23, 4, 5760, Valid, 2451545},
    {Hebrew, 1, 29, 13, 8539, Valid, 3466843},
    {Hebrew, 1, 1, 1, 8540, Valid, 3466844},
    {Hebrew, 1, 16, 1, 26427, Valid, 9999999},
    {Hebrew, 1, 17, 1, 26427, TooLate, 0},
    {Hebrew, 1, 30, 2, 5758, HeshvanShort, 0},
    {Hebrew, 1, 30, 3, 5758, Valid, 2450812},
    {Hebrew, 1, 1, 7, 5758, MonthAbsent, 0},
    {Hebrew, 1, 31, 7, 5758, MonthAbsent, 0},  // month before day
    {Hebrew, 1, 1, 7, 5757, Valid, AnyDay},
    {Hebrew, 1, 30, 6, 5757, Valid, AnyDay},
    {Hebrew, 1, 30, 6, 5758, DayBeyondMonth, 0},
    {Hebrew, 1, 30, 7, 5757, DayBeyondMonth, 0},
    {Hebrew, 1, 30, 2, 5761, HeshvanShort, 0},  // 353 days: both short
    {Hebrew, 1, 30, 3, 5761, KislevShort, 0},
    {Hebrew, 1, 30, 2, 5760, Valid, AnyDay},  // 385 days: both full
    {Hebrew, 1, 30, 3, 5760, Valid, AnyDay},
    {Hebrew, 1, 31, 1, 5760, DayBeyondMonth, 0},
    {Hebrew, 1, 1, 1, 0, TooEarly, 0},
    {Hebrew, 1, 1, 7, -3, TooEarly, 0},  // the year before anything else
    // Egyptian
    {Egyptian, 1, 1, 1, 1, Valid, 1448638},
    {Egyptian, 1, 5, 13, 1, Valid, 1449002},
    {Egyptian, 1, 6, 13, 1, DayBeyondMonth, 0},
    {Egyptian, 1, 31, 12, 1, DayBeyondMonth, 0},
    {Egyptian, 1, 18, 2, -3968, Valid, 0},
    {Egyptian, 1, 22, 5, 23429, Valid, 9999999},
    {Egyptian, 1, 1, 1, 425, Valid, 1603398},
    {Egyptian, 2, 1, 1, 1, Valid, 1603398},
    {Egyptian, 3, 1, 1, 1, Valid, 1763633},
    {Egyptian, 4, 1, 1, 1, Valid, 1771298},
    // Byzantine
    {Byzantine, 1, 1, 1, 1, Valid, 1607739},
    {Byzantine, 1, 1, 1, 2312, Valid, 2451832},
    {Byzantine, 1, 29, 5, 3, Valid, 1608620},
    {Byzantine, 1, 29, 5, 1, NotLeapYear, 0},
    {Byzantine, 1, 30, 5, 3, DayBeyondMonth, 0},
    {Byzantine, 1, 1, 4, -4401, Valid, 0},
    {Byzantine, 2, 1, 1, 1, Valid, 1607709},
    {Byzantine, 2, 1, 1, 2312, Valid, 2451802},
    {Byzantine, 2, 1, 2, 2312, Valid, 2451832},
    {Byzantine, 2, 29, 6, 3, Valid, 1608620},
    {Byzantine, 2, 29, 6, 1, NotLeapYear, 0},
    {Byzantine, 2, 29, 5, 1, Valid, 1607859},
    // Coptic
    {Coptic, 1, 1, 1, 1, Valid, 1825030},
    {Coptic, 1, 1, 1, 1717, Valid, 2451799},
    {Coptic, 1, 6, 13, 3, Valid, AnyDay},
    {Coptic, 1, 6, 13, 4, NotLeapYear, 0},
    {Coptic, 1, 7, 13, 3, DayBeyondMonth, 0},
    {Coptic, 1, 7, 13, 4, DayBeyondMonth, 0},
    {Coptic, 2, 1, 1, 1, Valid, 1825030},
    {Coptic, 3, 6, 13, 4, Valid, AnyDay},
    {Coptic, 3, 6, 13, 3, NotLeapYear, 0},
    {Coptic, 3, 1, 1, 1, Valid, 1710707},
    {Coptic, 4, 6, 13, 2, Valid, AnyDay},
    {Coptic, 4, 6, 13, 3, NotLeapYear, 0},
    {Coptic, 4, 1, 1, 1, Valid, 1603323},
    // Islamic
    {Islamic, 1, 1, 1, 1, Valid, 1948439},
    {Islamic, 2, 1, 1, 1, Valid, 1948439},
    {Islamic, 3, 1, 1, 1, Valid, 1948440},
    {Islamic, 4, 1, 1, 1, Valid, 1948440},
    {Islamic, 1, 1, 1, 1421, Valid, 2451640},
    {Islamic, 4, 1, 1, 1421, Valid, 2451641},
    {Islamic, 1, 30, 12, 16, Valid, 1954108},
    {Islamic, 3, 30, 12, 16, Valid, AnyDay},
    {Islamic, 2, 30, 12, 16, NotLeapYear, 0},
    {Islamic, 4, 30, 12, 16, NotLeapYear, 0},
    {Islamic, 2, 30, 12, 15, Valid, 1953754},
    {Islamic, 1, 30, 12, 15, NotLeapYear, 0},
    {Islamic, 1, 30, 12, 30, NotLeapYear, 0},
    {Islamic, 1, 30, 2, 1, DayBeyondMonth, 0},
    {Islamic, 1, 31, 1, 1, DayBeyondMonth, 0},
    {Islamic, 1, 17, 8, -5498, Valid, 0},
    {Islamic, 3, 16, 8, -5498, Valid, 0},
    {Islamic, 1, 25, 12, 22721, Valid, 9999999},
    {Islamic, 3, 24, 12, 22721, Valid, 9999999},
    // Persian
    {Persian, 1, 1, 1, 1, Valid, 1952063},
    {Persian, 1, 5, 13, 1, Valid, 1952427},
    {Persian, 1, 6, 13, 1, DayBeyondMonth, 0},
    {Persian, 1, 23, 11, -5348, Valid, 0},
    {Persian, 1, 1, 1, 1369, Valid, 2451383},
    {Persian, 2, 5, 9, 1, Valid, 1952307},
    {Persian, 2, 1, 10, 1, Valid, 1952308},
    {Persian, 2, 30, 13, 1, Valid, AnyDay},
    {Persian, 2, 18, 12, -5348, Valid, 0},
    {Persian, 3, 1, 1, 1, Valid, 2048118},
    {Persian, 3, 6, 9, 1, Valid, 2048363},
    {Persian, 3, 6, 9, 2, DayBeyondMonth, 0},
};

class DateTable : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateTable, BothDirections) {
    const DateCase c = GetParam();
    SessionState s = engineSession(c.kind, c.variant);
    s.status = 99;
    JulianDay day = Sentinel;
    dateToDay(s, c.kind, day, c.d, c.m, c.y);
    ASSERT_EQ(s.status, c.status);
    if (c.status != Valid) {
        EXPECT_EQ(day, Sentinel) << "a failed conversion wrote its day";
        return;
    }
    if (c.day != AnyDay) {
        EXPECT_EQ(day, c.day);
    }
    std::int32_t d = -1, m = -1, y = -1;
    dayToDate(s, c.kind, day, d, m, y);
    EXPECT_EQ(s.status, Valid);
    EXPECT_EQ(dateText(d, m, y), dateText(c.d, c.m, c.y));
}

INSTANTIATE_TEST_SUITE_P(KnownDates, DateTable, ::testing::ValuesIn(DateCases));

TEST(Dispatch, DaysOutsideTheRangeLeaveTheDateAlone) {
    for (int k = 0; k < CalendarCount; ++k) {
        for (int v = 1; v <= VariantCounts[k]; ++v) {
            SessionState s = engineSession(static_cast<CalendarKind>(k), v);
            for (JulianDay day : {-1, 10000000, INT32_MIN, INT32_MAX}) {
                std::int32_t d = 7, m = 8, y = 9;
                dayToDate(s, static_cast<CalendarKind>(k), day, d, m, y);
                EXPECT_EQ(s.status, NotRepresentable) << k << " " << day;
                EXPECT_EQ(dateText(d, m, y), "7/8/9");
            }
        }
    }
}

TEST(Dispatch, HebrewBeginsWithItsEra) {
    SessionState s = engineSession(Hebrew);
    std::int32_t d = 7, m = 8, y = 9;
    s.hebrewYearLength = 123;
    dayToDate(s, Hebrew, 347997, d, m, y);
    EXPECT_EQ(s.status, NotRepresentable);
    EXPECT_EQ(dateText(d, m, y), "7/8/9");
    EXPECT_EQ(s.hebrewYearLength, 123);
    dayToDate(s, Hebrew, 347998, d, m, y);
    EXPECT_EQ(dateText(d, m, y), "1/1/1");
    EXPECT_EQ(s.hebrewYearLength, 355);
    dayToDate(s, Hebrew, 2451545, d, m, y);
    EXPECT_EQ(s.hebrewYearLength, 385);
}

TEST(Dispatch, DayNumberHasNoDate) {
    SessionState s = engineSession();
    std::int32_t d = 7, m = 8, y = 9;
    s.status = TooLate;
    dayToDate(s, DayNumber, 1234, d, m, y);
    EXPECT_EQ(s.status, Valid);
    EXPECT_EQ(dateText(d, m, y), "7/8/9");
    JulianDay day = 4321;
    dateToDay(s, DayNumber, day, 1, 1, 1);
    EXPECT_EQ(s.status, Valid);
    EXPECT_EQ(day, 4321);
}

TEST(Dispatch, SuccessClearsAnEarlierFailure) {
    SessionState s = engineSession();
    JulianDay day = Sentinel;
    dateToDay(s, Gregorian, day, 29, 2, 1900);
    EXPECT_EQ(s.status, NotLeapYear);
    dateToDay(s, Gregorian, day, 1, 1, 2000);
    EXPECT_EQ(s.status, Valid);
    EXPECT_EQ(day, 2451545);
}

TEST(Dispatch, EraFirstDayFollowsTheVariant) {
    SessionState s = engineSession();
    EXPECT_EQ(eraFirstDay(s, DayNumber), 0);
    EXPECT_EQ(eraFirstDay(s, Julian), 1721424);
    s.variantOf[Julian] = 2;
    EXPECT_EQ(eraFirstDay(s, Julian), 1707544);
    s.variantOf[Persian] = 3;
    EXPECT_EQ(eraFirstDay(s, Persian), 2048118);
    EXPECT_EQ(eraFirstDay(s, Uighur), 2182764);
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
    EXPECT_EQ(adjustedMod(0, 7), 0);
    EXPECT_EQ(ceilDiv(INT32_MIN, 7), (std::int64_t{INT32_MIN} - 1) / 7 + 1);
}

struct LeapCase {
    CalendarKind kind;
    int variant;
    std::int32_t year;
    bool leap;
};

TEST(Helpers, LeapRules) {
    const LeapCase cases[] = {
        {Gregorian, 1, 0, true},    {Gregorian, 1, -4, true},    {Gregorian, 1, -100, false},
        {Gregorian, 1, 2000, true}, {Gregorian, 1, 1900, false}, {Gregorian, 1, -400, true},
        {Julian, 1, 1900, true},    {Julian, 1, -4, true},       {Julian, 2, 2, true},
        {Julian, 2, 4, false},      {Julian, 2, -2, true},       {Hebrew, 1, 19, true},
        {Hebrew, 1, 22, true},      {Hebrew, 1, 25, true},       {Hebrew, 1, 27, true},
        {Hebrew, 1, 30, true},      {Hebrew, 1, 33, true},       {Hebrew, 1, 36, true},
        {Hebrew, 1, 20, false},     {Hebrew, 1, 21, false},      {Hebrew, 1, 23, false},
        {Egyptian, 1, 4, false},    {Byzantine, 1, 3, true},     {Byzantine, 2, 4, false},
        {Coptic, 1, 3, true},       {Coptic, 2, 3, true},        {Coptic, 3, 4, true},
        {Coptic, 3, 3, false},      {Coptic, 4, 2, true},        {Coptic, 4, 3, false},
        {Islamic, 2, 15, true},     {Islamic, 4, 15, true},      {Islamic, 1, 15, false},
        {Islamic, 3, 15, false},    {Islamic, 1, 16, true},      {Islamic, 3, 16, true},
        {Islamic, 2, 16, false},    {Islamic, 4, 16, false},     {Islamic, 1, 30, false},
        {Islamic, 2, 30, false},    {Islamic, 1, -28, true},     {Persian, 1, 1, false},
        {Persian, 3, 1, true},      {Persian, 3, 5, true},       {Persian, 3, 4, false},
        {Uighur, 1, 2, false},      {DayNumber, 1, 4, false},
    };
    for (const LeapCase& c : cases) {
        SessionState s = engineSession(c.kind, c.variant);
        EXPECT_EQ(isLeapYear(s, c.kind, c.year), c.leap)
            << describe({c.kind, c.variant}) << " year " << c.year;
    }
}

struct LengthCase {
    CalendarKind kind;
    int variant;
    std::int16_t month;
    bool leap;
    std::int16_t days;
};

TEST(Helpers, MonthLengths) {
    const LengthCase cases[] = {
        {Gregorian, 1, 2, false, 28}, {Gregorian, 1, 2, true, 29},  {Gregorian, 1, 12, false, 31},
        {Julian, 1, 4, true, 30},     {Byzantine, 1, 5, false, 28}, {Byzantine, 2, 5, false, 31},
        {Byzantine, 1, 6, true, 31},  {Byzantine, 2, 6, true, 29},  {Byzantine, 1, 12, false, 30},
        {Persian, 2, 9, false, 5},    {Persian, 3, 9, false, 5},    {Persian, 1, 9, false, 30},
        {Persian, 1, 13, true, 6},    {Persian, 3, 13, true, 30},   {Hebrew, 1, 7, false, 0},
        {Hebrew, 1, 7, true, 29},     {Hebrew, 1, 6, true, 30},     {Hebrew, 1, 2, false, 29},
        {Egyptian, 1, 13, true, 5},   {Coptic, 1, 13, true, 6},     {Coptic, 1, 13, false, 5},
        {Maliki, 1, 13, true, 6},     {Maliki, 1, 12, false, 30},   {Islamic, 1, 12, true, 30},
        {Islamic, 1, 12, false, 29},  {Islamic, 1, 11, false, 30},  {DayNumber, 1, 1, false, -1},
        {Gregorian, 1, 0, false, 0},  {Gregorian, 1, 13, false, 0}, {Egyptian, 1, 14, false, 0},
    };
    for (const LengthCase& c : cases) {
        SessionState s = engineSession(c.kind, c.variant);
        EXPECT_EQ(monthLength(s, c.kind, c.month, c.leap), c.days)
            << describe({c.kind, c.variant}) << " month " << c.month;
    }
    SessionState s = engineSession();
    s.uighurMonthLength = 29;
    EXPECT_EQ(monthLength(s, Uighur, 3, true), 29);
}

// The new-year computation as first written: months counted year by year
// through the cycle.
JulianDay referenceNewYear(std::int32_t y) {
    SessionState s = engineSession(Hebrew);
    const std::int64_t q = (y - 1) / 19, r = (y - 1) % 19;
    std::int64_t months = q * 235 + r * 12;
    for (std::int32_t i = 1; i <= r; ++i)
        months += isLeapYear(s, Hebrew, i) ? 1 : 0;
    std::int64_t parts = 204 + months * 793;
    std::int64_t hours = 5 + parts / 1080 + months * 12;
    std::int64_t days = 2 + hours / 24 + months * 29;
    parts %= 1080;
    hours %= 24;
    std::int64_t w = days % 7;
    days -= w;
    const int c = y % 19;
    const bool afterLeap = c == 1 || c == 4 || c == 7 || c == 9 || c == 12 || c == 15 || c == 18;
    if (!isLeapYear(s, Hebrew, y) && w == 3 && (hours > 9 || (hours == 9 && parts >= 204))) {
        w = 5;
    } else if (afterLeap && w == 2 && (hours > 15 || (hours == 15 && parts >= 589))) {
        w = 3;
    } else {
        if (hours >= 18) ++w;
        if (w == 1 || w == 4 || w == 6) ++w;
    }
    return static_cast<JulianDay>(347997 - 2 + days + w);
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
    const JulianDay far = hebrewNewYear(1000001) - hebrewNewYear(1000000);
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
