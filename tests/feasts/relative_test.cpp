// The fixed feasts and the days named relative to them, both ways.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "vesk/feasts.h"
#include "vesk/vesk.h"

namespace {

using vesk::Date;
using vesk::Day;
using vesk::Reckoning;

Day julianDay(int y, int m, int d) {
    return vesk::to_day({vesk::Calendar::julian, 1}, {d, m, y}).day;
}
Day gregorianDay(int y, int m, int d) {
    return vesk::to_day({vesk::Calendar::gregorian, 1}, {d, m, y}).day;
}
Day dayIn(Reckoning r, int y, int m, int d) {
    return r == Reckoning::julian ? julianDay(y, m, d) : gregorianDay(y, m, d);
}

TEST(FixedFeasts, TheTable) {
    std::set<std::string_view> keys;
    int previous = 0;
    for (int i = 0; i < vesk::fixed_feast_count(); ++i) {
        const vesk::FixedFeast f = vesk::fixed_feast(i);
        ASSERT_FALSE(f.key.empty());
        EXPECT_FALSE(f.name.empty()) << f.key;
        EXPECT_FALSE(f.latin.empty()) << f.key;
        EXPECT_FALSE(f.source.empty()) << f.key;
        EXPECT_TRUE(keys.insert(f.key).second) << f.key;
        // In the order of the year, and each read back by its names.
        EXPECT_GE(f.month * 100 + f.day, previous) << f.key;
        previous = f.month * 100 + f.day;
        for (std::string_view name : {f.key, f.name, f.latin})
            EXPECT_EQ(vesk::find_fixed_feast(name), i) << name;
    }
    EXPECT_TRUE(vesk::fixed_feast(-1).key.empty());
    EXPECT_TRUE(vesk::fixed_feast(vesk::fixed_feast_count()).key.empty());
    // The feasts the dating of documents needs, by the names written.
    struct Case {
        const char* text;
        int month, day;
    } cases[] = {{"Michaelmas", 9, 29},
                 {"St Michael", 9, 29},
                 {"festum sancti Michaelis", 9, 29},
                 {"the feast of St. Michael", 9, 29},
                 {"Lady Day", 3, 25},
                 {"Candlemas", 2, 2},
                 {"Purification", 2, 2},
                 {"St John the Baptist", 6, 24},
                 {"Midsummer", 6, 24},
                 {"Saint George", 4, 23},
                 {"Lammas", 8, 1},
                 {"All Hallows", 11, 1},
                 {"Martinmas", 11, 11},
                 {"St Thomas", 12, 21},
                 {"Holy Rood Day", 9, 14},
                 {"St. Peter and St. Paul", 6, 29},
                 {"Christmas", 12, 25},
                 {"St Mary Magdalene", 7, 22},
                 {"st luke", 10, 18},
                 {"ST ANDREW", 11, 30}};
    for (const Case& c : cases) {
        const int i = vesk::find_fixed_feast(c.text);
        ASSERT_GE(i, 0) << c.text;
        EXPECT_EQ(vesk::fixed_feast(i).month, c.month) << c.text;
        EXPECT_EQ(vesk::fixed_feast(i).day, c.day) << c.text;
    }
    for (const char* text : {"", "St", "Michaelmass", "the", "St John", "feast of"})
        EXPECT_EQ(vesk::find_fixed_feast(text), -1) << text;
    EXPECT_EQ(vesk::find_fixed_feast(std::string(500, 'a')), -1);
}

TEST(FixedFeasts, DaysInTheYear) {
    const int matthias = vesk::find_fixed_feast("St Matthias");
    EXPECT_EQ(vesk::fixed_feast_day(Reckoning::julian, 1352, matthias).day, julianDay(1352, 2, 25));
    EXPECT_EQ(vesk::fixed_feast_day(Reckoning::julian, 1351, matthias).day, julianDay(1351, 2, 24));
    int found[4];
    EXPECT_EQ(vesk::fixed_feasts_on(Reckoning::julian, julianDay(1352, 2, 25), found, 4), 1);
    EXPECT_EQ(found[0], matthias);
    EXPECT_EQ(vesk::fixed_feasts_on(Reckoning::julian, julianDay(1352, 2, 24), found, 4), 0);
    EXPECT_EQ(vesk::fixed_feasts_on(Reckoning::julian, julianDay(1352, 2, 26), nullptr, 0), 0);
    // Michaelmas 1752 in Great Britain: after the reform, a Gregorian day.
    int gb = 0;
    for (int r = 1; r <= vesk::western_region_count(); ++r)
        if (vesk::western_region_key(r) == "gb") gb = r;
    const int michaelmas = vesk::find_fixed_feast("Michaelmas");
    EXPECT_EQ(vesk::western_fixed_feast_day(gb, 1752, michaelmas).day, gregorianDay(1752, 9, 29));
    EXPECT_EQ(vesk::western_fixed_feast_day(gb, 1751, michaelmas).day, julianDay(1751, 9, 29));
    EXPECT_EQ(vesk::western_fixed_feast_day(gb, 1752, -1).status, vesk::Status::not_representable);
    EXPECT_EQ(vesk::western_fixed_feast_day(99, 1752, michaelmas).status,
              vesk::Status::not_representable);
    EXPECT_EQ(vesk::fixed_feast_day(Reckoning::julian, -5000, michaelmas).status,
              vesk::Status::too_early);
}

// "The Sunday after a feast that is itself a Sunday" is the next Sunday, a
// week on: Michaelmas 2024 and Martinmas 1352 fell on Sundays.
TEST(RelativeDays, ExpressionsTheirDays) {
    struct Case {
        const char* text;
        Reckoning reckoning;
        Date date;
    } cases[] = {
        {"Easter 1352", Reckoning::julian, {8, 4, 1352}},
        {"the Monday after Michaelmas 1352", Reckoning::julian, {1, 10, 1352}},
        {"Sunday after Martinmas 1352", Reckoning::julian, {18, 11, 1352}},
        {"Sunday before Martinmas 1352", Reckoning::julian, {4, 11, 1352}},
        {"in crastino sancti Martini 1352", Reckoning::julian, {12, 11, 1352}},
        {"the eve of St John the Baptist 1400", Reckoning::julian, {23, 6, 1400}},
        {"vigil of St. John the Baptist, 1400", Reckoning::julian, {23, 6, 1400}},
        {"the octave of Easter 1352", Reckoning::julian, {15, 4, 1352}},
        {"the morrow of All Souls 1352 AD", Reckoning::julian, {3, 11, 1352}},
        {"Tuesday before Candlemas 1352", Reckoning::julian, {31, 1, 1352}},
        {"Thursday before Candlemas 1352", Reckoning::julian, {26, 1, 1352}},
        {"the third Sunday after Easter 1352", Reckoning::julian, {29, 4, 1352}},
        {"3rd Sunday after Easter 1352", Reckoning::julian, {29, 4, 1352}},
        {"17th Sunday after Trinity 1352", Reckoning::julian, {30, 9, 1352}},
        {"Dominica in Ramis Palmarum 1352", Reckoning::julian, {1, 4, 1352}},
        {"Sunday after Michaelmas 2024", Reckoning::gregorian, {6, 10, 2024}},
        {"Monday after Michaelmas 2024", Reckoning::gregorian, {30, 9, 2024}},
        {"Sunday before Michaelmas 2024", Reckoning::gregorian, {22, 9, 2024}},
        {"second Monday after Michaelmas 2024", Reckoning::gregorian, {7, 10, 2024}},
        {"feria secunda post festum sancti Michaelis 2024", Reckoning::gregorian, {30, 9, 2024}},
        {"Whitsunday 2024", Reckoning::gregorian, {19, 5, 2024}},
        {"the day after Christmas 2024", Reckoning::gregorian, {26, 12, 2024}},
        {"Ash Wednesday 2024", Reckoning::gregorian, {14, 2, 2024}},
        {"Easter 44 BC", Reckoning::julian, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        vesk::FeastExpression e;
        ASSERT_TRUE(vesk::parse_feast_expression(c.text, e)) << c.text;
        const vesk::DayResult d = vesk::feast_expression_day(e, c.reckoning);
        ASSERT_TRUE(d.ok()) << c.text;
        if (c.date.year != 0) {
            EXPECT_EQ(d.day, dayIn(c.reckoning, c.date.year, c.date.month, c.date.day)) << c.text;
        } else {
            EXPECT_EQ(e.year, -43);
            EXPECT_EQ(d.day, vesk::easter(Reckoning::julian, -43).day);
        }
    }
    for (const char* text :
         {"", "Easter", "Michaelmas", "the Monday after 1352", "Monday Michaelmas 1352",
          "eve of Nothing 1352", "third Michaelmas 1352", "1352", "Sunday after Easter 0 BC",
          "60th Sunday after Trinity 1352"}) {
        vesk::FeastExpression e;
        e.year = 7;
        EXPECT_FALSE(vesk::parse_feast_expression(text, e)) << text;
        EXPECT_EQ(e.year, 7);
    }
    vesk::FeastExpression bad;
    bad.feast = {false, 0};
    bad.ordinal = 2;  // an ordinal belongs to before and after only
    EXPECT_FALSE(vesk::feast_expression_day(bad, Reckoning::julian).ok());
    EXPECT_FALSE(vesk::relative_day(100, vesk::Relation::after, 7).ok());
    EXPECT_EQ(vesk::relative_day(vesk::last_day, vesk::Relation::morrow, 0).status,
              vesk::Status::too_late);
    EXPECT_EQ(vesk::relative_day(0, vesk::Relation::eve, 0).status, vesk::Status::too_early);
}

TEST(RelativeDays, WhatAHandbookGivesForADay) {
    const vesk::DayFeasts f = vesk::day_feasts(Reckoning::julian, julianDay(1352, 9, 30));
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f.on_count, 0);
    EXPECT_EQ(f.previous.index, vesk::find_fixed_feast("Michaelmas"));
    EXPECT_EQ(f.next.index, vesk::find_fixed_feast("St Luke"));
    std::string text;
    ASSERT_TRUE(vesk::day_feasts_text(f, julianDay(1352, 9, 30), text));
    EXPECT_EQ(text,
              "17th Sunday after Trinity\n"
              "the morrow of Michaelmas (St Michael and All Angels)\n"
              "Sunday after Michaelmas (St Michael and All Angels)\n"
              "3rd Sunday before St Luke the Evangelist\n");
    std::string latin;
    ASSERT_TRUE(vesk::sunday_name_text(f.sunday, true, latin));
    EXPECT_EQ(latin, "Dominica XVIII post Pentecosten");
    EXPECT_FALSE(vesk::day_feasts(Reckoning::julian, -1).ok());
    EXPECT_FALSE(vesk::day_feasts_text(vesk::DayFeasts{}, 0, text));
    EXPECT_TRUE(text.empty());
}

// Every expression a day is given names that day again, over two years of
// each reckoning.
TEST(RelativeDays, EveryExpressionOfADayReadsBack) {
    for (Reckoning r : {Reckoning::julian, Reckoning::gregorian}) {
        for (int year : {1351, 1352}) {
            for (Day day = dayIn(r, year, 1, 1); day <= dayIn(r, year, 12, 31); ++day) {
                const vesk::DayFeasts f = vesk::day_feasts(r, day);
                ASSERT_TRUE(f.ok());
                std::string text;
                ASSERT_TRUE(vesk::day_feasts_text(f, day, text));
                std::istringstream lines(text);
                std::string line;
                while (std::getline(lines, line)) {
                    // The year named is that of the feast the line counts
                    // from; the Sundays of Advent and after Christmas have
                    // no expression to read back.
                    if (line.find("Advent") != std::string::npos ||
                        line.find("after Christmas") != std::string::npos)
                        continue;
                    const bool sundayName =
                        line.find(" Sunday after Epiphany") != std::string::npos ||
                        line.find(" Sunday after Trinity") != std::string::npos;
                    Day from = day;
                    if (line.rfind("the morrow of", 0) == 0) {
                        from = f.previous_day;
                    } else if (line.rfind("the eve of", 0) == 0) {
                        from = f.next_day;
                    } else if (line.rfind("the octave of", 0) == 0) {
                        from = day - 7;
                    } else if (!sundayName && line.find(" after ") != std::string::npos) {
                        from = f.previous_day;
                    } else if (!sundayName && line.find(" before ") != std::string::npos) {
                        from = f.next_day;
                    }
                    const int y = (r == Reckoning::julian
                                       ? vesk::to_date({vesk::Calendar::julian, 1}, from)
                                       : vesk::to_date({vesk::Calendar::gregorian, 1}, from))
                                      .date.year;
                    vesk::FeastExpression e;
                    const std::string withYear = line + " " + std::to_string(y);
                    ASSERT_TRUE(vesk::parse_feast_expression(withYear, e)) << withYear;
                    EXPECT_EQ(vesk::feast_expression_day(e, r).day, day) << withYear;
                }
            }
        }
    }
}

}  // namespace
