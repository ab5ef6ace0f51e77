// Steps by calendar units in the calendars of the library only: a month step
// passes over the months of extra days too short for the day and over an
// ISO week 53 that the year lacks, and is refused where an ordinary month
// lacks the day.
#include <gtest/gtest.h>

#include "vesk/vesk.h"

namespace vesk::testing {
namespace {

struct Step {
    Variant v;
    Date from;
    Unit unit;
    int count;
    Status status;
    Date to;  // the date reached (the start where refused)
};

TEST(Jumps, MonthsAndYearsKeepTheDay) {
    const Variant romme{Calendar::french, 2}, sh33{Calendar::solar_hijri, 2},
        bahai{Calendar::bahai, 2}, iso{Calendar::iso_week, 1}, mayan{Calendar::mayan, 1},
        armenian{Calendar::armenian, 1};
    const Step steps[] = {
        {romme, {30, 12, 2}, Unit::month, 1, Status::valid, {30, 1, 3}},
        {romme, {30, 1, 3}, Unit::month, -1, Status::valid, {30, 12, 2}},
        {romme, {3, 12, 2}, Unit::month, 1, Status::valid, {3, 13, 2}},
        {romme, {6, 13, 4}, Unit::year, 1, Status::not_leap_year, {6, 13, 4}},
        {romme, {6, 13, 4}, Unit::year, 4, Status::not_leap_year, {6, 13, 4}},
        {romme, {1, 1, 2}, Unit::century, 1, Status::valid, {1, 1, 102}},
        {sh33, {31, 6, 1403}, Unit::month, 1, Status::not_representable, {31, 6, 1403}},
        {sh33, {31, 1, 1403}, Unit::month, -1, Status::no_such_day_earlier, {31, 1, 1403}},
        {sh33, {30, 12, 1403}, Unit::year, 1, Status::not_leap_year, {30, 12, 1403}},
        {sh33, {15, 12, 1403}, Unit::month, 1, Status::valid, {15, 1, 1404}},
        {bahai, {19, 18, 180}, Unit::month, 1, Status::valid, {19, 20, 180}},
        {bahai, {2, 18, 180}, Unit::month, 1, Status::valid, {2, 19, 180}},
        {iso, {4, 52, 2026}, Unit::month, 1, Status::valid, {4, 53, 2026}},
        {iso, {1, 52, 2025}, Unit::month, 1, Status::valid, {1, 1, 2026}},
        {iso, {1, 1, 2026}, Unit::month, -1, Status::valid, {1, 52, 2025}},
        {iso, {4, 53, 2026}, Unit::year, 1, Status::month_absent, {4, 53, 2026}},
        {mayan, {20, 18, 5199}, Unit::day, 1, Status::valid, {1, 1, 5200}},
        {mayan, {5, 18, 5199}, Unit::month, 1, Status::valid, {5, 1, 5200}},
        {armenian, {20, 12, 1000}, Unit::month, 1, Status::valid, {20, 1, 1001}},
        {armenian, {20, 1, 1001}, Unit::month, -1, Status::valid, {20, 12, 1000}},
    };
    for (const Step& s : steps) {
        const DayResult from = to_day(s.v, s.from);
        ASSERT_TRUE(from.ok()) << variant_key(s.v);
        const JumpResult r = jump(s.v, from.day, s.from, s.unit, s.count);
        EXPECT_EQ(r.status, s.status)
            << variant_key(s.v) << " " << s.from.day << "." << s.from.month << "." << s.from.year;
        const Date expected = s.status == Status::valid ? s.to : r.date;
        EXPECT_EQ(r.date, expected) << variant_key(s.v);
        if (r.ok()) {
            EXPECT_EQ(to_day(s.v, r.date).day, r.day);
        }
    }
}

TEST(Jumps, DaysAndWeeksMoveTheDayAndTheStartMustHold) {
    const Variant v{Calendar::ethiopian, 1};
    const Day from = to_day(v, Date{5, 13, 2016}).day;
    const JumpResult r = jump(v, from, Date{5, 13, 2016}, Unit::day, 1);
    EXPECT_TRUE(r.ok() && r.date == (Date{1, 1, 2017}) && r.day == from + 1);
    EXPECT_EQ(jump(v, from, Date{5, 13, 2016}, Unit::week, -1).date, (Date{28, 12, 2016}));
    EXPECT_EQ(jump(v, from, Date{4, 13, 2016}, Unit::day, 0).status, Status::not_representable);
    EXPECT_EQ(jump(v, last_day, to_date(v, last_day).date, Unit::day, 1).status,
              Status::not_representable);
}

}  // namespace
}  // namespace vesk::testing
