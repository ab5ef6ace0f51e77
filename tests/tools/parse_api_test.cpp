// The public reader of vesk/parse.h: the day a text names, the refusals by
// kind, and the same reading as vesk-convert's.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "vesk/parse.h"
#include "vesk/vesk.h"

namespace vesk {
namespace {

using C = Calendar;

TEST(ParseApiTest, TextsToTheirDays) {
    struct Case {
        Variant variant;
        const char* text;
        Day day;
        Date date;
        Variant read;  // the variant the era words name
    };
    const Case cases[] = {
        {{C::gregorian, 1}, "1 January 2000", 2451545, {1, 1, 2000}, {C::gregorian, 1}},
        {{C::gregorian, 1}, " 2000-01-01\t", 2451545, {1, 1, 2000}, {C::gregorian, 1}},
        {{C::julian, 1}, "15 March 44 BC", 1705426, {15, 3, -43}, {C::julian, 1}},
        {{C::julian, 1}, "March 15, 44 BC", 1705426, {15, 3, -43}, {C::julian, 1}},
        {{C::hebrew, 1}, "1 Tishri 5784 AM", 2460204, {1, 1, 5784}, {C::hebrew, 1}},
        {{C::day_number, 1}, "2451545", 2451545, {2451545, 0, 0}, {C::day_number, 1}},
        // The Spanish era's words in the Anno Domini variant.
        {{C::julian, 1}, "1 January 1038 Spanish era", 2086308, {1, 1, 1038}, {C::julian, 2}},
        {{C::western, 1}, "3/Apr/1582", 2298976, {3, 4, 1582}, {C::western, 1}},
    };
    for (const Case& c : cases) {
        const ParseResult r = parse_date(c.variant, c.text);
        ASSERT_TRUE(r.ok()) << c.text << ": " << r.message;
        EXPECT_EQ(r.day, c.day) << c.text;
        EXPECT_EQ(r.date, c.date) << c.text;
        EXPECT_EQ(r.variant, c.read) << c.text;
        EXPECT_TRUE(r.message.empty()) << c.text;
        // The day agrees with the library's conversion of the date read.
        if (c.variant.calendar != C::day_number && c.variant.calendar != C::western) {
            EXPECT_EQ(to_day(r.variant, r.date).day, r.day) << c.text;
        }
    }
    EXPECT_EQ(parse_date(C::gregorian, "1 January 2000").day, 2451545);
}

TEST(ParseApiTest, RefusalsSayWhyByKind) {
    const ParseResult unreadable = parse_date(C::gregorian, "1 Smarch 2000");
    EXPECT_EQ(unreadable.status, ParseStatus::unreadable);
    EXPECT_NE(unreadable.message.find("Smarch"), std::string::npos) << unreadable.message;

    const ParseResult absent = parse_date(C::gregorian, "29 February 1900");
    EXPECT_EQ(absent.status, ParseStatus::no_such_day);
    EXPECT_EQ(absent.date_status, Status::not_leap_year);
    EXPECT_EQ(absent.date, (Date{29, 2, 1900}));
    std::string expected;
    ASSERT_TRUE(
        refusal_message(Variant{C::gregorian, 1}, Status::not_leap_year, absent.date, expected));
    EXPECT_EQ(absent.message, expected);

    // Any bytes: a message, never a control character of the input.
    const ParseResult hostile = parse_date(C::gregorian, std::string_view("1 \x1b[2J\0 2000", 12));
    EXPECT_EQ(hostile.status, ParseStatus::unreadable);
    for (char ch : hostile.message)
        EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20) << hostile.message;

    // Invalid variants are refused, not read.
    for (Variant v : {Variant{C::gregorian, 0}, Variant{C::gregorian, 2},
                      Variant{static_cast<C>(200), 1}, Variant{C::western, 0}}) {
        const ParseResult r = parse_date(v, "1 January 2000");
        EXPECT_EQ(r.status, ParseStatus::unreadable);
        EXPECT_FALSE(r.message.empty());
    }
    EXPECT_EQ(parse_date(C::gregorian, "").status, ParseStatus::unreadable);
}

TEST(ParseApiTest, TheWesternYearCountSettlesAPlainYear) {
    Variant gb{C::western, 0};
    for (int n = 1; n <= western_region_count(); ++n)
        if (western_region_key(n) == "gb") gb.number = static_cast<std::uint8_t>(n);
    ASSERT_NE(gb.number, 0);
    // 10 February 1750 is 1750 or 1751 from 1 January.
    EXPECT_EQ(parse_date(gb, "10 February 1750").status, ParseStatus::unreadable);
    ParseOptions historical;
    historical.has_year_count = true;
    historical.year_count = YearCount::historical;
    ParseOptions january = historical;
    january.year_count = YearCount::january;
    const ParseResult h = parse_date(gb, "10 February 1750", historical);
    const ParseResult j = parse_date(gb, "10 February 1751", january);
    const ParseResult d = parse_date(gb, "10 February 1750/51");
    ASSERT_TRUE(h.ok()) << h.message;
    ASSERT_TRUE(j.ok()) << j.message;
    ASSERT_TRUE(d.ok()) << d.message;
    EXPECT_EQ(h.day, j.day);
    EXPECT_EQ(h.day, d.day);
    EXPECT_EQ(h.count, YearCount::historical);
    EXPECT_EQ(j.count, YearCount::january);
    // The Julian 10 February 1751.
    EXPECT_EQ(h.day, to_day(Variant{C::julian, 1}, Date{10, 2, 1751}).day);
}

TEST(ParseApiTest, CalendarsByKeyNameAndVariant) {
    struct Case {
        const char* text;
        Variant variant;
        bool named;
    };
    const Case cases[] = {
        {"gregorian", {C::gregorian, 1}, false},     {"greg", {C::gregorian, 1}, false},
        {"Day Number", {C::day_number, 1}, false},   {"jd", {C::day_number, 1}, false},
        {"islamic/civil-15", {C::islamic, 2}, true}, {"julian/spanish-era", {C::julian, 2}, true},
    };
    for (const Case& c : cases) {
        const CalendarLookup r = find_calendar(c.text);
        ASSERT_TRUE(r.ok) << c.text << ": " << r.message;
        EXPECT_EQ(r.variant.calendar, c.variant.calendar) << c.text;
        EXPECT_EQ(r.variant_named, c.named) << c.text;
        if (c.named) {
            EXPECT_EQ(variant_key(r.variant), std::string_view(c.text));
        }
    }
    for (const char* bad : {"", "klingon", "islamic/none", "western/xx"}) {
        const CalendarLookup r = find_calendar(bad);
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_FALSE(r.message.empty()) << bad;
    }
}

// The parsers are built on the first call, which may come from many threads
// at once.
TEST(ParseApiTest, ThreadsReadAlike) {
    std::vector<std::thread> threads;
    std::vector<Day> days(4, 0);
    for (std::size_t t = 0; t < days.size(); ++t)
        threads.emplace_back([&days, t] { days[t] = parse_date(C::hebrew, "1 Nisan 5784").day; });
    for (std::thread& t : threads)
        t.join();
    for (Day d : days)
        EXPECT_EQ(d, days.front());
}

}  // namespace
}  // namespace vesk
