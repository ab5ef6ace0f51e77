// Whatever a front end passes: any 32-bit day, month, year and any key give a
// status and, on success, a result that comes back; nothing wraps or
// overflows, and a failure changes no output.
#include <gtest/gtest.h>

#include <random>

#include "session/adapter.h"
#include "tests/engine/engine_support.h"
#include "tests/support/jump_keys.h"

namespace vesk::testing {
namespace {

constexpr Day Sentinel = -777;

struct BadDate {
    Calendar kind;
    int variant;
    std::int32_t d, m, y;
    Status status;
};

TEST(BadInput, DatesOutsideEveryRange) {
    const BadDate cases[] = {
        {Calendar::gregorian, 1, 1, 1, INT32_MAX, Status::too_late},
        {Calendar::gregorian, 1, 1, 1, INT32_MIN, Status::too_early},
        {Calendar::gregorian, 1, 29, 2, INT32_MIN,
         Status::too_early},  // a leap year: the date exists
        {Calendar::gregorian, 1, 29, 2, INT32_MIN + 1, Status::not_leap_year},
        {Calendar::gregorian, 1, 31, 12, INT32_MAX, Status::too_late},
        {Calendar::julian, 2, 1, 3, INT32_MIN, Status::too_early},
        {Calendar::julian, 2, 1, 3, INT32_MAX, Status::too_late},
        {Calendar::hebrew, 1, 1, 1, 32767, Status::too_late},
        {Calendar::hebrew, 1, 1, 1, 32768, Status::too_late},  // no 16-bit wrap to a valid year
        {Calendar::hebrew, 1, 1, 1, 65536 + 5758, Status::too_late},
        {Calendar::hebrew, 1, 1, 7, 38000000, Status::too_late},  // a leap year far out
        {Calendar::hebrew, 1, 1, 1, INT32_MAX, Status::too_late},
        {Calendar::hebrew, 1, 1, 1, INT32_MIN, Status::too_early},
        {Calendar::egyptian, 4, 5, 13, INT32_MIN, Status::too_early},
        {Calendar::byzantine, 2, 1, 1, INT32_MAX, Status::too_late},
        {Calendar::coptic, 4, 1, 1, INT32_MIN, Status::too_early},
        {Calendar::islamic, 1, 30, 12, -20008, Status::too_early},  // cycle year 2: a leap year
        {Calendar::islamic, 3, 30, 12, INT32_MAX - 1, Status::not_leap_year},  // cycle year 6
        {Calendar::islamic, 3, 30, 12, INT32_MAX, Status::too_late},           // cycle year 7
        {Calendar::islamic, 2, 1, 1, INT32_MIN, Status::too_early},
        {Calendar::persian, 3, 6, 9, -20003, Status::too_early},  // y + 3 divisible by 4
        {Calendar::persian, 3, 1, 1, INT32_MAX, Status::too_late},
        {Calendar::maliki, 1, 1, 1, INT32_MIN, Status::too_early},
        {Calendar::maliki, 4, 1, 1, INT32_MAX, Status::too_late},
        {Calendar::uighur, 1, 1, 1, INT32_MIN, Status::too_early},
        {Calendar::uighur, 2, 1, 1, INT32_MAX, Status::too_late},
        // No such month or day: refused before any calendar looks at it.
        {Calendar::gregorian, 1, 1, 0, 2000, Status::not_representable},
        {Calendar::gregorian, 1, 1, 13, 2000, Status::not_representable},
        {Calendar::gregorian, 1, 1, INT32_MIN, 2000, Status::not_representable},
        {Calendar::gregorian, 1, 0, 1, 2000, Status::not_representable},
        {Calendar::gregorian, 1, INT32_MIN, 1, 2000, Status::not_representable},
        {Calendar::gregorian, 1, INT32_MAX, 1, 2000, Status::day_beyond_month},
        {Calendar::hebrew, 1, 1, 14, 5758, Status::not_representable},
        {Calendar::hebrew, 1, 1, 65543, 5758, Status::not_representable},  // 7 in 16 bits
        {Calendar::egyptian, 1, 1, 14, 1, Status::not_representable},
        {Calendar::byzantine, 1, 1, 13, 1, Status::not_representable},
        {Calendar::islamic, 1, -5, 12, 1, Status::not_representable},
        {Calendar::persian, 2, 1, -1, 1, Status::not_representable},
        {Calendar::maliki, 1, 1, 14, 900, Status::not_representable},
        {Calendar::uighur, 1, 1, 14, 700, Status::not_representable},
    };
    for (const BadDate& c : cases) {
        SessionState s = engineSession(c.kind, c.variant);
        Day day = Sentinel;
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
        Day day;
        std::int32_t y;
        Status status;
    };
    const Case cases[] = {
        {'C', 2451545, INT32_MAX, Status::too_late},
        {46, 2451545, INT32_MIN, Status::too_early},
        {'Y', 2451545, INT32_MAX, Status::too_late},
        {'D', INT32_MAX, 2000, Status::not_representable},
        {32, INT32_MIN, 2000, Status::not_representable},
        {'M', INT32_MAX, 2000, Status::not_representable},
        {50, INT32_MIN, 2000, Status::not_representable},
    };
    for (const Case& c : cases) {
        Day day = c.day;
        std::int32_t d = 1, m = 1, y = c.y;
        jumpByKey(s, Calendar::gregorian, c.key, day, d, m, y);
        EXPECT_EQ(s.status, c.status) << c.key;
        EXPECT_EQ(day, c.day);
        EXPECT_EQ(dateText(d, m, y), dateText(1, 1, c.y));
    }
    // The extra-days calendars step back from day - d.
    Day day = 100;
    std::int32_t d = INT32_MIN, m = 1, y = 1;
    jumpByKey(s, Calendar::egyptian, 50, day, d, m, y);
    EXPECT_EQ(s.status, Status::not_representable);
    EXPECT_EQ(day, 100);
}

TEST(BadInput, KindsAndVariantsOutsideTheTables) {
    SessionState s{};  // no initCalendarEngine: every variant 0
    Day day = Sentinel;
    dateToDay(s, Calendar::coptic, day, 1, 1, 1717);
    EXPECT_EQ(s.status, Status::valid);
    EXPECT_EQ(day, 2451799);  // read as variant 1
    std::int32_t d = 0, m = 0, y = 0;
    dayToDate(s, Calendar::islamic, 2451640, d, m, y);
    EXPECT_EQ(dateText(d, m, y), "1/1/1421");
    EXPECT_EQ(eraFirstDay(s, Calendar::julian), 1721424);
    const auto bogus = static_cast<Calendar>(200);
    day = Sentinel;
    dateToDay(s, bogus, day, 1, 1, 1);
    EXPECT_EQ(s.status, Status::not_representable);
    EXPECT_EQ(day, Sentinel);
    dayToDate(s, bogus, 5, d, m, y);
    EXPECT_EQ(s.status, Status::not_representable);
    jumpByKey(s, bogus, 'D', day, d, m, y);
    EXPECT_EQ(s.status, Status::not_representable);
    // No unit, a unit outside the enumeration, a sign other than +-1.
    s = engineSession();
    day = 2451545;
    d = 1, m = 1, y = 2000;
    for (Unit u : {static_cast<Unit>(6), static_cast<Unit>(99)}) {
        jumpByUnit(s, Calendar::gregorian, u, 1, day, d, m, y);
        EXPECT_EQ(s.status, Status::not_representable);
    }
    for (int sign : {0, 2, -7}) {
        jumpByUnit(s, Calendar::day_number, Unit::day, sign, day, d, m, y);
        EXPECT_EQ(s.status, Status::not_representable);
    }
    EXPECT_EQ(day, 2451545);
    EXPECT_FALSE(isLeapYear(s, bogus, 4));
    EXPECT_EQ(monthLength(s, bogus, 1, false), 0);
    EXPECT_EQ(eraFirstDay(s, bogus), 0);
}

std::vector<CalendarVariant> everyVariant() {
    std::vector<CalendarVariant> all;
    for (int k = 0; k < calendar_count; ++k)
        for (int v = 1; v <= variant_count(static_cast<Calendar>(k)); ++v)
            all.push_back({static_cast<Calendar>(k), v});
    return all;
}

class RandomInput : public ::testing::TestWithParam<CalendarVariant> {};

TEST_P(RandomInput, NeverBreaksAPromise) {
    const CalendarVariant cv = GetParam();
    const bool astronomical = cv.kind == Calendar::maliki || cv.kind == Calendar::uighur;
    const std::int64_t rounds = astronomical ? 4000 : 60000;
    const auto failures = parallelOverDays(
        0, rounds - 1, [&](std::int64_t a, std::int64_t b, std::vector<std::string>& out) {
            SessionState s = engineSession(cv.kind, cv.variant);
            std::mt19937 rng(static_cast<unsigned>(a * 7919 + indexOf(cv.kind) * 31 + cv.variant));
            std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
            std::uniform_int_distribution<std::int32_t> smallDay(-2, 33), smallMonth(-1, 14);
            std::uniform_int_distribution<std::int32_t> nearYear(-30000, 30000);
            std::uniform_int_distribution<Day> inRange(first_day, last_day);
            for (std::int64_t i = a; i <= b && out.size() < 10; ++i) {
                // A day to a date and back.
                const Day day = (i % 2 == 0) ? any(rng) : inRange(rng);
                std::int32_t d = 11, m = 22, y = 33;
                dayToDate(s, cv.kind, day, d, m, y);
                if (s.status != Status::valid) {
                    if (d != 11 || m != 22 || y != 33) out.push_back("failed day wrote its date");
                } else if (cv.kind != Calendar::day_number) {
                    Day back = Sentinel;
                    dateToDay(s, cv.kind, back, d, m, y);
                    if (s.status != Status::valid || back != day)
                        out.push_back("day " + std::to_string(day) + " does not come back");
                }
                // A date to a day and back: wholly random, or plausible fields
                // with a random year.
                const std::int32_t rd = i % 3 == 0 ? any(rng) : smallDay(rng);
                const std::int32_t rm = i % 3 == 0 ? any(rng) : smallMonth(rng);
                const std::int32_t ry = i % 3 == 2 ? nearYear(rng) : any(rng);
                Day result = Sentinel;
                dateToDay(s, cv.kind, result, rd, rm, ry);
                if (s.status != Status::valid) {
                    if (result != Sentinel) out.push_back("failed date wrote its day");
                } else if (cv.kind != Calendar::day_number) {
                    std::int32_t d2 = 0, m2 = 0, y2 = 0;
                    dayToDate(s, cv.kind, result, d2, m2, y2);
                    if (result < first_day || result > last_day || s.status != Status::valid ||
                        d2 != rd || m2 != rm || y2 != ry)
                        out.push_back("date " + dateText(rd, rm, ry) + " does not come back");
                }
                // A step with any key from a real day, and from garbage values.
                const auto key = static_cast<std::uint8_t>(any(rng));
                for (bool real : {true, false}) {
                    Day jday = real ? inRange(rng) : any(rng);
                    std::int32_t jd = any(rng), jm = any(rng), jy = any(rng);
                    if (real) dayToDate(s, cv.kind, jday, jd, jm, jy);
                    if (real && s.status != Status::valid) continue;
                    const Day od = jday;
                    const std::int32_t o1 = jd, o2 = jm, o3 = jy;
                    jumpByKey(s, cv.kind, key, jday, jd, jm, jy);
                    if (s.status != Status::valid) {
                        if (jday != od || jd != o1 || jm != o2 || jy != o3)
                            out.push_back("failed step changed its values");
                    } else if (real) {
                        std::int32_t cd = 0, cm = 0, cy = 0;
                        dayToDate(s, cv.kind, jday, cd, cm, cy);
                        if (jday < first_day || jday > last_day ||
                            (cv.kind != Calendar::day_number && (cd != jd || cm != jm || cy != jy)))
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
