// The Western calendar by region through vesk-convert: the reform edges
// both ways, British double dating, the plain year the two counts read
// differently, skipped days, the region variants in --calendars and CSV,
// and every day of five centuries there and back. The day numbers and
// weekdays are Python's proleptic Gregorian calendar and the Fliegel-Van
// Flandern Julian formula, not the library's.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "parse/input_parse.h"
#include "tests/tools/convert_harness.h"
#include "tools/vesk_convert/program.h"
#include "vesk/vesk.h"

namespace vesk::convert {
namespace {

using namespace harness;

Variant region(std::string_view key) {
    Variant v;
    EXPECT_TRUE(parse_variant_key("western/" + std::string(key), v)) << key;
    return v;
}

std::string sentence(std::string_view key, Status s, Date d) {
    std::string out;
    EXPECT_TRUE(western_refusal_message(region(key).number, s, d, out));
    return out;
}

struct Reform {
    const char* key;
    const char* lastJulian;  // as --to writes it
    const char* firstGregorian;
    Day firstGregorianDay;
    const char* lastWeekday;
    const char* firstWeekday;
    const char* skipped;  // a day the region left out
};

// Each region's last Julian day and first Gregorian day, both ways, with
// their weekdays; the day between refused with the region's sentence.
TEST(WesternConvertTest, ReformEdgesBothWays) {
    const Reform reforms[] = {
        {"it", "4 October 1582", "15 October 1582", 2299161, "Thursday", "Friday",
         "10 October 1582"},
        {"fr", "9 December 1582", "20 December 1582", 2299227, "Sunday", "Monday",
         "10 December 1582"},
        {"nl-holland", "1 January 1583", "12 January 1583", 2299250, "Tuesday", "Wednesday",
         "11 January 1583"},
        {"hu", "21 October 1587", "1 November 1587", 2301004, "Saturday", "Sunday",
         "31 October 1587"},
        // 29 February 1700 was a Julian leap day: left out too.
        {"de-protestant", "18 February 1700", "1 March 1700", 2342032, "Sunday", "Monday",
         "29 February 1700"},
        {"gb", "2 September 1752", "14 September 1752", 2361222, "Wednesday", "Thursday",
         "3 September 1752"},
        {"se", "17 February 1753", "1 March 1753", 2361390, "Wednesday", "Thursday",
         "28 February 1753"},
        {"bg", "31 March 1916", "14 April 1916", 2420968, "Thursday", "Friday", "1 April 1916"},
        {"ru", "31 January 1918", "14 February 1918", 2421639, "Wednesday", "Thursday",
         "13 February 1918"},
        {"gr", "15 February 1923", "1 March 1923", 2423480, "Wednesday", "Thursday",
         "16 February 1923"},
    };
    for (const Reform& r : reforms) {
        const std::string to = "western/" + std::string(r.key);
        const Day last = r.firstGregorianDay - 1, first = r.firstGregorianDay;
        const std::string lastText = std::to_string(last), firstText = std::to_string(first);
        EXPECT_EQ(run({"--to", to, lastText, firstText}).out,
                  std::string(r.lastJulian) + "\n" + r.firstGregorian + "\n")
            << r.key;
        const RunResult back = run({"--from", to, "--to", "jd", r.lastJulian, r.firstGregorian});
        EXPECT_EQ(back.code, 0) << r.key << ": " << back.err;
        EXPECT_EQ(back.out, lastText + "\n" + firstText + "\n") << r.key;
        // The text line says the reckoning, and the heading the weekday.
        const std::vector<std::string> text =
            lines(run({"--calendars", to, lastText, firstText}).out);
        ASSERT_EQ(text.size(), 5u) << r.key;
        EXPECT_EQ(text[0], std::string(r.lastWeekday) + ", Julian Day Number " + lastText);
        EXPECT_NE(text[1].find("  Julian  "), std::string::npos) << text[1];
        EXPECT_EQ(text[3], std::string(r.firstWeekday) + ", Julian Day Number " + firstText);
        EXPECT_NE(text[4].find("  Gregorian  "), std::string::npos) << text[4];

        const RunResult skipped =
            run({"--from", to, "--format", "json", "--calendars", "gregorian", r.skipped});
        EXPECT_EQ(skipped.code, 1) << r.key;
        const std::string why = sentence(r.key, Status::skipped_day, Date{});
        EXPECT_NE(skipped.out.find("\"error\": \"" + why + "\", \"status\": \"SkippedDay\"}"),
                  std::string::npos)
            << skipped.out;
        EXPECT_NE(skipped.err.find(why + " (SkippedDay)"), std::string::npos) << skipped.err;
    }
}

// Sweden's own reckoning: Poltava, its 30 February 1712, its missing
// 29 February 1700, and the marks of the three styles.
TEST(WesternConvertTest, SwedenAndTheStyleMarks) {
    EXPECT_EQ(run({"--from", "western/se", "--to", "jd", "28 June 1709", "30 February 1712"}).out,
              "2345448\n2346425\n");
    EXPECT_EQ(
        run({"--to", "western/se", "--style-marks", "2345448", "2342041", "2361389", "2361390"})
            .out,
        "28 June 1709 Swedish style\n28 February 1700 O.S.\n17 February 1753 O.S.\n"
        "1 March 1753 N.S.\n");
    EXPECT_EQ(run({"--to", "western/se", "--format", "%d %B %H %S|%C", "2346425"}).out,
              "30 February 1712 Swedish style|Western\n");
    const RunResult left = run({"--from", "western/se", "--to", "jd", "29 February 1700"});
    EXPECT_EQ(left.code, 1);
    EXPECT_NE(
        left.err.find(sentence("se", Status::not_leap_year, Date{29, 2, 1700}) + " (NotLeapYear)"),
        std::string::npos)
        << left.err;
    // A mark is read, and one the region's reckoning contradicts is refused.
    EXPECT_EQ(run({"--from", "western/se", "--to", "jd", "28 June 1709 Swedish style",
                   "17 February 1753 (O.S.)", "1 March 1753 New Style"})
                  .out,
              "2345448\n2361389\n2361390\n");
    const RunResult wrong = run({"--from", "western/gb", "--to", "jd", "20 September 1752 O.S.",
                                 "2 September 1752 N.S.", "28 June 1709 Old Style"});
    EXPECT_EQ(wrong.code, 1);
    EXPECT_EQ(wrong.out, "\n\n2345449\n");  // Julian 28 June, Swedish 29 June
    EXPECT_NE(wrong.err.find("20 September 1752 is a Gregorian date (N.S.), not O.S."),
              std::string::npos)
        << wrong.err;
    EXPECT_NE(wrong.err.find("2 September 1752 is a Julian date (O.S.), not N.S."),
              std::string::npos);
}

// 10 February 1750 of the British legal year is 10 February 1751 from
// 1 January, and 21 February 1751 in the Gregorian calendar: day 2360651.
TEST(WesternConvertTest, BritishDoubleDatingBothWays) {
    EXPECT_EQ(run({"--to", "western/gb", "2360651"}).out, "10 February 1750/51\n");
    EXPECT_EQ(run({"--from", "gregorian", "--to", "western/gb", "21 February 1751"}).out,
              "10 February 1750/51\n");
    EXPECT_EQ(run({"--from", "western/gb", "--to", "gregorian", "10 February 1750/51"}).out,
              "21 February 1751\n");
    // The double year as people write it.
    const RunResult forms =
        run({"--from", "western/gb", "--to", "jd"},
            "10 February 1750/51\n10 February 1750/1751\n10 February 1750/1\nFebruary 10, "
            "1750/51\n10 Feb. 1750/51 O.S.\n10 February 1750/51 AD\n10 February 1750/51 (O.S.)\n"
            "10th February 1750/51 Anno Domini\n10 Februarius 1750/51\n");
    EXPECT_EQ(forms.code, 0) << forms.err;
    std::string all;
    for (int i = 0; i < 9; ++i)
        all += "2360651\n";
    EXPECT_EQ(forms.out, all);
    // Around the change of the year start: 1751 began on 25 March, 1752 on
    // 1 January.
    const std::vector<std::pair<Day, const char*>> days = {
        {2360286, "10 February 1749/50"}, {2360693, "24 March 1750/51"},
        {2360694, "25 March 1751"},       {2360975, "31 December 1751"},
        {2360976, "1 January 1752"},      {2361059, "24 March 1752"},
        {2305133, "10 February 1598/99"}, {2342041, "28 February 1699/1700"},
    };
    for (const auto& [day, text] : days) {
        EXPECT_EQ(run({"--to", "western/gb", std::to_string(day)}).out, std::string(text) + "\n");
        EXPECT_EQ(run({"--from", "western/gb", "--to", "jd", text}).out, std::to_string(day) + "\n")
            << text;
    }
    // Scotland counted from 1 January from 1600.
    EXPECT_EQ(run({"--to", "western/gb-sct", "2305133", "2305498"}).out,
              "10 February 1598/99\n10 February 1600\n");
    // JSON and CSV carry both years and the style.
    const RunResult json = run({"--format", "json", "--calendars", "western/gb", "2360651"});
    EXPECT_NE(json.out.find("\"calendar\": \"western\", \"variant\": \"gb\", \"variantNumber\": "
                            "21, \"calendarName\": \"Western\", \"variantName\": \"Great Britain "
                            "and colonies\", \"representable\": true, \"day\": 10, \"month\": 2, "
                            "\"monthNumber\": 2, \"monthName\": \"February\", \"year\": 1751, "
                            "\"eraYear\": 1751, \"beforeEra\": false, \"era\": \"Anno Domini\", "
                            "\"leap\": false, \"historicalYear\": 1750, \"doubleDated\": true, "
                            "\"style\": \"julian\"}"),
              std::string::npos)
        << json.out;
    const std::vector<std::string> csv =
        lines(run({"--format", "csv", "--calendars", "western/gb", "2360651", "2361222"}).out);
    ASSERT_EQ(csv.size(), 3u);
    const std::vector<std::string> header = csvFields(csv[0]);
    const std::vector<std::string> row = csvFields(csv[1]), after = csvFields(csv[2]);
    EXPECT_EQ(row[column(header, "western_gb_year")], "1751");
    EXPECT_EQ(row[column(header, "western_gb_historical_year")], "1750");
    EXPECT_EQ(row[column(header, "western_gb_double_dated")], "1");
    EXPECT_EQ(row[column(header, "western_gb_style")], "julian");
    EXPECT_EQ(after[column(header, "western_gb_historical_year")], "1752");
    EXPECT_EQ(after[column(header, "western_gb_double_dated")], "0");
    EXPECT_EQ(after[column(header, "western_gb_style")], "gregorian");
    // The text line double-dates, and marks the style where asked.
    const std::vector<std::string> text =
        lines(run({"--calendars", "western/gb", "--style-marks", "2360651"}).out);
    ASSERT_EQ(text.size(), 2u);
    EXPECT_EQ(text[1],
              "  Western            10 February [2] 1750/51 O.S.  Anno Domini  Julian  Great "
              "Britain and colonies");
}

// A double year must be the year and the next, and one the region wrote.
TEST(WesternConvertTest, DoubleYearsThatDoNotFitAreRefused) {
    struct Case {
        const char* input;
        const char* message;
    };
    const Case cases[] = {
        {"10 February 1750/52",
         "\"1750/52\" is no double year: the second year is the one "
         "after the first (write 1750/51)"},
        {"10 February 1750/49", "(write 1750/51)"},
        {"10 February 1699/00", ""},  // fits: 1700 by its last digits
        {"10 June 1750/51",
         "10 June 1750/51 names no day of Great Britain and colonies, which "
         "wrote no double year on that day: write 10 June 1750 or 10 June "
         "1751"},
        {"10 February 1751/52", "write 10 February 1751 or 10 February 1752"},
        {"10 February -1750/51 AD", "a year with an era takes no sign: write 1750/51 AD"},
        {"18 March 1/1 BC", "write the astronomical years 0/1 without an era"},
        // Years beyond what a year holds are quoted as written.
        {"1 March -2147483648/-2147483647",
         "\"-2147483648/-2147483647\" is no double year: the second year is the one after the "
         "first\n"},
        {"1 March 99999999999/100000000000", "\"99999999999/100000000000\" is no double year"},
    };
    for (const Case& c : cases) {
        const RunResult r = run({"--from", "western/gb", "--to", "jd", c.input});
        if (*c.message == 0) {
            EXPECT_EQ(r.code, 0) << c.input << ": " << r.err;
            continue;
        }
        EXPECT_EQ(r.code, 1) << c.input;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.input << ": " << r.err;
        EXPECT_NE(run({"--from", "western/gb", "--format", "json", c.input})
                      .out.find("\"status\": \"InvalidInput\""),
                  std::string::npos);
    }
    // Years before the era, astronomical and of the era.
    EXPECT_EQ(run({"--from", "western/gb", "--to", "jd", "15 March -44/-43", "15 March 45/44 BC",
                   "18 March 0/1"})
                  .out,
              "1705426\n1705426\n1721500\n");
    // Elsewhere a slash is no year.
    EXPECT_NE(run({"--from", "julian", "10 February 1750/51"}).err.find("malformed year"),
              std::string::npos);
}

// A plain year from 1 January to 24 March up to 1751 is read differently by
// the two counts: refused with both readings, each of which reads back to
// its day, unless --year-start says which count the input uses.
TEST(WesternConvertTest, AmbiguousPlainYearIsRefusedWithBothReadings) {
    const RunResult r = run({"--from", "western/gb", "--format", "json", "10 February 1750"});
    EXPECT_EQ(r.code, 1);
    const std::string message =
        "10 February 1750 is ambiguous in Great Britain and colonies, whose legal year began on "
        "25 March: read as the legal year it is 10 February 1750/51, read from 1 January it is "
        "10 February 1749/50; write one of these, or say which count the input uses with "
        "--year-start legal or --year-start january";
    EXPECT_EQ(r.out, "{\"input\": \"10 February 1750\", \"error\": \"" + message +
                         "\", \"status\": \"InvalidInput\"}\n");
    EXPECT_EQ(r.err, "vesk-convert: input \"10 February 1750\": " + message + "\n");
    // Each reading written as the message says is the day of that count.
    EXPECT_EQ(
        run({"--from", "western/gb", "--to", "jd", "10 February 1750/51", "10 February 1749/50"})
            .out,
        "2360651\n2360286\n");
    EXPECT_EQ(
        run({"--from", "western/gb", "--year-start", "legal", "--to", "jd", "10 February 1750"})
            .out,
        "2360651\n");
    EXPECT_EQ(
        run({"--from", "western/gb", "--year-start=january", "--to", "jd", "10 February 1750"}).out,
        "2360286\n");
    // The last legal year began on 25 March: its 10 February is no day, and
    // the one reading there is is named.
    const RunResult last = run({"--from", "western/gb", "--to", "jd", "10 February 1751"});
    EXPECT_EQ(last.code, 1);
    EXPECT_NE(last.err.find("read as the legal year it names no day (In Great Britain and "
                            "colonies the year 1751 began on 25 March.), read from 1 January it "
                            "is 10 February 1750/51; write 10 February 1750/51, or read the year "
                            "from 1 January with --year-start january"),
              std::string::npos)
        << last.err;
    const RunResult legal = run(
        {"--from", "western/gb", "--year-start", "legal", "--format", "json", "10 February 1751"});
    EXPECT_NE(legal.out.find("\"error\": \"" +
                             sentence("gb", Status::not_representable, Date{10, 2, 1751}) +
                             "\", \"status\": \"NotRepresentable\""),
              std::string::npos)
        << legal.out;
    // An era is kept in the readings; a date that names no day in either
    // count is refused for that.
    EXPECT_NE(run({"--from", "western/gb", "1 March 44 BC"})
                  .err.find("read as the legal year it is 1 March 44/43 BC, read from 1 January "
                            "it is 1 March 45/44 BC"),
              std::string::npos);
    EXPECT_NE(run({"--from", "western/gb", "30 February 1700"}).err.find("(DayBeyondMonth)"),
              std::string::npos);
    // Not ambiguous: after 24 March, after the last legal year, and where the
    // year began on 1 January.
    EXPECT_EQ(run({"--from", "western/gb", "--to", "jd", "25 March 1750", "10 February 1752"}).out,
              "2360329\n2361016\n");
    EXPECT_EQ(run({"--from", "western/fr", "--to", "jd", "10 February 1750"}).out, "2360275\n");
    EXPECT_EQ(run({"--from", "western/gb-sct", "--to", "jd", "10 February 1600"}).out, "2305498\n");
    EXPECT_EQ(run({"--from", "western/gb-sct", "--to", "jd", "10 February 1599"}).code, 1);
}

// The regions take part in --calendars (several at once), JSON and the CSV
// column mode; the default output has none of them.
TEST(WesternConvertTest, RegionsInCalendarsAndCsvColumn) {
    EXPECT_EQ(run({"--all-variants", "2361222"}).out.find("Western"), std::string::npos);
    EXPECT_EQ(run({"--format", "json", "--all-variants", "2361222"}).out.find("western"),
              std::string::npos);
    const std::vector<std::string> text =
        lines(run({"--calendars", "western/gb,gregorian,western/fr", "2361221"}).out);
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1],
              "  Western             2 September [9] 1752  Anno Domini  Julian  Great Britain and "
              "colonies");
    EXPECT_EQ(text[2].rfind("  Gregorian          13 September [9] 1752  Anno Domini", 0), 0u);
    EXPECT_EQ(text[3],
              "  Western            13 September [9] 1752  Anno Domini  Gregorian  France");
    // Every region once with --all-variants.
    EXPECT_EQ(lines(run({"--all-variants", "--calendars", "western/gb,western/fr", "--format", "%K",
                         "2361221"})
                        .out)
                  .size(),
              static_cast<std::size_t>(western_region_count()));
    // Between two regions, and from one into another calendar.
    EXPECT_EQ(run({"--from", "western/gb", "--to", "western/fr", "2 September 1752"}).out,
              "13 September 1752\n");

