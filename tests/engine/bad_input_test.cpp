// Whatever a front end passes: any 32-bit day, month, year and any key give a
// status and, on success, a result that comes back; nothing wraps or
// overflows, and a failure changes no output.
#include <gtest/gtest.h>

#include <random>

#include "tests/support/jump_keys.h"
#include "engine/calendar.h"
#include "tests/engine/engine_support.h"

namespace vesk::testing {
namespace {

constexpr JulianDay Sentinel = -777;

struct BadDate {
    CalendarKind kind;
    int variant;
    std::int32_t d, m, y;
    std::int16_t status;
};

TEST(BadInput, DatesOutsideEveryRange) {
    const BadDate cases[] = {
        {Gregorian, 1, 1, 1, INT32_MAX, TooLate},
        {Gregorian, 1, 1, 1, INT32_MIN, TooEarly},
        {Gregorian, 1, 29, 2, INT32_MIN, TooEarly},  // a leap year: the date exists
        {Gregorian, 1, 29, 2, INT32_MIN + 1, NotLeapYear},
        {Gregorian, 1, 31, 12, INT32_MAX, TooLate},
        {Julian, 2, 1, 3, INT32_MIN, TooEarly},
        {Julian, 2, 1, 3, INT32_MAX, TooLate},
        {Hebrew, 1, 1, 1, 32767, TooLate},
        {Hebrew, 1, 1, 1, 32768, TooLate},  // no 16-bit wrap to a valid year
        {Hebrew, 1, 1, 1, 65536 + 5758, TooLate},
        {Hebrew, 1, 1, 7, 38000000, TooLate},  // a leap year far out
        {Hebrew, 1, 1, 1, INT32_MAX, TooLate},
        {Hebrew, 1, 1, 1, INT32_MIN, TooEarly},
        {Egyptian, 4, 5, 13, INT32_MIN, TooEarly},
        {Byzantine, 2, 1, 1, INT32_MAX, TooLate},
        {Coptic, 4, 1, 1, INT32_MIN, TooEarly},
        {Islamic, 1, 30, 12, -20008, TooEarly},            // cycle year 2: a leap year
        {Islamic, 3, 30, 12, INT32_MAX - 1, NotLeapYear},  // cycle year 6
        {Islamic, 3, 30, 12, INT32_MAX, TooLate},          // cycle year 7
        {Islamic, 2, 1, 1, INT32_MIN, TooEarly},
        {Persian, 3, 6, 9, -20003, TooEarly},  // y + 3 divisible by 4
        {Persian, 3, 1, 1, INT32_MAX, TooLate},
        {Maliki, 1, 1, 1, INT32_MIN, TooEarly},
        {Maliki, 4, 1, 1, INT32_MAX, TooLate},
        {Uighur, 1, 1, 1, INT32_MIN, TooEarly},
        {Uighur, 2, 1, 1, INT32_MAX, TooLate},
        // No such month or day: refused before any calendar looks at it.
        {Gregorian, 1, 1, 0, 2000, NotRepresentable},
        {Gregorian, 1, 1, 13, 2000, NotRepresentable},
        {Gregorian, 1, 1, INT32_MIN, 2000, NotRepresentable},
        {Gregorian, 1, 0, 1, 2000, NotRepresentable},
        {Gregorian, 1, INT32_MIN, 1, 2000, NotRepresentable},
        {Gregorian, 1, INT32_MAX, 1, 2000, DayBeyondMonth},
        {Hebrew, 1, 1, 14, 5758, NotRepresentable},
        {Hebrew, 1, 1, 65543, 5758, NotRepresentable},  // 7 in 16 bits
        {Egyptian, 1, 1, 14, 1, NotRepresentable},
        {Byzantine, 1, 1, 13, 1, NotRepresentable},
        {Islamic, 1, -5, 12, 1, NotRepresentable},
        {Persian, 2, 1, -1, 1, NotRepresentable},
        {Maliki, 1, 1, 14, 900, NotRepresentable},
        {Uighur, 1, 1, 14, 700, NotRepresentable},
    };
    for (const BadDate& c : cases) {
        SessionState s = engineSession(c.kind, c.variant);
        JulianDay day = Sentinel;
        dateToDay(s, c.kind, day, c.d, c.m, c.y);
        EXPECT_EQ(s.status, c.status)
            << describe({c.kind, c.variant}) << " " << dateText(c.d, c.m, c.y);
        EXPECT_EQ(day, Sentinel);
    }
}

TEST(BadInput, StepsBeyondThirtyTwoBits) {
    SessionState s = engineSession();
    struct Case {
        std::uint8_t key;
        JulianDay day;
        std::int32_t y;
        std::int16_t status;
    };
    const Case cases[] = {
        {'C', 2451545, INT32_MAX, TooLate},      {46, 2451545, INT32_MIN, TooEarly},
        {'Y', 2451545, INT32_MAX, TooLate},      {'D', INT32_MAX, 2000, NotRepresentable},
        {32, INT32_MIN, 2000, NotRepresentable}, {'M', INT32_MAX, 2000, NotRepresentable},
        {50, INT32_MIN, 2000, NoSuchDayEarlier},
    };
    for (const Case& c : cases) {
        JulianDay day = c.day;
        std::int32_t d = 1, m = 1, y = c.y;
        jumpByKey(s, Gregorian, c.key, day, d, m, y);
        EXPECT_EQ(s.status, c.status) << c.key;
        EXPECT_EQ(day, c.day);
        EXPECT_EQ(dateText(d, m, y), dateText(1, 1, c.y));
    }
    // The extra-days calendars step back from day - d.
    JulianDay day = 100;
    std::int32_t d = INT32_MIN, m = 1, y = 1;
    jumpByKey(s, Egyptian, 50, day, d, m, y);
    EXPECT_EQ(s.status, NotRepresentable);
    EXPECT_EQ(day, 100);
}

TEST(BadInput, KindsAndVariantsOutsideTheTables) {
    SessionState s{};  // no initCalendarEngine: every variant 0
    JulianDay day = Sentinel;
    dateToDay(s, Coptic, day, 1, 1, 1717);
    EXPECT_EQ(s.status, Valid);
    EXPECT_EQ(day, 2451799);  // read as variant 1
    std::int32_t d = 0, m = 0, y = 0;
    dayToDate(s, Islamic, 2451640, d, m, y);
    EXPECT_EQ(dateText(d, m, y), "1/1/1421");
    EXPECT_EQ(eraFirstDay(s, Julian), 1721424);
    const auto bogus = static_cast<CalendarKind>(200);
    day = Sentinel;
    dateToDay(s, bogus, day, 1, 1, 1);
    EXPECT_EQ(s.status, NotRepresentable);
    EXPECT_EQ(day, Sentinel);
    dayToDate(s, bogus, 5, d, m, y);
    EXPECT_EQ(s.status, NotRepresentable);
    jumpByKey(s, bogus, 'D', day, d, m, y);
    EXPECT_EQ(s.status, NotRepresentable);
    // No unit, a unit outside the enumeration, a sign other than +-1.
    s = engineSession();
    day = 2451545;
    d = 1, m = 1, y = 2000;
    for (JumpUnit u : {JumpUnit::None, static_cast<JumpUnit>(99)}) {
        jumpByUnit(s, Gregorian, u, 1, day, d, m, y);
        EXPECT_EQ(s.status, NotRepresentable);
    }
    for (int sign : {0, 2, -7}) {
        jumpByUnit(s, DayNumber, JumpUnit::Day, sign, day, d, m, y);
        EXPECT_EQ(s.status, NotRepresentable);
    }
    EXPECT_EQ(day, 2451545);
    EXPECT_FALSE(isLeapYear(s, bogus, 4));
    EXPECT_EQ(monthLength(s, bogus, 1, false), 0);
    EXPECT_EQ(eraFirstDay(s, bogus), 0);
}

std::vector<CalendarVariant> everyVariant() {
    std::vector<CalendarVariant> all;
    for (int k = 0; k < CalendarCount; ++k)
        for (int v = 1; v <= VariantCounts[k]; ++v)
            all.push_back({static_cast<CalendarKind>(k), v});
    return all;
}

class RandomInput : public ::testing::TestWithParam<CalendarVariant> {};

TEST_P(RandomInput, NeverBreaksAPromise) {
    const CalendarVariant cv = GetParam();
    const bool astronomical = cv.kind == Maliki || cv.kind == Uighur;
    const std::int64_t rounds = astronomical ? 4000 : 60000;
    const auto failures = parallelOverDays(
        0, rounds - 1, [&](std::int64_t a, std::int64_t b, std::vector<std::string>& out) {
            SessionState s = engineSession(cv.kind, cv.variant);
            std::mt19937 rng(static_cast<unsigned>(a * 7919 + cv.kind * 31 + cv.variant));
            std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
            std::uniform_int_distribution<std::int32_t> smallDay(-2, 33), smallMonth(-1, 14);
            std::uniform_int_distribution<std::int32_t> nearYear(-30000, 30000);
            std::uniform_int_distribution<JulianDay> inRange(FirstDay, LastDay);
            for (std::int64_t i = a; i <= b && out.size() < 10; ++i) {
                // A day to a date and back.
                const JulianDay day = (i % 2 == 0) ? any(rng) : inRange(rng);
                std::int32_t d = 11, m = 22, y = 33;
                dayToDate(s, cv.kind, day, d, m, y);
                if (s.status != Valid) {
                    if (d != 11 || m != 22 || y != 33) out.push_back("failed day wrote its date");
                } else if (cv.kind != DayNumber) {
                    JulianDay back = Sentinel;
                    dateToDay(s, cv.kind, back, d, m, y);
                    if (s.status != Valid || back != day)
                        out.push_back("day " + std::to_string(day) + " does not come back");
                }
                // A date to a day and back: wholly random, or plausible fields
                // with a random year.
                const std::int32_t rd = i % 3 == 0 ? any(rng) : smallDay(rng);
                const std::int32_t rm = i % 3 == 0 ? any(rng) : smallMonth(rng);
                const std::int32_t ry = i % 3 == 2 ? nearYear(rng) : any(rng);
                JulianDay result = Sentinel;
                dateToDay(s, cv.kind, result, rd, rm, ry);
                if (s.status != Valid) {
                    if (result != Sentinel) out.push_back("failed date wrote its day");
                } else if (cv.kind != DayNumber) {
                    std::int32_t d2 = 0, m2 = 0, y2 = 0;
                    dayToDate(s, cv.kind, result, d2, m2, y2);
                    if (result < FirstDay || result > LastDay || s.status != Valid || d2 != rd ||
                        m2 != rm || y2 != ry)
                        out.push_back("date " + dateText(rd, rm, ry) + " does not come back");
                }
                // A step with any key from a real day, and from garbage values.
                const auto key = static_cast<std::uint8_t>(any(rng));
                for (bool real : {true, false}) {
                    JulianDay jday = real ? inRange(rng) : any(rng);
                    std::int32_t jd = any(rng), jm = any(rng), jy = any(rng);
                    if (real) dayToDate(s, cv.kind, jday, jd, jm, jy);
                    if (real && s.status != Valid) continue;
                    const JulianDay od = jday;
                    const std::int32_t o1 = jd, o2 = jm, o3 = jy;
                    jumpByKey(s, cv.kind, key, jday, jd, jm, jy);
                    if (s.status != Valid) {
                        if (jday != od || jd != o1 || jm != o2 || jy != o3)
                            out.push_back("failed step changed its values");
                    } else if (real) {
                        std::int32_t cd = 0, cm = 0, cy = 0;
                        dayToDate(s, cv.kind, jday, cd, cm, cy);
                        if (jday < FirstDay || jday > LastDay ||
                            (cv.kind != DayNumber && (cd != jd || cm != jm || cy != jy)))
                            out.push_back("step " + std::to_string(key) + " gave a wrong date");
                    }
                }
            }
        });
    for (const auto& f : failures)
        ADD_FAILURE() << describe(cv) << ": " << f;
}

INSTANTIATE_TEST_SUITE_P(EveryVariant, RandomInput, ::testing::ValuesIn(everyVariant()),
                         [](const auto& info) { return describe(info.param); });

}  // namespace
}  // namespace vesk::testing
