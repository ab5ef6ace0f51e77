#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "engine/cp437.h"
#include "json_check.h"
#include "present/names.h"
#include "present/wording.h"
#include "session/adapter.h"
#include "tests/tools/convert_harness.h"
#include "tools/vesk_convert/program.h"
#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {
namespace {

using namespace harness;

// Columns of a UTF-8 line: one a code point.
std::size_t columns(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

TEST(ConvertRunTest, TextIsTheResultScreenWording) {
    const RunResult r = run({"2451545"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    const std::vector<std::string> l = lines(r.out);
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(l[0], "Saturday, Julian Day Number 2451545");
    EXPECT_EQ(l[1], "  Gregorian           1 January [1] 2000  Anno Domini" + std::string(24, ' ') +
                        "\xC3\xB7");
    EXPECT_EQ(columns(l[1]), 78u);
    // Hebrew: the year length at columns 75 to 77, the leap mark at 78.
    EXPECT_EQ(l[3].substr(0, 21), "  Hebrew" + std::string(13, ' '));
    EXPECT_EQ(l[3].substr(21, 30), "23 Tebeth [4] 5760  Anno Mundi");
    EXPECT_EQ(columns(l[3]), 78u);
    EXPECT_EQ(l[3].substr(74, 3), "385");
    EXPECT_EQ(l[3].substr(77), "\xC3\xB7");
    // Each calendar line is the composed line, name at 3, date at 22.
    SessionState s{};
    initCalendarEngine(s);
    // The converter's default variants, the Islamic civil reckoning among them.
    for (int k = 0; k < indexOf(Calendar::day_number); ++k)
        s.variantOf[k] = default_variant(static_cast<Calendar>(k)).number;
    for (int k = 0; k < indexOf(Calendar::day_number); ++k) {
        const auto kind = static_cast<Calendar>(k);
        std::int32_t d = 0, m = 0, y = 0;
        dayToDate(s, kind, 2451545, d, m, y);
        const DateLineText text = composeDateLine(s, kind, 2451545, {d, m, y});
        std::string row;
        appendCp437(row, text.dateText());
        const std::string& line = l[1 + k];
        EXPECT_EQ(line.substr(2, calendarName(kind).size()), calendarName(kind));
        EXPECT_EQ(line.compare(21, row.size(), row), 0) << line;
    }
    EXPECT_EQ(l[11].substr(0, 24), std::string(24, ' '));
    EXPECT_EQ(l[11].rfind("Day ", 24), 24u);
}

TEST(ConvertRunTest, TextTogglesAndFailures) {
    // Day 0: most calendars lie before their eras.
    const RunResult dash = run({"0"});
    ASSERT_EQ(dash.code, 0);
    EXPECT_NE(dash.out.find("  Egyptian              -\n"), std::string::npos) << dash.out;
    EXPECT_NE(dash.out.find("24 November [11] 4714  before Christ"), std::string::npos);
    const RunResult shown =
        run({"--negative-years", "--astronomical-years", "--no-month-numbers", "0"});
    EXPECT_NE(shown.out.find("24 November -4713  Anno Domini"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("  Egyptian           18 Phaophi -3968  Nabonassar\n"),
              std::string::npos)
        << shown.out;
    EXPECT_NE(shown.out.find("  Hebrew                -\n"),
              std::string::npos);  // before its first day

    const RunResult failed = run({"--from", "gregorian", "29 2 2001", "2000-02-29"});
    EXPECT_EQ(failed.code, 1);
    const std::vector<std::string> l = lines(failed.out);
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[0],
              "29 2 2001: Since this is not a leap year, the month February has only 28 days");
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[2], "Tuesday, Julian Day Number 2451604");
}

TEST(ConvertRunTest, JsonKeysForDatesAndFailures) {
    const RunResult r = run({"--format", "json", "--from", "Hebrew", "23 Tebeth 5760",
                             "29 Ve-Adar 5761", "1 Ve-Adar 5760"});
    EXPECT_EQ(r.code, 1);
    const std::vector<std::string> l = lines(r.out);
    ASSERT_EQ(l.size(), 3u);
    for (const std::string& line : l)
        EXPECT_TRUE(testing::JsonCheck(line).valid()) << line;
    EXPECT_EQ(
        l[0].rfind("{\"input\": \"23 Tebeth 5760\", \"jd\": 2451545, \"weekday\": "
                   "\"Saturday\", \"dates\": [{\"calendar\": \"gregorian\", \"variant\": "
                   "\"anno-domini\", \"variantNumber\": 1, \"calendarName\": \"Gregorian\", "
                   "\"variantName\": \"Anno Domini\", \"representable\": true, \"day\": 1, "
                   "\"month\": 1, \"monthNumber\": 1, \"monthName\": \"January\", \"year\": 2000, "
                   "\"eraYear\": 2000, \"beforeEra\": false, \"era\": \"Anno Domini\", "
                   "\"leap\": true}, ",
                   0),
        0u)
        << l[0];
    EXPECT_NE(l[0].find("{\"calendar\": \"hebrew\", \"variant\": \"anno-mundi\", "
                        "\"variantNumber\": 1, \"calendarName\": \"Hebrew\", \"variantName\": "
                        "\"Anno Mundi\", \"representable\": true, \"day\": 23, \"month\": 4, "
                        "\"monthNumber\": 4, \"monthName\": \"Tebeth\", \"year\": 5760, "
                        "\"eraYear\": 5760, \"beforeEra\": false, \"era\": \"Anno Mundi\", "
                        "\"leap\": true, \"yearLength\": 385}"),
              std::string::npos);
    EXPECT_NE(l[0].find("\"cycleYear\": "), std::string::npos);
    EXPECT_NE(l[0].find("\"dayCycle\": "), std::string::npos);
    EXPECT_EQ(l[0].find("Day Number"), std::string::npos);
    // The sentence without the entry form's banner, as on standard error.
    EXPECT_EQ(l[1],
              "{\"input\": \"29 Ve-Adar 5761\", \"error\": \"Since this year is not a "
              "leap year, the month Ve-Adar does not occur.\", \"status\": \"MonthAbsent\"}");
    EXPECT_NE(l[2].find("\"monthName\": \"Ve-Adar\", \"year\": 5760"), std::string::npos);
}

// The year of a date before its era is there three ways: astronomical, as
// the era counts it, and worded.
TEST(ConvertRunTest, JsonYearsBeforeTheEra) {
    const RunResult r = run({"--format", "json", "--from", "julian", "--calendars",
                             "julian,hebrew,uighur", "15 March 44 BC"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"calendar\": \"julian\", \"variant\": \"anno-domini\", "
                         "\"variantNumber\": 1, \"calendarName\": \"Julian\", \"variantName\": "
                         "\"Anno Domini\", \"representable\": true, \"day\": 15, \"month\": 3, "
                         "\"monthNumber\": 3, \"monthName\": \"March\", \"year\": -43, "
                         "\"eraYear\": 44, \"beforeEra\": true, \"era\": \"before Christ\""),
              std::string::npos)
        << r.out;
    // The Uighur count has no years before an era.
    const std::size_t uighur = r.out.find("\"calendar\": \"uighur\"");
    ASSERT_NE(uighur, std::string::npos);
    EXPECT_EQ(r.out.find("eraYear", uighur), std::string::npos);
    const RunResult spanish = run({"--format", "json", "--to", "julian/spanish-era", "0"});
    EXPECT_NE(spanish.out.find("\"variant\": \"spanish-era\", \"variantNumber\": 2"),
              std::string::npos);
    EXPECT_NE(spanish.out.find("\"eraYear\": 4675, \"beforeEra\": true, \"era\": \"before the "
                               "Spanish era\""),
              std::string::npos)
        << spanish.out;
}

TEST(ConvertRunTest, EchoedInputsAreSafeJson) {
    const std::string nasty =
        std::string("1\x01\"\\\x7F\xFF\xC3(\xED\xA0\x80 \xF0\x9F\x98\x80", 17);
    const RunResult r = run({"--format", "json", nasty});
    EXPECT_EQ(r.code, 1);
    ASSERT_EQ(lines(r.out).size(), 1u);
    const std::string line = lines(r.out)[0];
    EXPECT_TRUE(testing::JsonCheck(line).valid()) << line;
    EXPECT_EQ(line.rfind("{\"input\": \"1\\u0001\\\"\\\\\\u007f\xEF\xBF\xBD\xEF\xBF\xBD(", 0), 0u)
        << line;
    EXPECT_NE(line.find("\xF0\x9F\x98\x80"), std::string::npos);  // valid UTF-8 is kept
    // Every output byte sequence is valid UTF-8.
    std::size_t i = 0;
    while (i < r.out.size())
        EXPECT_GE(decodeUtf8(r.out, i), 0);
    i = 0;
    while (i < r.err.size())
        EXPECT_GE(decodeUtf8(r.err, i), 0);
    EXPECT_EQ(r.err.find('\x01'), std::string::npos);
}

TEST(ConvertRunTest, CsvHeaderAndRowsAgree) {
    const RunResult r =
        run({"--format", "csv", "--all-variants", "2451545", "0", "9999999", "x,\"y\""});
    EXPECT_EQ(r.code, 1);
    const std::vector<std::string> l = lines(r.out);
    ASSERT_EQ(l.size(), 5u);
    const std::vector<std::string> header = csvFields(l[0]);
    EXPECT_EQ(header[0], "input");
    EXPECT_EQ(header[5], "gregorian_variant");
    EXPECT_EQ(header[6], "gregorian_day");
    // With every variant shown, each has its columns under its key.
    EXPECT_EQ(header[15], "julian_anno_domini_variant");
    EXPECT_EQ(column(header, "islamic_civil_15_month_name") > 0, true);
    // 27 variants of 8 columns, 2 more where the era counts back (all but
    // the Uighur two), Hebrew one more, Uighur four more.
    EXPECT_EQ(header.size(), 5u + 27 * 8 + 25 * 2 + 1 + 2 * 4);
    for (std::size_t i = 1; i < l.size(); ++i)
        EXPECT_EQ(csvFields(l[i]).size(), header.size()) << l[i];
    const std::vector<std::string> first = csvFields(l[1]);
    EXPECT_EQ(first[1], "2451545");
    EXPECT_EQ(first[2], "Saturday");
    EXPECT_EQ(first[3], "Valid");
    EXPECT_EQ(first[5], "anno-domini");
    EXPECT_EQ(first[6], "1");
    EXPECT_EQ(first[9], "January");
    EXPECT_EQ(first[10], "2000");
    EXPECT_EQ(first[column(header, "gregorian_leap")], "1");
    EXPECT_EQ(first[column(header, "hebrew_year_length")], "385");
    const std::vector<std::string> day0 = csvFields(l[2]);
    EXPECT_EQ(day0[column(header, "gregorian_year")], "-4713");
    EXPECT_EQ(day0[column(header, "gregorian_era_year")], "4714");
    EXPECT_EQ(day0[column(header, "gregorian_before_era")], "1");
    EXPECT_EQ(day0[column(header, "gregorian_era")], "before Christ");
    EXPECT_EQ(day0[column(header, "hebrew_variant")], "anno-mundi");
    EXPECT_EQ(day0[column(header, "hebrew_day")], "");
    const std::vector<std::string> bad = csvFields(l[4]);
    EXPECT_EQ(bad[0], "x,\"y\"");
    EXPECT_EQ(bad[3], "InvalidInput");
}

// The columns of a calendar are named by its key whatever its variant.
TEST(ConvertRunTest, CsvColumnNamesDoNotDependOnTheVariant) {
    const std::string plain = lines(run({"--format", "csv", "1"}).out)[0];
    for (const char* variant : {"julian=2", "islamic=civil-15", "persian/mutadid", "uighur=2"}) {
        const RunResult r = run({"--format", "csv", "--variant", variant, "2451545"});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(lines(r.out)[0], plain) << variant;
    }
    const RunResult r = run({"--format", "csv", "--variant", "islamic=4", "2451545"});
    const std::vector<std::string> header = csvFields(plain);
    EXPECT_EQ(csvFields(lines(r.out)[1])[column(header, "islamic_variant")], "civil-15");
    EXPECT_EQ(csvFields(lines(r.out)[1])[column(header, "islamic_era")], "Hijra (civil, 15)");
}

TEST(ConvertRunTest, StandardInputLinesAndExitStatus) {
    const RunResult r = run({"--format", "json"},
                            "# a comment\n\n  2451545  \r\n\t\n2451546\r\n13 Foo\n  # again\n7");
    EXPECT_EQ(r.code, 1);
    const std::vector<std::string> l = lines(r.out);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].rfind("{\"input\": \"2451545\", \"jd\": 2451545", 0), 0u);
    EXPECT_EQ(l[1].rfind("{\"input\": \"2451546\", \"jd\": 2451546", 0), 0u);
    EXPECT_EQ(l[3].rfind("{\"input\": \"7\", \"jd\": 7", 0), 0u);
    EXPECT_EQ(lines(r.err),
              std::vector<std::string>{"vesk-convert: line 6 \"13 Foo\": not a Julian Day Number "
                                       "(a whole number from 0 to 9999999)"});
    EXPECT_EQ(run({}, "2451545\n").code, 0);
    EXPECT_EQ(run({}, "").code, 0);
    EXPECT_EQ(run({}, "").out, "");
}

TEST(ConvertRunTest, UsageErrorsAreOneLineAndStatus2) {
    const std::vector<std::vector<std::string_view>> cases = {
        {"--bogus"},
        {"--from", "atlantis", "1 1 1"},
        {"--range", "5", "1"},
        {"--range", "-1", "5"},
        {"--from", "gregorian", "--range", "2001-02-29", "2001-03-01"},
        {"--range", "1", "2", "3"},
        {"--variant", "maliki=5"},
    };
    for (const auto& args : cases) {
        const RunResult r = run(args);
        EXPECT_EQ(r.code, 2) << args[0];
        EXPECT_TRUE(r.out.empty()) << args[0];
        EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
        EXPECT_EQ(r.err.rfind("vesk-convert: ", 0), 0u);
    }
    const RunResult help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out.rfind("Usage: vesk-convert", 0), 0u);
    EXPECT_EQ(run({"--version"}).out, "vesk-convert 1.3.0\n");
}

