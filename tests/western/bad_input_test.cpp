// Any value of any argument: regions outside the table, days outside the
// range, dates of any shape and 32-bit extremes give a failing status, an
// empty name or no sentence, never undefined behaviour (run it under the
// sanitizers).
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/western/western_support.h"

namespace vesk::testing {
namespace {

constexpr std::int32_t Extremes[] = {INT32_MIN, INT32_MIN + 1, -1, 0, INT32_MAX - 1, INT32_MAX};

TEST(WesternBadInput, RegionsOutsideTheTable) {
    for (int r : {INT_MIN, -1, 0, western_region_count() + 1, INT_MAX}) {
        EXPECT_TRUE(western_region_key(r).empty()) << r;
        EXPECT_TRUE(western_region_name(r).empty()) << r;
        EXPECT_EQ(western_reform(r).last_julian_day, 0);
        EXPECT_EQ(western_reform(r).first_gregorian_day, 0);
        EXPECT_EQ(western_to_date(r, 2361221).status, Status::not_representable) << r;
        EXPECT_EQ(western_to_day(r, {2, 9, 1752}, YearCount::january).status,
                  Status::not_representable);
        EXPECT_FALSE(western_year_is_ambiguous(r, {10, 2, 1750}));
        const JumpResult j = western_jump(r, 2361221, {2, 9, 1752}, Unit::day, 1);
        EXPECT_EQ(j.status, Status::not_representable);
        EXPECT_EQ(j.day, 2361221);
        EXPECT_EQ(j.date, (Date{2, 9, 1752}));
        std::string out = "left over";
        EXPECT_FALSE(western_refusal_message(r, Status::skipped_day, {3, 9, 1752}, out));
        EXPECT_TRUE(out.empty());
    }
}

TEST(WesternBadInput, DaysOutsideTheRange) {
    for (int r = 1; r <= western_region_count(); ++r) {
        for (Day day : {INT32_MIN, first_day - 1, last_day + 1, INT32_MAX})
            EXPECT_EQ(western_to_date(r, day).status, Status::not_representable) << day;
        EXPECT_TRUE(western_to_date(r, first_day).ok());
        EXPECT_TRUE(western_to_date(r, last_day).ok());
    }
}

// Far from every change the statuses are those of the library's own
// calendars, and a date that converts comes back from its day.
TEST(WesternBadInput, DatesOfAnyShape) {
    const std::int32_t days[] = {INT32_MIN, -1, 0, 1, 28, 29, 30, 31, 32, INT32_MAX};
    const std::int32_t months[] = {INT32_MIN, -1, 0, 1, 2, 3, 12, 13, INT32_MAX};
    const std::int32_t years[] = {INT32_MIN, INT32_MIN + 1, -4713, -4712, 0,     1500,  1700,
                                  1712,      1751,          1752,  2000,  22666, 22667, INT32_MAX};
    for (int r = 1; r <= western_region_count(); ++r) {
        for (std::int32_t y : years) {
            for (std::int32_t m : months) {
                for (std::int32_t d : days) {
                    const Date date{d, m, y};
                    for (YearCount count : {YearCount::january, YearCount::historical}) {
                        const DayResult got = western_to_day(r, date, count);
                        if (d < 1 || m < 1 || m > 12) {
                            EXPECT_EQ(got.status, Status::not_representable) << text(date);
                            continue;
                        }
                        if (got.ok() && count == YearCount::january) {
                            EXPECT_EQ(western_to_date(r, got.day).value.date, date);
                        }
                        // The historical count moves early dates of Lady Day years.
                        if (count == YearCount::historical) continue;
                        if (y <= 1500) {
                            EXPECT_EQ(got.status, to_day(JulianAD, date).status) << text(date);
                        }
                        if (y >= 2000) {
                            EXPECT_EQ(got.status, to_day(GregorianAD, date).status) << text(date);
                        }
                    }
                    (void)western_year_is_ambiguous(r, date);
                    std::string out;
                    for (Status s : {Status::not_representable, Status::valid,
                                     Status::day_beyond_month, Status::not_leap_year,
                                     Status::too_early, Status::too_late, Status::skipped_day,
                                     Status::no_such_day_earlier, static_cast<Status>(99)}) {
                        const bool said = western_refusal_message(r, s, date, out);
                        EXPECT_EQ(said, !out.empty());
                        if (s == Status::valid || s == Status::no_such_day_earlier) {
                            EXPECT_FALSE(said);
                        }
                    }
                }
            }
        }
    }
}

TEST(WesternBadInput, AnUnknownYearCountIsRefused) {
    const int gb = regionOf("gb");
    EXPECT_EQ(western_to_day(gb, {10, 2, 1750}, static_cast<YearCount>(2)).status,
              Status::not_representable);
    EXPECT_EQ(western_to_day(gb, {10, 2, 1750}, static_cast<YearCount>(255)).status,
              Status::not_representable);
}

TEST(WesternBadInput, JumpsFromAnywhere) {
    const Date dates[] = {{1, 1, 2000},         {31, 12, INT32_MAX}, {1, 1, INT32_MIN},
                          {INT32_MAX, 1, 2000}, {0, 0, 0},           {29, 2, 1700},
                          {15, 13, 1500}};
    for (int r = 1; r <= western_region_count(); ++r) {
        for (Day from : Extremes) {
            for (const Date& date : dates) {
                for (int u = 0; u <= 7; ++u) {
                    for (std::int32_t count :
                         {INT32_MIN, -1000001, -3, -1, 1, 3, 1000001, INT32_MAX}) {
                        const JumpResult j =
                            western_jump(r, from, date, static_cast<Unit>(u), count);
                        if (j.ok()) {
                            EXPECT_TRUE(western_to_date(r, j.day).ok());
                        } else if (u > 5 || count < -1000000 || count > 1000000) {
                            EXPECT_EQ(j.status, Status::not_representable);
                            EXPECT_EQ(j.day, from);
                            EXPECT_EQ(j.date, date);
                        }
                    }
                }
            }
        }
    }
}

// The largest counts run to their end or stop at the range's edge.
TEST(WesternBadInput, TheLargestCounts) {
    const int gb = regionOf("gb");
    const JumpResult days = western_jump(gb, first_day, {1, 1, -4712}, Unit::day, 1000000);
    EXPECT_TRUE(days.ok());
    EXPECT_EQ(days.day, first_day + 1000000);
    const JumpResult weeks = western_jump(gb, first_day, {1, 1, -4712}, Unit::week, 1000000);
    EXPECT_TRUE(weeks.ok());
    EXPECT_EQ(weeks.day, first_day + 7000000);
    const JumpResult months = western_jump(gb, first_day, {1, 1, -4712}, Unit::month, 1000000);
    EXPECT_EQ(months.status, Status::not_representable);
    EXPECT_EQ(months.date, (Date{1, 12, 22666}));
    const JumpResult centuries =
        western_jump(gb, last_day, {19, 12, 22666}, Unit::century, -1000000);
    EXPECT_EQ(centuries.status, Status::too_early);
    EXPECT_EQ(centuries.date, (Date{19, 12, -4634}));
}

}  // namespace
}  // namespace vesk::testing
