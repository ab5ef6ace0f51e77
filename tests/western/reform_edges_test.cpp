// Every region's change of calendar, as the chronologies record it: its last
// Julian and first Gregorian day in both directions, with the weekdays the
// sources give, and every day between refused with the region's sentence.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/western/western_support.h"

namespace vesk::testing {
namespace {

struct Edge {
    const char* key;
    Date lastJulian;
    Date firstGregorian;
    int weekdayOfLast;  // 0 Monday .. 6 Sunday, as recorded
    int skipped;        // dates left out
    const char* from;   // the dates as the region wrote them
    const char* to;
};

const Edge Edges[] = {
    {"it", {4, 10, 1582}, {15, 10, 1582}, 3, 10, "4 October 1582", "15 October 1582"},
    {"es", {4, 10, 1582}, {15, 10, 1582}, 3, 10, "4 October 1582", "15 October 1582"},
    {"pt", {4, 10, 1582}, {15, 10, 1582}, 3, 10, "4 October 1582", "15 October 1582"},
    {"pl", {4, 10, 1582}, {15, 10, 1582}, 3, 10, "4 October 1582", "15 October 1582"},
    {"it-florence", {4, 10, 1582}, {15, 10, 1582}, 3, 10, "4 October 1582", "15 October 1582"},
    {"fr", {9, 12, 1582}, {20, 12, 1582}, 6, 10, "9 December 1582", "20 December 1582"},
    {"nl-brabant", {14, 12, 1582}, {25, 12, 1582}, 4, 10, "14 December 1582", "25 December 1582"},
    {"nl-holland", {1, 1, 1583}, {12, 1, 1583}, 1, 10, "1 January 1583", "12 January 1583"},
    {"de-bavaria", {5, 10, 1583}, {16, 10, 1583}, 5, 10, "5 October 1583", "16 October 1583"},
    {"at-carinthia", {14, 12, 1583}, {25, 12, 1583}, 5, 10, "14 December 1583", "25 December 1583"},
    {"cz", {6, 1, 1584}, {17, 1, 1584}, 0, 10, "6 January 1584", "17 January 1584"},
    {"hu", {21, 10, 1587}, {1, 11, 1587}, 5, 10, "21 October 1587", "1 November 1587"},
    {"fr-strasbourg", {5, 2, 1682}, {16, 2, 1682}, 6, 10, "5 February 1682", "16 February 1682"},
    {"de-protestant", {18, 2, 1700}, {1, 3, 1700}, 6, 11, "18 February 1700", "1 March 1700"},
    {"dk", {18, 2, 1700}, {1, 3, 1700}, 6, 11, "18 February 1700", "1 March 1700"},
    {"nl-gelderland", {30, 6, 1700}, {12, 7, 1700}, 6, 11, "30 June 1700", "12 July 1700"},
    {"nl-utrecht", {30, 11, 1700}, {12, 12, 1700}, 5, 11, "30 November 1700", "12 December 1700"},
    {"nl-friesland", {31, 12, 1700}, {12, 1, 1701}, 1, 11, "31 December 1700", "12 January 1701"},
    {"ch-protestant", {31, 12, 1700}, {12, 1, 1701}, 1, 11, "31 December 1700", "12 January 1701"},
    {"nl-drenthe", {30, 4, 1701}, {12, 5, 1701}, 2, 11, "30 April 1701", "12 May 1701"},
    {"gb", {2, 9, 1752}, {14, 9, 1752}, 2, 11, "2 September 1752", "14 September 1752"},
    {"gb-sct", {2, 9, 1752}, {14, 9, 1752}, 2, 11, "2 September 1752", "14 September 1752"},
    {"se", {17, 2, 1753}, {1, 3, 1753}, 2, 11, "17 February 1753", "1 March 1753"},
    {"bg", {31, 3, 1916}, {14, 4, 1916}, 3, 13, "31 March 1916", "14 April 1916"},
    {"ru", {31, 1, 1918}, {14, 2, 1918}, 2, 13, "31 January 1918", "14 February 1918"},
    {"ro", {31, 3, 1919}, {14, 4, 1919}, 6, 13, "31 March 1919", "14 April 1919"},
    {"gr", {15, 2, 1923}, {1, 3, 1923}, 2, 13, "15 February 1923", "1 March 1923"},
};

class ReformEdge : public ::testing::TestWithParam<Edge> {};

TEST_P(ReformEdge, LastJulianAndFirstGregorianDayBothWays) {
    const Edge& e = GetParam();
    const int r = regionOf(e.key);
    const Day last = julianDay(e.lastJulian);
    const Day first = gregorianDay(e.firstGregorian);
    EXPECT_EQ(first, last + 1) << "the day scale runs on";
    EXPECT_EQ(weekday(last), e.weekdayOfLast);

    const WesternReform reform = western_reform(r);
    EXPECT_EQ(reform.last_julian_day, last);
    EXPECT_EQ(reform.first_gregorian_day, first);

    const WesternDateResult before = western_to_date(r, last);
    ASSERT_TRUE(before.ok());
    EXPECT_EQ(before.value.date, e.lastJulian);
    EXPECT_EQ(before.value.style, Style::julian);
    const WesternDateResult after = western_to_date(r, first);
    ASSERT_TRUE(after.ok());
    EXPECT_EQ(after.value.date, e.firstGregorian);
    EXPECT_EQ(after.value.style, Style::gregorian);

    for (YearCount count : {YearCount::january, YearCount::historical}) {
        const DayResult back = western_to_day(r, e.lastJulian, count);
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(back.day, last);
        const DayResult forth = western_to_day(r, e.firstGregorian, count);
        ASSERT_TRUE(forth.ok());
        EXPECT_EQ(forth.day, first);
    }
}

TEST_P(ReformEdge, EveryDayBetweenIsRefusedWithTheRegionsSentence) {
    const Edge& e = GetParam();
    const int r = regionOf(e.key);
    const std::string expected =
        std::string(western_region_name(r)) + " went from " + e.from + " straight to " + e.to + ".";
    int skipped = 0;
    // Walk the Julian dates after the last Julian day up to the first
    // Gregorian date: all of them were left out.
    Date d = e.lastJulian;
    for (;;) {
        d = nextDate(d, month_length_in_year(JulianAD, d.month, d.year));
        if (d == e.firstGregorian) break;
        ASSERT_LT(skipped, 20) << "never reached the first Gregorian date";
        ++skipped;
        for (YearCount count : {YearCount::january, YearCount::historical}) {
            EXPECT_EQ(western_to_day(r, d, count).status, Status::skipped_day) << text(d);
        }
        std::string message;
        ASSERT_TRUE(western_refusal_message(r, Status::skipped_day, d, message)) << text(d);
        EXPECT_EQ(message, expected);
    }
    EXPECT_EQ(skipped, e.skipped);
}

INSTANTIATE_TEST_SUITE_P(Western, ReformEdge, ::testing::ValuesIn(Edges), [](const auto& info) {
    std::string name = info.param.key;
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
});

TEST(WesternRegionTable, EveryRegionIsInTheTableOfEdgesWithAKeyOfItsOwn) {
    EXPECT_GE(western_region_count(), 20);
    EXPECT_EQ(western_region_count(), static_cast<int>(std::size(Edges)));
    std::set<std::string_view> keys;
    for (int r = 1; r <= western_region_count(); ++r) {
        const std::string_view key = western_region_key(r);
        EXPECT_TRUE(keys.insert(key).second) << key;
        for (char c : key)
            EXPECT_TRUE((c >= 'a' && c <= 'z') || c == '-') << key;
        EXPECT_FALSE(western_region_name(r).empty()) << key;
    }
}

TEST(WesternRegionTable, TheSentencesOfTheBestKnownChanges) {
    const struct {
        const char* key;
        Date date;
        const char* sentence;
    } cases[] = {
        {"gb",
         {3, 9, 1752},
         "Great Britain and colonies went from 2 September 1752 straight to 14 September 1752."},
        {"se",
         {28, 2, 1753},
         "Sweden with Finland went from 17 February 1753 straight to 1 March 1753."},
        {"ru", {1, 2, 1918}, "Russia went from 31 January 1918 straight to 14 February 1918."},
        {"dk",
         {29, 2, 1700},
         "Denmark\xE2\x80\x93Norway went from 18 February 1700 straight to 1 March 1700."},
    };
    for (const auto& c : cases) {
        const int r = regionOf(c.key);
        EXPECT_EQ(western_to_day(r, c.date, YearCount::january).status, Status::skipped_day);
        std::string message;
        EXPECT_TRUE(western_refusal_message(r, Status::skipped_day, c.date, message));
        EXPECT_EQ(message, c.sentence);
    }
}

}  // namespace
}  // namespace vesk::testing
