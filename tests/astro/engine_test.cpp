// The astronomical calendars as the screens reach them: through the dispatch
// and the unit jumps of the engine.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "astro/uighur.h"
#include "engine/calendar.h"
#include "tests/astro/sweep.h"
#include "tests/engine/engine_support.h"
#include "tests/support/jump_keys.h"

namespace vesk {
namespace {

constexpr std::uint8_t Day = 68, Week = 87, Month = 77, Year = 89, Decade = 84, Century = 67;
constexpr std::uint8_t DayBack = 32, MonthBack = 50, YearBack = 21, DecadeBack = 20,
                       CenturyBack = 46;

using testing::engineSession;

struct Position {
    JulianDay day;
    CalendarDate date;
};

Position at(SessionState& s, CalendarKind kind, JulianDay day) {
    Position p{day, {}};
    dayToDate(s, kind, day, p.date.day, p.date.month, p.date.year);
    EXPECT_EQ(s.status, Valid) << day;
    return p;
}

Position dated(SessionState& s, CalendarKind kind, std::int32_t d, std::int32_t m, std::int32_t y) {
    Position p{-1, {d, m, y}};
    dateToDay(s, kind, p.day, d, m, y);
    EXPECT_EQ(s.status, Valid) << d << "/" << m << "/" << y;
    return p;
}

// One jump; on failure checks that nothing moved.
Position jump(SessionState& s, CalendarKind kind, std::uint8_t key, Position from,
              std::int16_t expectedStatus = Valid) {
    Position p = from;
    testing::jumpByKey(s, kind, key, p.day, p.date.day, p.date.month, p.date.year);
    EXPECT_EQ(s.status, expectedStatus) << "key " << int(key) << " from " << from.day;
    if (expectedStatus != Valid) {
        EXPECT_EQ(p.day, from.day);
        EXPECT_EQ(p.date, from.date);
    }
    return p;
}

TEST(AstroThroughTheEngine, DispatchSweepEveryVariant) {
    struct Calendar {
        CalendarKind kind;
        int variant;
    };
    const Calendar calendars[] = {{Maliki, 1}, {Maliki, 2}, {Maliki, 3},
                                  {Maliki, 4}, {Uighur, 1}, {Uighur, 2}};
    for (const auto& c : calendars) {
        std::atomic<int> firstBad{-1};
        const long failures =
            astro_test::sweepBlocks(FirstDay, LastDay, [&](JulianDay lo, JulianDay hi, int step) {
                SessionState s = engineSession(c.kind, c.variant);
                long bad = 0;
                // Every 29th day: the full sweeps call the conversions directly.
                for (JulianDay jd = lo; jd <= hi; jd += 29 * step) {
                    CalendarDate date{};
                    dayToDate(s, c.kind, jd, date.day, date.month, date.year);
                    JulianDay back = -1;
                    if (s.status == Valid)
                        dateToDay(s, c.kind, back, date.day, date.month, date.year);
                    const bool leap = c.kind == Uighur ? s.uighurLeapFlag
                                      : c.variant == 4 ? s.malikiLeapFlag
                                                       : isLeapYear(s, c.kind, date.year);
                    std::int16_t length =
                        monthLength(s, c.kind, static_cast<std::int16_t>(date.month), leap);
                    if (c.kind == Uighur) length = 30;  // only a rejected date leaves a length
                    if (s.status != Valid || back != jd || date.day > length) {
                        firstBad = jd;
                        ++bad;
                    }
                }
                return bad;
            });
        EXPECT_EQ(failures, 0) << c.kind << " " << c.variant << " first " << firstBad;
    }
}

TEST(AstroThroughTheEngine, DispatchRefusesOutOfRange) {
    for (CalendarKind kind : {Maliki, Uighur}) {
        SessionState s = engineSession(kind, 1);
        CalendarDate c{11, 22, 33};
        dayToDate(s, kind, 10000000, c.day, c.month, c.year);
        EXPECT_EQ(s.status, NotRepresentable);
        EXPECT_EQ(c, (CalendarDate{11, 22, 33}));
        JulianDay day = 5;
        dateToDay(s, kind, day, 1, 1, 25000);
        EXPECT_EQ(s.status, TooLate);
        dateToDay(s, kind, day, 1, 1, -7000);
        EXPECT_NE(s.status, Valid);
        EXPECT_EQ(day, 5);
    }
    SessionState s = engineSession(Uighur, 1);
    EXPECT_EQ(eraFirstDay(s, Uighur), 2182764);
    EXPECT_EQ(eraFirstDay(s, Maliki), 2115236);
    s.variantOf[Maliki] = 2;
    EXPECT_EQ(eraFirstDay(s, Maliki), 2100626);
}

TEST(AstroThroughTheEngine, MonthLengthAndLeapRule) {
    SessionState s = engineSession(Uighur, 1);
    JulianDay day = -1;
    dateToDay(s, Uighur, day, 31, 1, 1);
    EXPECT_EQ(s.status, DayBeyondMonth);
    EXPECT_EQ(monthLength(s, Uighur, 1, false), 29);
    EXPECT_FALSE(isLeapYear(s, Uighur, 2));

    SessionState m = engineSession(Maliki, 1);
    EXPECT_TRUE(isLeapYear(m, Maliki, 2));
    EXPECT_FALSE(isLeapYear(m, Maliki, 1));
    EXPECT_EQ(monthLength(m, Maliki, 13, true), 6);
    m.variantOf[Maliki] = 4;
    EXPECT_FALSE(isLeapYear(m, Maliki, 946));
}

TEST(AstroJumps, UighurYearStepsIgnoreTheYuan) {
    for (int variant = 1; variant <= 2; ++variant) {
        SessionState s = engineSession(Uighur, variant);
        s.yuan = 3;
        const Position start = dated(s, Uighur, 10, 2, 761);
        EXPECT_EQ(start.day, 2460390);
        const Position century = jump(s, Uighur, Century, start);
        EXPECT_EQ(century.date, (CalendarDate{10, 2, 821}));
        EXPECT_EQ(century.day, dated(s, Uighur, 10, 2, 821).day);
        EXPECT_EQ(jump(s, Uighur, CenturyBack, century).date, start.date);
        EXPECT_EQ(jump(s, Uighur, Decade, start).date, (CalendarDate{10, 2, 771}));
        EXPECT_EQ(jump(s, Uighur, DecadeBack, start).date, (CalendarDate{10, 2, 751}));
        EXPECT_EQ(jump(s, Uighur, Year, start).date, (CalendarDate{10, 2, 762}));
        EXPECT_EQ(jump(s, Uighur, YearBack, start).date, (CalendarDate{10, 2, 760}));
        EXPECT_EQ(jump(s, Uighur, Day, start).day, start.day + 1);
        EXPECT_EQ(jump(s, Uighur, Week, start).day, start.day + 7);
        EXPECT_EQ(jump(s, Uighur, DayBack, start).day, start.day - 1);

        // The leap month of year 762 does not exist a year later.
        const Position leap = dated(s, Uighur, 3, 13, 762);
        jump(s, Uighur, Year, leap, MonthAbsent);
        // Day 30 of a month that has 29 days the next year.
        const Position thirty = dated(s, Uighur, 30, 2, 1);
        const UighurYear y2 = [&] {
            UighurYear u;
            loadUighurYear(s, u, UighurLoad::ForYear, 2);
            return u;
        }();
        if (y2.monthStart[3] - y2.monthStart[2] == 29) jump(s, Uighur, Year, thirty, MonthOf29Days);
    }
}

TEST(AstroJumps, UighurMonthStepsAcrossTheLeapMonth) {
    for (int variant = 1; variant <= 2; ++variant) {
        SessionState s = engineSession(Uighur, variant);
        // Year 2: months 1..5, then the leap month 13 at position 6, then 6..12.
        const Position fifth = dated(s, Uighur, 15, 5, 2);
        const Position leap = jump(s, Uighur, Month, fifth);
        EXPECT_EQ(leap.date, (CalendarDate{15, 13, 2}));
        EXPECT_EQ(leap.day, 2183265 + 14);
        const Position sixth = jump(s, Uighur, Month, leap);
        EXPECT_EQ(sixth.date, (CalendarDate{15, 6, 2}));
        EXPECT_EQ(sixth.day, 2183294 + 14);
        EXPECT_EQ(jump(s, Uighur, MonthBack, sixth).date, leap.date);
        EXPECT_EQ(jump(s, Uighur, MonthBack, leap).date, fifth.date);
        // Into the next year.
        const Position twelfth = dated(s, Uighur, 15, 12, 2);
        EXPECT_EQ(jump(s, Uighur, Month, twelfth).date, (CalendarDate{15, 1, 3}));
        // Day 30 of a 30-day month followed by a 29-day month: no such day.
        const Position thirty = dated(s, Uighur, 30, 1, 2);  // 2183118..2183147: 30 days
        ASSERT_EQ(thirty.day, 2183147);
        jump(s, Uighur, Month, thirty, NotRepresentable);  // month 2 has 29 days
        // Month 1 of year 1 has 29 days: day 30 of month 2 has no day a month back.
        jump(s, Uighur, MonthBack, dated(s, Uighur, 30, 2, 1), NoSuchDayEarlier);
    }
}

TEST(AstroJumps, MalikiMonthStepsOverTheShortMonth) {
    for (int variant = 1; variant <= 4; ++variant) {
        SessionState s = engineSession(Maliki, variant);
        const std::int32_t year = 946;
        const bool leap = [&] {
            JulianDay d = 0;
            dateToDay(s, Maliki, d, 6, 13, year);
            return s.status == Valid;
        }();
        const Position twelfth3 = dated(s, Maliki, 3, 12, year);
        const Position andarjah3 = jump(s, Maliki, Month, twelfth3);
        EXPECT_EQ(andarjah3.date, (CalendarDate{3, 13, year}));
        EXPECT_EQ(andarjah3.day, twelfth3.day + 30);
        const Position first3 = jump(s, Maliki, Month, andarjah3);
        EXPECT_EQ(first3.date, (CalendarDate{3, 1, year + 1}));
        EXPECT_EQ(first3.day, andarjah3.day + (leap ? 6 : 5));
        EXPECT_EQ(jump(s, Maliki, MonthBack, first3).date, andarjah3.date);
        EXPECT_EQ(jump(s, Maliki, MonthBack, andarjah3).date, twelfth3.date);

        const Position twelfth10 = dated(s, Maliki, 10, 12, year);
        const Position first10 = jump(s, Maliki, Month, twelfth10);
        EXPECT_EQ(first10.date, (CalendarDate{10, 1, year + 1}));
        EXPECT_EQ(first10.day, twelfth10.day + (leap ? 36 : 35));
        EXPECT_EQ(jump(s, Maliki, MonthBack, first10).date, twelfth10.date);

        EXPECT_EQ(jump(s, Maliki, Century, first10).date, (CalendarDate{10, 1, year + 101}));
        EXPECT_EQ(jump(s, Maliki, DecadeBack, first10).date, (CalendarDate{10, 1, year - 9}));
    }
}

TEST(AstroJumps, MalikiLeapDayYearSteps) {
    SessionState s = engineSession(Maliki, 4);
    const Position leapDay = dated(s, Maliki, 6, 13, 946);
    EXPECT_EQ(leapDay.day, 2460755);
    jump(s, Maliki, Year, leapDay, NotLeapYear);
    jump(s, Maliki, YearBack, leapDay, NotLeapYear);
    SessionState s1 = engineSession(Maliki, 1);
    const Position v1 = dated(s1, Maliki, 6, 13, 2);
    jump(s1, Maliki, YearBack, v1, NotLeapYear);
    // The first day of the range has no day before it.
    jump(s1, Maliki, DayBack, at(s1, Maliki, 0), NotRepresentable);
    SessionState u = engineSession(Uighur, 1);
    jump(u, Uighur, DayBack, at(u, Uighur, 0), NotRepresentable);
    jump(u, Uighur, Day, at(u, Uighur, LastDay), NotRepresentable);
}

}  // namespace
}  // namespace vesk
