// The ways of choosing what vesk-convert prints: --calendars, --to and the
// --format templates; and the statuses of dates far outside the range.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/convert_harness.h"
#include "tools/vesk_convert/program.h"
#include "vesk/vesk.h"

namespace vesk::convert {
namespace {

using namespace harness;

// --calendars keeps the lines of the calendars it names, in its order, and
// leaves every line as it was.
TEST(ConvertModesTest, CalendarsChooseTheLines) {
    const std::vector<std::string> all = lines(run({"2451545"}).out);
    const RunResult some = run({"--calendars", "uighur,Hebrew,greg", "2451545"});
    ASSERT_EQ(some.code, 0) << some.err;
    const std::vector<std::string> l = lines(some.out);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0], all[0]);
    EXPECT_EQ(l[1], all[10]);  // Uighur, and its cycle line
    EXPECT_EQ(l[2], all[11]);
    EXPECT_EQ(l[3], all[3]);
    EXPECT_EQ(l[4], all[1]);

    const RunResult json = run({"--format", "json", "--calendars", "islamic/civil-15", "2451545"});
    EXPECT_NE(json.out.find("\"dates\": [{\"calendar\": \"islamic\", \"variant\": \"civil-15\""),
              std::string::npos)
        << json.out;
    EXPECT_EQ(json.out.find("gregorian"), std::string::npos);
    const RunResult csv = run({"--format", "csv", "--calendars", "coptic", "2451545"});
    EXPECT_EQ(lines(csv.out)[0],
              "input,jd,weekday,status,error,coptic_variant,coptic_day,coptic_month,coptic_month_"
              "number,coptic_month_name,coptic_year,coptic_era_year,coptic_before_era,coptic_era,"
              "coptic_leap");
    EXPECT_EQ(lines(run({"--format", "csv", "--calendars", "jd", "7"}).out)[1],
              "7,7,Monday,Valid,");
}

// --to: one line an input, the form --from reads back.
TEST(ConvertModesTest, ToGivesOneDateALineThatReadsBack) {
    const RunResult r = run({"--from", "julian", "--to", "hebrew"},
                            "15 March 44 BC\n\n# a comment\n30 2 1000\n1 1 1\n1 1 2000\n");
    EXPECT_EQ(r.code, 1);
    // A refused input leaves its line empty, so that the lines stay in step.
    const std::vector<std::string> l = lines(r.out);
    ASSERT_EQ(l.size(), 4u) << r.out;
    EXPECT_EQ(l[0], "24 Adar 3717");
    EXPECT_EQ(l[1], "");
    EXPECT_NE(r.err.find("line 4 \"30 2 1000\""), std::string::npos) << r.err;
    // Each line read back gives its day.
    for (std::size_t i : {0u, 2u, 3u}) {
        const RunResult back = run({"--from", "hebrew", "--to", "jd", l[i]});
        ASSERT_EQ(back.code, 0) << l[i] << ": " << back.err;
        const RunResult there = run({"--from", "hebrew", "--to", "julian", l[i]});
        EXPECT_EQ(run({"--from", "julian", "--to", "jd", lines(there.out)[0]}).out, back.out);
    }
    EXPECT_EQ(run({"--to", "jd", "--from", "gregorian", "2000-01-01"}).out, "2451545\n");
    // The variant of --to is the output's: the Spanish era runs 38 years
    // ahead of Anno Domini; the lines of a calendar of several variants name
    // theirs.
    EXPECT_EQ(run({"--from", "julian/spanish-era", "--to", "julian/anno-domini", "1 1 2000"}).out,
              "1 January 1962 Anno Domini\n");
    EXPECT_EQ(run({"--from", "julian", "--to", "julian/spanish-era", "1 1 1962"}).out,
              "1 January 2000 Spanish era\n");
    // A day the calendar cannot give is "-".
    EXPECT_EQ(run({"--to", "hebrew", "0"}).out, "-\n");
}

