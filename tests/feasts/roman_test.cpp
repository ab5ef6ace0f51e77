// Roman dates: every day of a common and a leap Julian year both ways, the
// inclusive count checked on the days themselves, the handbooks' forms, and
// the text read back.
#include "vesk/roman.h"

#include <gtest/gtest.h>

#include <string>

#include "vesk/vesk.h"

namespace {

using vesk::RomanDate;
using vesk::RomanMark;

vesk::Day day(int y, int m, int d) {
    return vesk::to_day({vesk::Calendar::julian, 1}, {d, m, y}).day;
}

TEST(RomanDates, EveryDayOfACommonAndALeapYear) {
    for (int year : {1351, 1352}) {
        const bool leap = year % 4 == 0;
        int seen = 0;
        for (vesk::Day d = day(year, 1, 1); d <= day(year, 12, 31); ++d, ++seen) {
            const vesk::Date date = vesk::to_date({vesk::Calendar::julian, 1}, d).date;
            RomanDate r;
            ASSERT_TRUE(vesk::roman_date(date.month, date.day, leap, r));
            // The count is inclusive: the mark is count - 1 days on, the
            // doubled day of a leap February counting once more.
            const int markYear = r.month == 1 && date.month == 12 ? year + 1 : year;
            const int markDay =
                r.mark == RomanMark::kalends ? 1
                : r.mark == RomanMark::nones
                    ? (r.month == 3 || r.month == 5 || r.month == 7 || r.month == 10 ? 7 : 5)
                    : (r.month == 3 || r.month == 5 || r.month == 7 || r.month == 10 ? 15 : 13);
            const int doubled = leap && date.month == 2 && date.day > 13 && date.day <= 24 ? 1 : 0;
            ASSERT_EQ(d + r.count - 1 + doubled, day(markYear, r.month, markDay))
                << date.day << "/" << date.month << "/" << year;
            EXPECT_EQ(r.bissextile, leap && date.month == 2 && date.day == 24);
            const vesk::RomanDayResult back = vesk::roman_to_julian(r, leap);
            ASSERT_TRUE(back.ok());
            EXPECT_EQ(back.month, date.month);
            EXPECT_EQ(back.day, date.day);
            std::string text;
            ASSERT_TRUE(vesk::roman_text(r, text));
            RomanDate read;
            std::string_view rest = "x";
            const std::string withYear = text + " 1352";
            ASSERT_TRUE(vesk::parse_roman_date(withYear, read, rest)) << text;
            EXPECT_EQ(read, r) << text;
            EXPECT_EQ(rest, "1352");
        }
        EXPECT_EQ(seen, leap ? 366 : 365);
    }
}

TEST(RomanDates, HandbookForms) {
    struct Case {
        int month, day;
        bool leap;
        const char* text;
    } cases[] = {
        {1, 1, false, "Kal. Ian."},
        {1, 2, false, "a.d. IV Non. Ian."},
        {2, 13, false, "Id. Feb."},
        {2, 14, true, "a.d. XVI Kal. Mart."},
        {2, 14, false, "a.d. XVI Kal. Mart."},
        {2, 23, true, "a.d. VII Kal. Mart."},
        {2, 24, false, "a.d. VI Kal. Mart."},
        {2, 24, true, "a.d. bis VI Kal. Mart."},
        {2, 25, true, "a.d. VI Kal. Mart."},
        {2, 29, true, "prid. Kal. Mart."},
        {2, 28, false, "prid. Kal. Mart."},
        {3, 2, false, "a.d. VI Non. Mart."},
        {3, 6, false, "prid. Non. Mart."},
        {3, 8, false, "a.d. VIII Id. Mart."},
        {3, 14, false, "prid. Id. Mart."},
        {3, 15, false, "Id. Mart."},
        {8, 14, false, "a.d. XIX Kal. Sept."},
        {8, 30, false, "a.d. III Kal. Sept."},
        {10, 7, false, "Non. Oct."},
        {12, 14, false, "a.d. XIX Kal. Ian."},
        {12, 31, false, "prid. Kal. Ian."},
    };
    for (const Case& c : cases) {
        RomanDate r;
        ASSERT_TRUE(vesk::roman_date(c.month, c.day, c.leap, r));
        std::string text;
        ASSERT_TRUE(vesk::roman_text(r, text));
        EXPECT_EQ(text, c.text) << c.day << "/" << c.month;
    }
}

TEST(RomanDates, ReadsTheWaysHistoriansWriteThem) {
    struct Case {
        const char* text;
        RomanDate expected;
        const char* rest;
    } cases[] = {
        {"a.d. III Kal. Sept.", {RomanMark::kalends, 3, 9, false}, ""},
        {"III Kal Sept 1352", {RomanMark::kalends, 3, 9, false}, "1352"},
        {"ante diem iij kalendas septembres", {RomanMark::kalends, 3, 9, false}, ""},
        {"3 kal. sep.", {RomanMark::kalends, 3, 9, false}, ""},
        {"prid. Id. Mart.", {RomanMark::ides, 2, 3, false}, ""},
        {"pridie Idus Martias, 44 BC", {RomanMark::ides, 2, 3, false}, "44 BC"},
        {"Non. Oct.", {RomanMark::nones, 1, 10, false}, ""},
        {"Nonis Octobribus", {RomanMark::nones, 1, 10, false}, ""},
        {"Kal. Jan.", {RomanMark::kalends, 1, 1, false}, ""},
        {"Idibus Maiis", {RomanMark::ides, 1, 5, false}, ""},
        {"a.d. bis VI Kal. Mart.", {RomanMark::kalends, 6, 3, true}, ""},
        {"a.d. VI bis Kal. Mart. 1352", {RomanMark::kalends, 6, 3, true}, "1352"},
        {"xix kal. ian.", {RomanMark::kalends, 19, 1, false}, ""},
    };
    for (const Case& c : cases) {
        RomanDate r;
        std::string_view rest;
        ASSERT_TRUE(vesk::parse_roman_date(c.text, r, rest)) << c.text;
        EXPECT_EQ(r, c.expected) << c.text;
        EXPECT_EQ(rest, c.rest) << c.text;
    }
    // Counts the months lack, the bissextile day elsewhere, words that are
    // not Roman dates.
    for (const char* text :
         {"a.d. XX Kal. Sept.", "a.d. IX Non. Mart.", "a.d. IX Id. Mart.", "a.d. VI Non. Apr.",
          "a.d. bis V Kal. Mart.", "bis Kal. Mart.", "a.d. bis VI Kal. Apr.", "Kal.", "Kal. Foo",
          "Michaelmas 1352", "", "a.d. IIII Kal", "prid. bis Kal. Mart.", "a.d. XVII Kal. Mart."}) {
        RomanDate r{RomanMark::ides, 9, 9, false};
        std::string_view rest = "kept";
        EXPECT_FALSE(vesk::parse_roman_date(text, r, rest)) << text;
        EXPECT_EQ(r, (RomanDate{RomanMark::ides, 9, 9, false}));
        EXPECT_EQ(rest, "kept");
    }
}

TEST(RomanDates, RefusesWhatNoYearHas) {
    RomanDate r;
    EXPECT_FALSE(vesk::roman_date(2, 29, false, r));
    EXPECT_FALSE(vesk::roman_date(13, 1, false, r));
    EXPECT_FALSE(vesk::roman_date(4, 31, true, r));
    EXPECT_FALSE(vesk::roman_date(1, 0, true, r));
    EXPECT_EQ(vesk::roman_to_julian({RomanMark::kalends, 6, 3, true}, false).status,
              vesk::Status::not_leap_year);
    EXPECT_FALSE(vesk::roman_to_julian({RomanMark::kalends, 17, 3, false}, true).ok());
    EXPECT_FALSE(vesk::roman_to_julian({static_cast<RomanMark>(5), 1, 3, false}, true).ok());
    EXPECT_FALSE(vesk::roman_to_julian({RomanMark::nones, 0, 3, false}, true).ok());
    EXPECT_FALSE(vesk::roman_to_julian({RomanMark::ides, 1, 0, false}, true).ok());
    std::string text = "old";
    EXPECT_FALSE(vesk::roman_text({RomanMark::kalends, 40, 3, false}, text));
    EXPECT_TRUE(text.empty());
}

}  // namespace
