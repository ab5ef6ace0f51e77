// The computus figures against a fixture of the handbooks' tables, worked
// out by hand from the definitions, and the indiction's three reckonings.
#include "vesk/computus.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "vesk/vesk.h"

namespace {

TEST(Computus, HandbookYears) {
    struct Case {
        int year;
        int golden, julianEpact, gregorianEpact, solar;
        const char* julianLetters;
        const char* gregorianLetters;
        int concurrent, indiction;
    } cases[] = {
        // 2000: Gregorian letters BA, epact xxiv, solar cycle 21.
        {2000, 6, 25, 24, 21, "CB", "BA", 5, 8},
        // 1066: letter A (1 January a Sunday), concurrent 6; 1583's epact vii.
        {1583, 7, 6, 7, 24, "FF", "BB", 1, 11},
        {1066, 3, 22, 0, 11, "AA", "GG", 6, 4},
        // AD 1: golden number 2, letter B (1 January a Saturday).
        {1, 2, 11, 0, 10, "BB", "GG", 5, 4},
        // 1582: golden number 6, Gregorian epact 26, Julian letter G.
        {1582, 6, 25, 26, 23, "GG", "CC", 7, 10},
        // 1752: a leap year, Julian letters ED.
        {1752, 5, 14, 0, 25, "ED", "BA", 3, 15},
    };
    for (const Case& c : cases) {
        const vesk::ComputusFigures f = vesk::computus(c.year);
        EXPECT_EQ(f.golden_number, c.golden) << c.year;
        EXPECT_EQ(f.julian_epact, c.julianEpact) << c.year;
        EXPECT_EQ(f.solar_cycle, c.solar) << c.year;
        EXPECT_EQ(std::string(f.julian_letters, 2), c.julianLetters) << c.year;
        EXPECT_EQ(std::string(f.gregorian_letters, 2), c.gregorianLetters) << c.year;
        EXPECT_EQ(f.concurrent, c.concurrent) << c.year;
        EXPECT_EQ(f.indiction, c.indiction) << c.year;
        EXPECT_EQ(f.auc, c.year + 753);
        if (c.gregorianEpact != 0) {
            EXPECT_EQ(f.gregorian_epact, c.gregorianEpact) << c.year;
        }
    }
    // The Olympiads: 776 BC is the first year of the first, AD 1 the first
    // of the 195th.
    EXPECT_EQ(vesk::computus(-775).olympiad, 1);
    EXPECT_EQ(vesk::computus(-775).olympiad_year, 1);
    EXPECT_EQ(vesk::computus(1).olympiad, 195);
    EXPECT_EQ(vesk::computus(1).olympiad_year, 1);
    EXPECT_EQ(vesk::computus(-776).olympiad, 0);
    EXPECT_EQ(vesk::computus(-753 + 1).auc, 1);  // 753 BC
}

// The letters from the weekdays themselves: the first Sunday of January,
// and the first Sunday from March on.
TEST(Computus, LettersFromTheDays) {
    for (int y = -4700; y <= 22000; y += 7) {
        const vesk::ComputusFigures f = vesk::computus(y);
        struct Side {
            vesk::Variant v;
            const char* letters;
        } sides[] = {{{vesk::Calendar::julian, 1}, f.julian_letters},
                     {{vesk::Calendar::gregorian, 1}, f.gregorian_letters}};
        for (const Side& s : sides) {
            const vesk::Day jan1 = vesk::to_day(s.v, {1, 1, y}).day;
            const int firstSunday = (6 - vesk::weekday(jan1) + 7) % 7;
            ASSERT_EQ(s.letters[0], 'A' + firstSunday) << y;
            const bool leap = vesk::is_leap_year(s.v, y);
            const vesk::Day mar1 = vesk::to_day(s.v, {1, 3, y}).day;
            // 1 March has the letter D in every year; its Sunday's letter
            // follows from it.
            const int sundayFromMarch = (6 - vesk::weekday(mar1) + 7) % 7;
            ASSERT_EQ(s.letters[1], 'A' + (3 + sundayFromMarch) % 7) << y << " leap " << leap;
        }
        const vesk::Day march24 = vesk::to_day({vesk::Calendar::julian, 1}, {24, 3, y}).day;
        ASSERT_EQ(f.concurrent, (vesk::weekday(march24) + 1) % 7 + 1) << y;
    }
}

TEST(Computus, AnyYear) {
    for (int y : {INT_MIN, INT_MIN + 1, -1, 0, INT_MAX}) {
        const vesk::ComputusFigures f = vesk::computus(y);
        EXPECT_GE(f.golden_number, 1);
        EXPECT_LE(f.golden_number, 19);
        EXPECT_GE(f.gregorian_epact, 0);
        EXPECT_LE(f.gregorian_epact, 29);
        EXPECT_GE(f.solar_cycle, 1);
        EXPECT_LE(f.solar_cycle, 28);
        EXPECT_GE(f.indiction, 1);
        EXPECT_LE(f.indiction, 15);
        EXPECT_GE(f.julian_letters[0], 'A');
        EXPECT_LE(f.julian_letters[1], 'G');
    }
}

TEST(Computus, IndictionStyles) {
    using S = vesk::IndictionStyle;
    auto day = [](int y, int m, int d) {
        return vesk::to_day({vesk::Calendar::julian, 1}, {d, m, y}).day;
    };
    // 1066 is the fourth indiction from 1 January.
    struct Case {
        int month, day;
        int greek, bede, roman, january;
    } cases[] = {{1, 1, 4, 4, 4, 4},   {8, 31, 4, 4, 4, 4}, {9, 1, 5, 4, 4, 4},
                 {9, 23, 5, 4, 4, 4},  {9, 24, 5, 5, 4, 4}, {12, 24, 5, 5, 4, 4},
                 {12, 25, 5, 5, 5, 4}, {12, 31, 5, 5, 5, 4}};
    for (const Case& c : cases) {
        const vesk::Day d = day(1066, c.month, c.day);
        EXPECT_EQ(vesk::indiction(d, S::greek), c.greek);
        EXPECT_EQ(vesk::indiction(d, S::bede), c.bede);
        EXPECT_EQ(vesk::indiction(d, S::roman), c.roman);
        EXPECT_EQ(vesk::indiction(d, S::january), c.january);
    }
    // 1077 is the fifteenth; its Christmas opens the first of the next.
    EXPECT_EQ(vesk::indiction(day(1077, 12, 24), S::roman), 15);
    EXPECT_EQ(vesk::indiction(day(1077, 12, 25), S::roman), 1);
    EXPECT_EQ(vesk::indiction(-1, S::greek), 0);
    EXPECT_EQ(vesk::indiction(2460000, static_cast<S>(9)), 0);
    EXPECT_EQ(vesk::indiction_style_key(S::bede), "bede");
}

}  // namespace