TEST(ConvertModesTest, TemplatesFillEveryField) {
    const RunResult r =
        run({"--from", "julian", "--to", "julian", "--format",
             "%A|%a|%d|%-d|%e|%m|%B|%b|%h|%Y|%-Y|%y|%F|%j|%u|%w|%Ey|%EC|%EY|%J|%Q|%K|100%%",
             "15 March 44 BC"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "Wednesday|Wed|15|15|15|03|March|Mar|Mar|-043|-43|43|-043-03-15|074|3|3|44|before "
              "Christ|44 before Christ|1705426|Julian|julian/anno-domini|100%\n");
    const RunResult hebrew =
        run({"--to", "hebrew", "--format", "%-d %B (%-m) %Ey %EC", "2451545", "2451546"});
    EXPECT_EQ(hebrew.out, "23 Tebeth (4) 5760 Anno Mundi\n24 Tebeth (4) 5760 Anno Mundi\n");
    // Without --to, one line a calendar shown; months without abbreviations
    // of date(1) are written whole.
    const RunResult many =
        run({"--calendars", "gregorian,uighur", "--format", "%Q: %e %b %EY", "2451545"});
    EXPECT_EQ(many.out,
              "Gregorian:  1 Jan 2000 Anno Domini\nUighur: 25 Biryegirminc 736 (al-Tusi)\n");
    EXPECT_EQ(run({"--to", "jd", "--format", "%J %A %d", "0"}).out, "0 Monday \n");
    // An abbreviation is the first three bytes of the name, but never part of
    // a character: the output stays UTF-8.
    struct Short {
        const char* language;
        const char* calendars;
        const char* day;
        const char* out;
    };
    for (const Short& c : {
             Short{"fr", "gregorian", "2451771", "ao|lun|ao\xC3\xBBt\n"},  // 14 August 2000
             Short{"fr", "gregorian", "2451580", "f\xC3\xA9|sam|f\xC3\xA9vrier\n"},
             Short{"he", "hebrew", "2451771", "\xD7\x90\xD7\x91|\xD7\x99|\xD7\x90\xD7\x91\n"},
         }) {
        const RunResult r = run(
            {"--language", c.language, "--calendars", c.calendars, "--format", "%b|%a|%B", c.day});
        EXPECT_EQ(r.out, c.out) << c.language << " " << c.day;
    }
}

// Statuses of dates that do not exist come from the library's checks in
// their order, however far out the year: no limit of the converter's own
// turns them all into "too late".
TEST(ConvertModesTest, FarOutDatesGetTheLibrarysStatus) {
    struct Case {
        const char* calendar;
        const char* input;
        Variant variant;
        Date date;
    };
    using C = Calendar;
    const Case cases[] = {
        {"gregorian", "31 February 30000", {C::gregorian, 1}, {31, 2, 30000}},
        {"gregorian", "29 February 30001", {C::gregorian, 1}, {29, 2, 30001}},
        {"gregorian", "1 January 30000", {C::gregorian, 1}, {1, 1, 30000}},
        {"gregorian", "31 April 99999999999", {C::gregorian, 1}, {31, 4, 1000000000}},
        {"gregorian", "31 April -99999999999", {C::gregorian, 1}, {31, 4, -1000000000}},
        {"julian", "30 February 40000 BC", {C::julian, 1}, {30, 2, -39999}},
        {"hebrew", "30 Heshvan 99999", {C::hebrew, 1}, {30, 2, 99999}},
        {"hebrew", "1 Ve-Adar 99998", {C::hebrew, 1}, {1, 7, 99998}},
        {"hebrew", "1 Tishri -5", {C::hebrew, 1}, {1, 1, -5}},
        {"coptic", "6 Nisa 50001", {C::coptic, 1}, {6, 13, 50001}},
        {"islamic", "30 Safar 90000", {C::islamic, 1}, {30, 2, 90000}},
        {"maliki", "31 Farvardin 90000", {C::maliki, 1}, {31, 1, 90000}},
        {"uighur", "30 Aram 90000", {C::uighur, 1}, {30, 1, 90000}},
    };
    for (const Case& c : cases) {
        const DayResult expected = to_day(c.variant, c.date);
        ASSERT_FALSE(expected.ok()) << c.input;
        const RunResult r = run({"--from", c.calendar, "--format", "json", c.input});
        EXPECT_EQ(r.code, 1) << c.input;
        const std::string key(status_key(expected.status));
        std::string camel;  // the status as the output words it: not_leap_year, NotLeapYear
        for (std::size_t i = 0; i < key.size(); ++i) {
            if (key[i] == '_') continue;
            camel.push_back(i == 0 || key[i - 1] == '_' ? char(key[i] - 'a' + 'A') : key[i]);
        }
        EXPECT_NE(r.out.find("\"status\": \"" + camel + "\""), std::string::npos)
            << c.input << ": " << r.out;
    }
    EXPECT_NE(run({"--from", "gregorian", "31 2 30000"}).err.find("(DayBeyondMonth)"),
              std::string::npos);
}

}  // namespace
}  // namespace vesk::convert