    const std::string file =
        "name,date\r\n"
        "Handel,\"14 April 1759\"\r\n"
        "Newton,20 March 1726/27\r\n"
        "nobody,5 September 1752\r\n"
        "unclear,10 February 1750\r\n";
    const RunResult csv =
        run({"--from", "western/gb", "--csv-column", "date", "--calendars", "western/gb,gregorian"},
            file);
    EXPECT_EQ(csv.code, 1);
    const std::vector<std::string> rows = lines(csv.out);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(
        rows[0].rfind("name,date,jd,weekday,status,error,western_gb_variant,western_gb_day,", 0),
        0u);
    const std::vector<std::string> header = csvFields(rows[0]);
    EXPECT_EQ(header.back(), "gregorian_leap\r");
    const std::vector<std::string> newton = csvFields(rows[2]);
    EXPECT_EQ(rows[2].rfind("Newton,20 March 1726/27,2351923,", 0), 0u) << rows[2];
    EXPECT_EQ(newton[column(header, "western_gb_historical_year")], "1726");
    EXPECT_EQ(newton[column(header, "western_gb_year")], "1727");
    EXPECT_EQ(newton[column(header, "gregorian_day")], "31");
    EXPECT_EQ(csvFields(rows[3])[column(header, "status")], "SkippedDay");
    EXPECT_EQ(csvFields(rows[4])[column(header, "status")], "InvalidInput");
    EXPECT_NE(csv.err.find("row 4 \"5 September 1752\": Great Britain"), std::string::npos)
        << csv.err;
    EXPECT_NE(csv.err.find("row 5 \"10 February 1750\": 10 February 1750 is ambiguous"),
              std::string::npos);
}

