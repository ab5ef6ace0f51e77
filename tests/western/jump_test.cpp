// Steps by calendar units in a region: the library's own Julian and
// Gregorian steps away from the change, and the region's calendar across it.
#include <gtest/gtest.h>

#include <random>

#include "tests/western/western_support.h"

namespace vesk::testing {
namespace {

constexpr Unit Units[] = {Unit::day,  Unit::week,      Unit::month,
                          Unit::year, Unit::ten_years, Unit::century};

void expectSameJump(int region, Variant oracle, Day from, Unit unit, std::int32_t count) {
    const Date date = western_to_date(region, from).value.date;
    const JumpResult mine = western_jump(region, from, date, unit, count);
    const JumpResult theirs = jump(oracle, from, date, unit, count);
    EXPECT_EQ(mine.status, theirs.status)
        << western_region_key(region) << " day " << from << " unit " << static_cast<int>(unit)
        << " count " << count;
    EXPECT_EQ(mine.day, theirs.day) << from;
    EXPECT_EQ(mine.date, theirs.date) << from;
}

// Greece kept the Julian calendar until 1923 and Italy the Gregorian one
// from 1582: three steps of any unit from these days stay on one side.
TEST(WesternJump, AwayFromTheChangeAsTheLibrarysCalendars) {
    const int gr = regionOf("gr");
    const int it = regionOf("it");
    const Day julianUntil = julianDay({1, 1, 1500});
    const Day gregorianFrom = gregorianDay({1, 1, 1900});
    std::mt19937 random(19);
    std::uniform_int_distribution<Day> julianDays(first_day, julianUntil);
    std::uniform_int_distribution<Day> gregorianDays(gregorianFrom, last_day);
    std::vector<Day> julian = {first_day, first_day + 1, first_day + 30, first_day + 365};
    std::vector<Day> gregorian = {last_day, last_day - 1, last_day - 30, last_day - 365};
    for (int i = 0; i < 400; ++i) {
        julian.push_back(julianDays(random));
        gregorian.push_back(gregorianDays(random));
    }
    for (Unit unit : Units) {
        for (std::int32_t count : {-3, -1, 0, 1, 3}) {
            for (Day day : julian)
                expectSameJump(gr, JulianAD, day, unit, count);
            for (Day day : gregorian)
                expectSameJump(it, GregorianAD, day, unit, count);
        }
    }
}

struct Step {
    const char* key;
    Date from;
    Unit unit;
    std::int32_t count;
    Status status;
    Date to;  // the date reached: the last step that held when refused
};

const Step Steps[] = {
    {"gb", {2, 9, 1752}, Unit::day, 1, Status::valid, {14, 9, 1752}},
    {"gb", {14, 9, 1752}, Unit::day, -1, Status::valid, {2, 9, 1752}},
    {"gb", {1, 9, 1752}, Unit::week, 1, Status::valid, {19, 9, 1752}},
    {"gb", {20, 8, 1752}, Unit::month, 1, Status::valid, {20, 9, 1752}},
    {"gb", {10, 8, 1752}, Unit::month, 1, Status::skipped_day, {10, 8, 1752}},
    {"gb", {5, 7, 1752}, Unit::month, 3, Status::skipped_day, {5, 8, 1752}},
    {"gb", {20, 7, 1752}, Unit::month, 3, Status::valid, {20, 10, 1752}},
    {"gb", {10, 10, 1752}, Unit::month, -1, Status::skipped_day, {10, 10, 1752}},
    {"gb", {14, 10, 1752}, Unit::month, -1, Status::valid, {14, 9, 1752}},
    {"gb", {31, 8, 1752}, Unit::month, 1, Status::not_representable, {31, 8, 1752}},
    {"gb", {31, 10, 1752}, Unit::month, -1, Status::no_such_day_earlier, {31, 10, 1752}},
    {"gb", {2, 9, 1751}, Unit::year, 1, Status::valid, {2, 9, 1752}},
    {"gb", {5, 9, 1751}, Unit::year, 1, Status::skipped_day, {5, 9, 1751}},
    {"gb", {5, 9, 1742}, Unit::ten_years, 1, Status::skipped_day, {5, 9, 1742}},
    {"gb", {14, 9, 1852}, Unit::century, -1, Status::valid, {14, 9, 1752}},
    {"se", {28, 2, 1700}, Unit::day, 1, Status::valid, {1, 3, 1700}},
    {"se", {29, 2, 1712}, Unit::day, 1, Status::valid, {30, 2, 1712}},
    {"se", {29, 2, 1712}, Unit::day, 2, Status::valid, {1, 3, 1712}},
    {"se", {30, 1, 1712}, Unit::month, 1, Status::valid, {30, 2, 1712}},
    {"se", {30, 3, 1712}, Unit::month, -1, Status::valid, {30, 2, 1712}},
    {"se", {29, 1, 1700}, Unit::month, 1, Status::not_representable, {29, 1, 1700}},
    {"se", {29, 2, 1704}, Unit::year, 1, Status::not_leap_year, {29, 2, 1704}},
    {"se", {29, 2, 1704}, Unit::year, -4, Status::not_leap_year, {29, 2, 1704}},
    {"se", {30, 2, 1712}, Unit::year, 1, Status::day_beyond_month, {30, 2, 1712}},
    {"se", {20, 2, 1752}, Unit::year, 1, Status::skipped_day, {20, 2, 1752}},
    {"de-protestant", {29, 1, 1700}, Unit::month, 1, Status::skipped_day, {29, 1, 1700}},
    {"de-protestant", {29, 2, 1600}, Unit::century, 1, Status::skipped_day, {29, 2, 1600}},
    {"ru", {14, 2, 2018}, Unit::century, -1, Status::valid, {14, 2, 1918}},
    {"ru", {10, 2, 2018}, Unit::century, -1, Status::skipped_day, {10, 2, 2018}},
    {"ru", {13, 3, 1918}, Unit::month, -1, Status::skipped_day, {13, 3, 1918}},
    {"nl-friesland", {5, 12, 1700}, Unit::month, 1, Status::skipped_day, {5, 12, 1700}},
};

TEST(WesternJump, StepsAcrossTheChanges) {
    for (const Step& s : Steps) {
        const int r = regionOf(s.key);
        const DayResult from = western_to_day(r, s.from, YearCount::january);
        ASSERT_TRUE(from.ok()) << s.key << " " << text(s.from);
        const JumpResult j = western_jump(r, from.day, s.from, s.unit, s.count);
        const DayResult to = western_to_day(r, s.to, YearCount::january);
        ASSERT_TRUE(to.ok()) << s.key << " " << text(s.to);
        EXPECT_EQ(j.status, s.status) << s.key << " " << text(s.from) << " by " << s.count;
        EXPECT_EQ(j.date, s.to) << s.key << " " << text(s.from) << " by " << s.count;
        EXPECT_EQ(j.day, to.day) << s.key << " " << text(s.from) << " by " << s.count;
    }
}

// A day step never skips a day of the scale: forward and back through each
// region's change, every date on the way is the date of its day.
TEST(WesternJump, DayStepsThroughEveryChange) {
    for (int r = 1; r <= western_region_count(); ++r) {
        const WesternReform reform = western_reform(r);
        const Day start = reform.last_julian_day - 40;
        JumpResult j{Status::valid, start, western_to_date(r, start).value.date};
        for (int i = 0; i < 80; ++i) {
            j = western_jump(r, j.day, j.date, Unit::day, 1);
            ASSERT_TRUE(j.ok());
            EXPECT_EQ(j.day, start + i + 1);
            EXPECT_EQ(j.date, western_to_date(r, j.day).value.date);
        }
        const JumpResult back = western_jump(r, j.day, j.date, Unit::day, -80);
        EXPECT_TRUE(back.ok());
        EXPECT_EQ(back.day, start);
    }
}

}  // namespace
}  // namespace vesk::testing