TEST(ConvertRunTest, RangeWithStepAndDates) {
    const RunResult r = run({"--from", "greg", "--range", "2000-01-01", "2000-01-31", "--step",
                             "10", "--format", "csv"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> l = lines(r.out);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(csvFields(l[1])[1], "2451545");
    EXPECT_EQ(csvFields(l[4])[1], "2451575");
    EXPECT_EQ(csvFields(l[4])[6], "31");
    const RunResult whole = run({"--range", "9999998", "9999999", "--format", "csv"});
    EXPECT_EQ(lines(whole.out).size(), 3u);
}

TEST(ConvertRunTest, VariantsForInputAndOutput) {
    // 1 Aylul of the Aylul variant is its first month.
    const RunResult r = run({"--from", "byz", "--variant", "byzantine=2", "--variant", "julian=2",
                             "--format", "json", "1 1 2312"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(
        r.out.find("{\"calendar\": \"byzantine\", \"variant\": \"alexander-aylul\", "
                   "\"variantNumber\": 2, \"calendarName\": \"Byzantine\", \"variantName\": "
                   "\"Alexander (Aylul)\", \"representable\": true, \"day\": 1, \"month\": 1, "
                   "\"monthNumber\": 1, \"monthName\": \"Aylul\", \"year\": 2312"),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\"calendar\": \"julian\", \"variant\": \"spanish-era\""),
              std::string::npos);
    const RunResult all = run({"--all-variants", "--format", "json", "2451545"});
    for (int k = 0; k < calendar_count; ++k) {
        const auto c = static_cast<Calendar>(k);
        if (c == Calendar::day_number) continue;
        for (int v = 1; v <= variant_count(c); ++v) {
            const std::string key = "{\"calendar\": \"" + std::string(calendar_key(c)) +
                                    "\", \"variant\": \"" +
                                    std::string(variant_part(Variant{c, std::uint8_t(v)})) +
                                    "\", \"variantNumber\": " + std::to_string(v) + ",";
            EXPECT_NE(all.out.find(key), std::string::npos) << key;
        }
    }
}

// The converter against the engine: every variant of every calendar on a
// sample of days, and on a run of consecutive days (where the converter
// takes its short cut for the astronomical calendars).
TEST(ConvertRunTest, AgreesWithTheEngine) {
    std::vector<std::string> owned = {"--format", "csv", "--all-variants"};
    std::vector<Day> days;
    for (Day d = 0; d <= last_day; d += 99991)
        days.push_back(d);
    days.push_back(last_day);
    for (Day d : days)
        owned.push_back(std::to_string(d));
    std::vector<std::string_view> args(owned.begin(), owned.end());
    const RunResult sample = run(args);
    ASSERT_NE(sample.code, 2);
    const RunResult range =
        run({"--format", "csv", "--all-variants", "--range", "2459000", "2459800"});
    ASSERT_EQ(range.code, 0);
    for (Day d = 2459000; d <= 2459800; ++d)
        days.push_back(d);

    std::vector<std::string> rows = lines(sample.out);
    const std::vector<std::string> more = lines(range.out);
    rows.insert(rows.end(), more.begin() + 1, more.end());
    ASSERT_EQ(rows.size(), days.size() + 1);
    const std::vector<std::string> header = csvFields(rows[0]);

    for (std::size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string> f = csvFields(rows[r]);
        ASSERT_EQ(f.size(), header.size());
        const Day day = days[r - 1];
        ASSERT_EQ(f[1], std::to_string(day));
        std::size_t col = 5;
        for (int k = 0; k < indexOf(Calendar::day_number); ++k) {
            const auto kind = static_cast<Calendar>(k);
            for (int v = 1; v <= variant_count(static_cast<Calendar>(k)); ++v) {
                SessionState s{};
                initCalendarEngine(s);
                s.variantOf[k] = static_cast<std::uint8_t>(v);
                std::int32_t d = 0, m = 0, y = 0;
                dayToDate(s, kind, day, d, m, y);
                const std::string where = std::to_string(day) + " " + header[col];
                const bool back = kind != Calendar::uighur;
                if (s.status == Status::valid) {
                    EXPECT_EQ(f[col + 1], std::to_string(d)) << where;
                    EXPECT_EQ(f[col + 2], std::to_string(m)) << where;
                    EXPECT_EQ(f[col + 3], std::to_string(monthNumber(s, kind, m))) << where;
                    EXPECT_EQ(f[col + 4], cp437ToUtf8(monthName(s, kind, m))) << where;
                    EXPECT_EQ(f[col + 5], std::to_string(y)) << where;
                    const std::size_t era = col + (back ? 8 : 6);
                    if (back) {
                        EXPECT_EQ(f[col + 6], std::to_string(y > 0 ? y : 1 - y)) << where;
                        EXPECT_EQ(f[col + 7], y > 0 ? "0" : "1") << where;
                    }
                    EXPECT_EQ(f[era], cp437ToUtf8(eraText(s, kind, back && y <= 0))) << where;
                    EXPECT_EQ(f[era + 1], leapMarkFor(s, kind, y) ? "1" : "0") << where;
                    if (kind == Calendar::hebrew) {
                        EXPECT_EQ(f[era + 2], std::to_string(s.hebrewYearLength));
                    }
                } else {
                    EXPECT_EQ(f[col + 1], "") << where;
                }
                col += 8 + (back ? 2 : 0) + (kind == Calendar::hebrew ? 1 : 0) +
                       (kind == Calendar::uighur ? 4 : 0);
            }
        }
        ASSERT_EQ(col, header.size());
    }
}

// A date written as the output gives it, read back with --from, is the same
// day: names, shown numbers and the ISO form all lead back.
TEST(ConvertRunTest, DatesReadBackToTheirDay) {
    for (Day day : {347998, 1721426, 2182764, 2299161, 2451545, 2460390, 5000000}) {
        for (int k = 0; k < indexOf(Calendar::day_number); ++k) {
            const auto kind = static_cast<Calendar>(k);
            for (int v = 1; v <= variant_count(static_cast<Calendar>(k)); ++v) {
                SessionState s{};
                initCalendarEngine(s);
                s.variantOf[k] = static_cast<std::uint8_t>(v);
                std::int32_t d = 0, m = 0, y = 0;
                dayToDate(s, kind, day, d, m, y);
                if (s.status != Status::valid) continue;
                const std::string variant =
                    std::string(calendarName(kind)) + "=" + std::to_string(v);
                const std::string byNumber = std::to_string(d) + " " +
                                             std::to_string(monthNumber(s, kind, m)) + " " +
                                             std::to_string(y);
                // A Yazdegird year past 1300 with a month name is read two
                // ways (the Solar Hijri calendar's): its era settles it.
                const bool twoReadings = kind == Calendar::persian && y > 1300;
                const std::string byName =
                    std::to_string(d) + " " + cp437ToUtf8(monthName(s, kind, m)) + " " +
                    std::to_string(y) +
                    (twoReadings ? " " + cp437ToUtf8(eraText(s, kind, false)) : "");
                // A year of fewer than three digits is the ISO form's four.
                std::string year = std::to_string(y);
                if (y >= 0 && y < 100) year.insert(0, 4 - year.size(), '0');
                const std::string iso =
                    year + "-" + std::to_string(monthNumber(s, kind, m)) + "-" + std::to_string(d);
                // Two-digit years are read as written only in a stated order.
                const RunResult r =
                    run({"--from", calendarName(kind), "--variant", variant, "--order", "dmy",
                         "--format", "csv", byNumber, byName, iso});
                ASSERT_EQ(r.code, 0) << variant << " " << byName << ": " << r.out << r.err;
                const std::vector<std::string> l = lines(r.out);
                ASSERT_EQ(l.size(), 4u);
                for (int i = 1; i <= 3; ++i)
                    EXPECT_EQ(csvFields(l[i])[1], std::to_string(day)) << l[i];
            }
        }
    }
}

// "1 Farvardin 1403" of Iran today is the Solar Hijri date, which the
// Yazdegird era writes alike: refused with both days and how to write each,
// and each way written reads.
TEST(ConvertRunTest, AModernPersianDateNamesBothReadings) {
    const RunResult r = run({"--from", "persian", "--to", "gregorian", "1 Farvardin 1403",
                             "10 Azar 1403", "1 Farvardin 700"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("14 July 2033 Gregorian; write the era, as 1 Farvardin 1403 AY"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("20 March 2024 Gregorian"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("as 10 Adhar 1403 AY"), std::string::npos) << r.err;
    EXPECT_EQ(lines(r.out)[2], "1 January 1331");
    const RunResult eras =
        run({"--from", "persian", "--to", "gregorian", "1 Farvardin 1403 AY", "10 Adhar 1403 AY"});
    EXPECT_EQ(lines(eras.out), (std::vector<std::string>{"14 July 2033", "20 March 2034"}));
    const RunResult solar =
        run({"--from", "solar-hijri", "--to", "gregorian", "1 Farvardin 1403", "10 Azar 1403"});
    EXPECT_EQ(lines(solar.out), (std::vector<std::string>{"20 March 2024", "30 November 2024"}));
}

}  // namespace
}  // namespace vesk::convert