TEST(WesternConvertTest, OptionsNameTheRegion) {
    struct Case {
        std::vector<std::string_view> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--from", "western", "1 1 1"}, "--from: the western calendar needs its region"},
        {{"--to", "Western", "1"}, "--to: the western calendar needs its region"},
        {{"--calendars", "gregorian,western", "1"}, "--calendars: the western calendar needs"},
        {{"--from", "western/england", "1"}, "unknown region \"england\" of the western calendar"},
        {{"--calendars", "western/gb,western/GB", "1"}, "\"western/GB\" is listed twice"},
        {{"--year-start", "legal", "1"}, "--year-start reads the years of a western region"},
        {{"--from", "western/gb", "--year-start", "easter", "1"}, "is neither legal"},
        {{"--to", "western/gb", "--format", "%Q", "1"}, "%H %h %S"},
    };
    for (const Case& c : cases) {
        const RunResult r = run(c.args);
        EXPECT_EQ(r.code, 2) << c.message;
        EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_NE(run({"--from", "western"}).err.find("gb, gb-sct, se"), std::string::npos);
    EXPECT_EQ(run({"--variant", "western=gb", "--calendars", "western/21", "--to", "jd", "0"}).code,
              2);  // --to and --calendars
    const RunResult help = run({"--help"});
    EXPECT_NE(help.out.find("western/gb"), std::string::npos);
    EXPECT_NE(help.out.find("--year-start"), std::string::npos);
    EXPECT_NE(help.out.find("--style-marks"), std::string::npos);
}

// Every day from 1500 to 2000 in regions of each kind (a legal year from
// 25 March, Sweden's reckoning, a late and an early reform) written by --to
// and read back by --from gives its day.
TEST(WesternConvertTest, EveryDayFrom1500To2000ReadsBack) {
    const Day first = 2268924, last = 2451910;  // 1 January 1500 to 31 December 2000, Gregorian
    for (const char* key : {"gb", "it-florence", "se", "ru", "de-protestant"}) {
        const std::string to = "western/" + std::string(key);
        const std::string firstText = std::to_string(first), lastText = std::to_string(last);
        std::vector<std::string_view> args = {"--to", to, "--range", firstText, lastText};
        // Sweden's dates with their marks, which are read back too.
        if (std::string_view(key) == "se") args.push_back("--style-marks");
        const RunResult there = run(args);
        ASSERT_EQ(there.code, 0) << key << ": " << there.err;
        const RunResult back = run({"--from", to, "--to", "jd"}, there.out);
        ASSERT_EQ(back.code, 0) << key << ": " << back.err.substr(0, 500);
        std::string expected;
        for (Day d = first; d <= last; ++d)
            expected += std::to_string(d) + "\n";
        EXPECT_TRUE(back.out == expected) << key;
    }
}

// Whatever the bytes, the parser of a region's dates gives a date of the
// calendar or a message; never a crash.
TEST(WesternConvertTest, ArbitraryBytesNeverBreakTheParser) {
    std::uint32_t seed = 1752;
    auto next = [&seed]() { return seed = seed * 1664525u + 1013904223u; };
    const char* pieces[] = {"10 ",   "February ", "1750", "/",  "51",       "-",    "O.S.",
                            " N.S.", "(",         ")",    "AD", " BC",      "0",    "99999999999",
                            "/",     "Old Style", " ",    ",",  "\xC3\xBC", "\xFF", "Swedish style",
                            "1/1",   "//"};
    const InputParser parsers[] = {InputParser(Calendar::western),
                                   InputParser(Calendar::western, YearCount::historical),
                                   InputParser(Calendar::western, YearCount::january)};
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int count = static_cast<int>(next() % 8);
        for (int k = 0; k < count; ++k)
            text += pieces[next() % (sizeof pieces / sizeof *pieces)];
        const auto n = static_cast<std::uint8_t>(1 + next() % western_region_count());
        const ParsedInput p = parsers[next() % 3].parse(text, n);
        if (p.kind == ParsedInput::Kind::Error) {
            EXPECT_FALSE(p.error.empty()) << text;
        } else if (p.kind == ParsedInput::Kind::Date) {
            EXPECT_GE(p.date.day, 1);
            EXPECT_LE(p.date.day, 31);
            EXPECT_GE(p.date.month, 1);
            EXPECT_LE(p.date.month, 12);
            EXPECT_EQ(p.variant, (Variant{Calendar::western, n}));
        }
    }
}

}  // namespace
}  // namespace vesk::convert
