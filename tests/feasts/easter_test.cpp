// Easter's range and rules, the Western regions' reckoning, the Alexandrian
// Easter, the movable feasts and the Sunday names.
#include <gtest/gtest.h>

#include <climits>

#include "vesk/computus.h"
#include "vesk/feasts.h"
#include "vesk/vesk.h"

namespace {

using vesk::Calendar;
using vesk::Date;
using vesk::Day;
using vesk::Movable;
using vesk::Reckoning;
using vesk::Status;

Day julianDay(int y, int m, int d) {
    return vesk::to_day({Calendar::julian, 1}, Date{d, m, y}).day;
}
Day gregorianDay(int y, int m, int d) {
    return vesk::to_day({Calendar::gregorian, 1}, Date{d, m, y}).day;
}
int region(std::string_view key) {
    for (int r = 1; r <= vesk::western_region_count(); ++r)
        if (vesk::western_region_key(r) == key) return r;
    return 0;
}

// Easter by the paschal full moon of the Julian epact (the moon's age on
// 22 March), and of the Gregorian epact as the tables of 1582 adjust it:
// the computus figures and the Easter rule, checked against each other.
TEST(Easter, FollowsTheEpacts) {
    for (int y = -4000; y <= 22000; ++y) {
        const vesk::ComputusFigures f = vesk::computus(y);
        int fullMoon = 36 - f.julian_epact;  // a day of March
        if (fullMoon < 21) fullMoon += 30;
        const Day jFull = julianDay(y, 3, 1) + fullMoon - 1;
        const Day jEaster = jFull + 7 - (vesk::weekday(jFull) + 1) % 7;
        ASSERT_EQ(vesk::easter(Reckoning::julian, y).day, jEaster) << y;

        int e = f.gregorian_epact;
        if (e == 24 || (e == 25 && f.golden_number > 11)) ++e;
        int moon = 44 - e;
        if (moon < 21) moon += 30;
        const Day gFull = gregorianDay(y, 3, 1) + moon - 1;
        const Day gEaster = gFull + 7 - (vesk::weekday(gFull) + 1) % 7;
        ASSERT_EQ(vesk::easter(Reckoning::gregorian, y).day, gEaster) << y;
    }
}

TEST(Easter, RangeEnds) {
    EXPECT_TRUE(vesk::easter(Reckoning::julian, -4712).ok());
    EXPECT_EQ(vesk::easter(Reckoning::julian, -4713).status, Status::too_early);
    EXPECT_EQ(vesk::easter(Reckoning::gregorian, 30000).status, Status::too_late);
    EXPECT_EQ(vesk::easter(Reckoning::gregorian, INT_MIN).status, Status::too_early);
    EXPECT_EQ(vesk::easter(Reckoning::julian, INT_MAX).status, Status::too_late);
    EXPECT_EQ(vesk::easter(static_cast<Reckoning>(7), 2000).status, Status::not_representable);
    EXPECT_EQ(vesk::coptic_easter(INT_MAX).status, Status::too_late);
    EXPECT_EQ(vesk::western_easter(0, 2000).status, Status::not_representable);
    EXPECT_EQ(vesk::western_easter(vesk::western_region_count() + 1, 2000).status,
              Status::not_representable);
}

TEST(Easter, RegionsKeepTheirReckoning) {
    const int gb = region("gb"), fr = region("fr"), ru = region("ru"), se = region("se");
    ASSERT_TRUE(gb && fr && ru && se);
    struct Case {
        int region;
        int year;
        Reckoning expected;
    } cases[] = {
        {gb, 1752, Reckoning::julian},
        {gb, 1753, Reckoning::gregorian},
        {fr, 1582, Reckoning::julian},
        {fr, 1583, Reckoning::gregorian},
        // The Orthodox church kept the Julian Easter after the civil reform.
        {ru, 1917, Reckoning::julian},
        {ru, 1919, Reckoning::julian},
        {ru, 2024, Reckoning::julian},
        {se, 1712, Reckoning::julian},
        {se, 1753, Reckoning::gregorian},
    };
    for (const Case& c : cases) {
        Reckoning r;
        ASSERT_TRUE(vesk::western_reckoning(c.region, c.year, r));
        EXPECT_EQ(r, c.expected) << c.region << " " << c.year;
        EXPECT_EQ(vesk::western_easter(c.region, c.year).day, vesk::easter(c.expected, c.year).day);
    }
    // 1752 in Great Britain: Easter 29 March (Julian), Advent Sunday
    // 3 December (Gregorian, after the reform of September).
    EXPECT_EQ(vesk::western_easter(gb, 1752).day, julianDay(1752, 3, 29));
    EXPECT_EQ(vesk::western_movable_feast(gb, 1752, Movable::advent_sunday).day,
              gregorianDay(1752, 12, 3));
}

TEST(Easter, AlexandrianInCopticYears) {
    // Coptic Easter 2024 fell on 5 May (27 Barmuda 1740), 2023 on 16 April
    // (8 Barmuda 1739).
    struct Case {
        int copticYear;
        Date gregorian;
        Date coptic;
    } cases[] = {{1740, {5, 5, 2024}, {27, 8, 1740}}, {1739, {16, 4, 2023}, {8, 8, 1739}}};
    for (const Case& c : cases) {
        const vesk::DayResult e = vesk::coptic_easter(c.copticYear);
        ASSERT_TRUE(e.ok());
        EXPECT_EQ(e.day, gregorianDay(c.gregorian.year, c.gregorian.month, c.gregorian.day));
        EXPECT_EQ(vesk::to_date({Calendar::coptic, 2}, e.day).date, c.coptic);
    }
}

TEST(MovableFeasts, TheYearTable) {
    // 2024 (Easter 31 March) and 1352 (Julian Easter 8 April).
    const vesk::FeastYear t = vesk::feast_year(Reckoning::gregorian, 2024);
    ASSERT_TRUE(t.ok());
    struct Case {
        Movable f;
        int month, day;
    } cases[] = {{Movable::septuagesima, 1, 28}, {Movable::ash_wednesday, 2, 14},
                 {Movable::laetare, 3, 10},      {Movable::palm_sunday, 3, 24},
                 {Movable::good_friday, 3, 29},  {Movable::easter, 3, 31},
                 {Movable::ascension, 5, 9},     {Movable::pentecost, 5, 19},
                 {Movable::trinity, 5, 26},      {Movable::corpus_christi, 5, 30},
                 {Movable::advent_sunday, 12, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(t[c.f], gregorianDay(2024, c.month, c.day)) << vesk::movable_key(c.f);
        EXPECT_EQ(vesk::movable_feast(Reckoning::gregorian, 2024, c.f).day, t[c.f]);
    }
    EXPECT_EQ(t.sundays_after_epiphany, 3);
    EXPECT_EQ(t.sundays_after_trinity, 26);
    const vesk::FeastYear m = vesk::feast_year(Reckoning::julian, 1352);
    ASSERT_TRUE(m.ok());
    EXPECT_EQ(m[Movable::easter], julianDay(1352, 4, 8));
    EXPECT_EQ(m[Movable::advent_sunday], julianDay(1352, 12, 2));
    // Every name and key, and each read back.
    for (int i = 0; i < vesk::movable_count; ++i) {
        const auto f = static_cast<Movable>(i);
        ASSERT_FALSE(vesk::movable_name(f).empty());
        ASSERT_FALSE(vesk::movable_latin(f).empty());
        for (std::string_view text :
             {vesk::movable_key(f), vesk::movable_name(f), vesk::movable_latin(f)}) {
            Movable back = Movable::easter;
            ASSERT_TRUE(vesk::parse_movable(text, back)) << text;
            EXPECT_EQ(back, f) << text;
        }
    }
    EXPECT_TRUE(vesk::movable_key(static_cast<Movable>(vesk::movable_count)).empty());
    Movable out = Movable::easter;
    EXPECT_FALSE(vesk::parse_movable("Michaelmas", out));
    EXPECT_TRUE(vesk::parse_movable("whitsunday", out));
    EXPECT_EQ(out, Movable::pentecost);
    // The table's ends.
    EXPECT_EQ(vesk::feast_year(Reckoning::julian, -4713).status, Status::too_early);
    EXPECT_TRUE(vesk::feast_year(Reckoning::julian, -4712).ok());
}

TEST(MovableFeasts, CountsOfSundaysStayInTheirRanges) {
    for (Reckoning r : {Reckoning::julian, Reckoning::gregorian}) {
        for (int y = 1000; y <= 2600; ++y) {
            const vesk::FeastYear t = vesk::feast_year(r, y);
            ASSERT_TRUE(t.ok());
            EXPECT_GE(t.sundays_after_epiphany, 1);
            EXPECT_LE(t.sundays_after_epiphany, 6);
            EXPECT_GE(t.sundays_after_trinity, 22);
            EXPECT_LE(t.sundays_after_trinity, 27);
            for (int i = 0; i < vesk::movable_count; ++i) {
                const auto f = static_cast<Movable>(i);
                const bool weekday = f == Movable::ash_wednesday || f == Movable::maundy_thursday ||
                                     f == Movable::good_friday || f == Movable::holy_saturday ||
                                     f == Movable::easter_monday || f == Movable::ascension ||
                                     f == Movable::whit_monday || f == Movable::corpus_christi;
                EXPECT_EQ(vesk::weekday(t.days[i]) == 6, !weekday) << vesk::movable_key(f);
            }
        }
    }
}

TEST(SundayNames, ThroughTheYear) {
    using K = vesk::SundayKind;
    struct Case {
        Date gregorian;
        K kind;
        int number;
        Movable feast;
    } cases[] = {
        {{7, 1, 2024}, K::after_epiphany, 1, Movable::easter},
        {{21, 1, 2024}, K::after_epiphany, 3, Movable::easter},
        {{28, 1, 2024}, K::movable, 0, Movable::septuagesima},
        {{7, 4, 2024}, K::movable, 0, Movable::quasimodo},
        {{2, 6, 2024}, K::after_pentecost, 2, Movable::easter},
        {{24, 11, 2024}, K::after_pentecost, 27, Movable::easter},
        {{1, 12, 2024}, K::advent, 1, Movable::easter},
        {{22, 12, 2024}, K::advent, 4, Movable::easter},
        {{29, 12, 2024}, K::after_christmas, 1, Movable::easter},
        {{5, 1, 2025}, K::after_christmas, 2, Movable::easter},
        {{3, 1, 2024}, K::none, 0, Movable::easter},    // a Wednesday
        {{25, 12, 2022}, K::none, 0, Movable::easter},  // Christmas on a Sunday
        {{18, 12, 2022}, K::advent, 4, Movable::easter},
        {{1, 1, 2023}, K::after_christmas, 1, Movable::easter},
    };
    for (const Case& c : cases) {
        const vesk::SundayName n =
            vesk::sunday_name(Reckoning::gregorian,
                              gregorianDay(c.gregorian.year, c.gregorian.month, c.gregorian.day));
        EXPECT_EQ(n.kind, c.kind) << c.gregorian.day << "/" << c.gregorian.month;
        if (c.kind == K::movable)
            EXPECT_EQ(n.feast, c.feast);
        else
            EXPECT_EQ(n.number, c.number) << c.gregorian.day << "/" << c.gregorian.month;
    }
    EXPECT_EQ(vesk::sunday_name(Reckoning::gregorian, gregorianDay(2024, 6, 2)).after_trinity(), 1);
    EXPECT_EQ(vesk::sunday_name(Reckoning::julian, -5).kind, K::none);
    EXPECT_EQ(vesk::western_sunday_name(0, 2460000).kind, K::none);
}

}  // namespace
