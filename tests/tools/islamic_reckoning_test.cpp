// The Islamic calendar named alone is the civil reckoning, the lines of --to
// name the variant they used, and a weekday given with a date checks it.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/convert_harness.h"
#include "vesk/parse.h"
#include "vesk/vesk.h"

namespace vesk::convert {
namespace {

using harness::lines;
using harness::run;

// The civil Islamic calendar from first principles: 1 Muharram 1 is Friday
// 16 July 622 (Julian), day 1948440; a year has 354 days, and 11 of every
// 30 years one more, in the years where (14 + 11 year) mod 30 < 11 (2, 5, 7,
// 10, 13, 16, 18, 21, 24, 26, 29); the months alternate 30 and 29 days.
Day civilDay(int year, int month, int day) {
    return 1948439 + (year - 1) * 354 + (3 + 11 * year) / 30 + 29 * (month - 1) + month / 2 + day;
}

const char* const Weekdays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                "Friday", "Saturday", "Sunday"};
const char* const Months[] = {"Muharram", "Safar",     "Rabi` I",     "Rabi` II",
                              "Jumada I", "Jumada II", "Rajab",       "Sha`ban",
                              "Ramadan",  "Shawwal",   "Dhu'l-qa`da", "Dhu'l-hijja"};

TEST(IslamicReckoningTest, TheCalendarAloneIsTheCivilReckoning) {
    EXPECT_EQ(variant_key(default_variant(Calendar::islamic)), "islamic/civil-16");
    for (int k = 0; k < all_calendar_count; ++k) {
        const auto c = static_cast<Calendar>(k);
        if (c != Calendar::islamic) {
            EXPECT_EQ(default_variant(c).number, 1);
        }
    }
    // The man page's example: 1 Muharram 1445 is Wednesday 19 July 2023.
    EXPECT_EQ(run({"--from", "islamic", "--to", "gregorian", "1 Muharram 1445 AH"}).out,
              "19 July 2023\n");
    EXPECT_EQ(parse_date(Calendar::islamic, "1 Muharram 1445").day, civilDay(1445, 1, 1));
    // The first day of the era is Friday 16 July 622.
    EXPECT_EQ(run({"--from", "julian", "--to", "islamic", "16 July 622"}).out,
              "1 Muharram 1 Hijra (civil., 16)\n");
    // The text and the records name it; --variant still chooses.
    EXPECT_NE(run({"2451545"}).out.find("Hijra (civil., 16)"), std::string::npos);
    EXPECT_NE(run({"--format", "json", "2451545"}).out.find("\"variant\": \"civil-16\""),
              std::string::npos);
    EXPECT_EQ(run({"--to", "islamic", "--variant", "islamic=1", "2451545"}).out,
              "25 Ramadan 1420 Hijra (astron., 16)\n");  // a day later
}

TEST(IslamicReckoningTest, ToLinesNameTheirVariantAndReadBack) {
    // A calendar of several variants: the era's words, the year as the era
    // counts it; of one variant, the astronomical year unless --era-years.
    EXPECT_EQ(run({"--to", "julian", "1705426"}).out, "15 March 44 before Christ\n");
    EXPECT_EQ(run({"--to", "gregorian", "1705426"}).out, "13 March -43\n");
    EXPECT_EQ(run({"--to", "gregorian", "--era-years", "1705426", "2451545"}).out,
              "13 March 44 before Christ\n1 January 2000 Anno Domini\n");
    EXPECT_EQ(run({"--to", "western/gb", "--era-years", "2360651"}).out,
              "10 February 1750/51 Anno Domini\n");
    EXPECT_EQ(run({"--era-years", "2451545"}).code, 2);
    EXPECT_EQ(run({"--to", "julian", "--era-years", "--format", "%d", "2451545"}).code, 2);
    // Every variant's lines read back to their days, the Uighur plain count
    // with its sign too.
    std::string days;
    for (Day d = 0; d <= 9999999; d += 99991)
        days += std::to_string(d) + "\n";
    for (int k = 0; k < calendar_count; ++k) {
        const auto c = static_cast<Calendar>(k);
        if (c == Calendar::day_number) continue;
        for (int n = 1; n <= variant_count(c); ++n) {
            const std::string key(variant_key(Variant{c, static_cast<std::uint8_t>(n)}));
            for (const bool eraYears : {false, true}) {
                std::vector<std::string_view> args = {"--to", key};
                if (eraYears) args.push_back("--era-years");
                const harness::RunResult to = run(args, days);
                std::string readable, expected;
                const std::vector<std::string> out = lines(to.out), in = lines(days);
                ASSERT_EQ(out.size(), in.size()) << key;
                for (std::size_t i = 0; i < out.size(); ++i) {
                    if (out[i] == "-") continue;
                    readable += out[i] + "\n";
                    expected += in[i] + "\n";
                }
                const harness::RunResult back =
                    run({"--from", key, "--order", "dmy", "--to", "jd"}, readable);
                EXPECT_EQ(back.code, 0) << key << ": " << back.err;
                EXPECT_EQ(back.out, expected) << key;
            }
        }
    }
}

// Dates of the Islamic calendar with the weekday of the civil reckoning,
// counted above: they read in it and are refused in the astronomical one,
// whose days fall a day earlier, with the variant that fits named.
TEST(IslamicReckoningTest, WeekdaysCheckTheDate) {
    struct Case {
        int day, month, year;
    };
    const Case cases[] = {{1, 1, 1},      {27, 7, 583}, {1, 9, 1400},  {10, 12, 1000},
                          {29, 12, 1445}, {15, 8, 222}, {30, 11, 1200}};
    const Variant astronomical{Calendar::islamic, 1};
    for (const Case& c : cases) {
        const Day day = civilDay(c.year, c.month, c.day);
        const std::string date =
            std::to_string(c.day) + " " + Months[c.month - 1] + " " + std::to_string(c.year);
        const int w = vesk::weekday(day);
        const std::string weekday = Weekdays[w];
        for (const std::string& text :
             {weekday + " " + date, weekday + ", " + date, weekday.substr(0, 3) + ". " + date}) {
            const ParseResult civil = parse_date(Calendar::islamic, text);
            ASSERT_TRUE(civil.ok()) << text << ": " << civil.message;
            EXPECT_EQ(civil.day, day) << text;
            const ParseResult other = parse_date(astronomical, text);
            EXPECT_EQ(other.status, ParseStatus::unreadable) << text;
            EXPECT_NE(other.message.find(weekday + " fits islamic/civil-16"), std::string::npos)
                << text << ": " << other.message;
        }
        // The weekday before, in the civil reckoning: refused, and the
        // astronomical reckoning it fits is named.
        const std::string before = Weekdays[(w + 6) % 7];
        const ParseResult wrong = parse_date(Calendar::islamic, before + " " + date);
        EXPECT_EQ(wrong.status, ParseStatus::unreadable);
        EXPECT_NE(wrong.message.find("is a " + weekday + ", "), std::string::npos) << wrong.message;
        EXPECT_NE(wrong.message.find(before + " fits islamic/astronomical-16"), std::string::npos)
            << wrong.message;
    }
    // Other calendars: the weekday is checked, and a name that is none is
    // no weekday.
    EXPECT_TRUE(parse_date(Calendar::gregorian, "Saturday 1 January 2000").ok());
    const ParseResult sunday = parse_date(Calendar::gregorian, "Sunday 1 January 2000");
    EXPECT_EQ(sunday.message,
              "1 January 2000 is a Saturday, Gregorian 1 January 2000, not a Sunday");
    EXPECT_EQ(parse_date(Calendar::gregorian, "Su 1 January 2000").status, ParseStatus::unreadable);
    const harness::RunResult west =
        run({"--from", "western/gb", "--to", "jd", "Tuesday 5 March 1750/51"});
    EXPECT_EQ(west.out, "2360674\n") << west.err;
}

}  // namespace
}  // namespace vesk::convert
