// The Gregorian calendar in ISO 8601's expanded form and as Wikidata
// timestamps, written and read back.
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/convert_harness.h"

namespace vesk::convert {
namespace {

using harness::lines;
using harness::run;

TEST(IsoFormsTest, WrittenWithASignAndFourDigits) {
    // Year 0 is 1 BC; 44 BC is -0043; past 9999 the year grows (the last day
    // as GNU date gives it: +22666-12-19).
    const harness::RunResult r = run({"--to", "gregorian", "--format", "%EF %EW", "2451545",
                                      "1705426", "1721060", "5373484", "2299161", "9999999"});
    EXPECT_EQ(r.out,
              "+2000-01-01 +2000-01-01T00:00:00Z\n-0043-03-13 -0043-03-13T00:00:00Z\n"
              "+0000-01-01 +0000-01-01T00:00:00Z\n+9999-12-31 +9999-12-31T00:00:00Z\n"
              "+1582-10-15 +1582-10-15T00:00:00Z\n+22666-12-19 +22666-12-19T00:00:00Z\n");
    EXPECT_EQ(run({"--from", "gregorian", "--to", "jd", "+0000-01-01", "1 January 1 BC"}).out,
              "1721060\n1721060\n");
}

TEST(IsoFormsTest, EveryDayReadsBack) {
    std::string days;
    for (Day d = 0; d <= 9999999; d += 7919)
        days += std::to_string(d) + "\n";
    for (const char* field : {"%EF", "%EW"}) {
        const harness::RunResult out = run({"--to", "gregorian", "--format", field}, days);
        std::string wikidata;  // the form with its precision, as QuickStatements writes it
        for (const std::string& line : lines(out.out))
            wikidata += line + (std::string_view(field) == "%EW" ? "/11\n" : "\n");
        for (const std::string& input : {out.out, wikidata}) {
            const harness::RunResult back = run({"--from", "gregorian", "--to", "jd"}, input);
            EXPECT_EQ(back.code, 0) << field << back.err;
            EXPECT_EQ(back.out, days) << field;
        }
    }
}

TEST(IsoFormsTest, WikidataTimestampsOfOtherPrecisionsAreRefused) {
    const struct {
        const char* input;
        const char* message;
    } cases[] = {
        {"+1582-00-00T00:00:00Z/9", "has the precision 9, a year, not a day (11)"},
        {"+1582-10-00T00:00:00Z/10", "has the precision 10, a month, not a day (11)"},
        {"+1500-00-00T00:00:00Z/7", "has the precision 7, a decade or more"},
        {"+1582-10-00T00:00:00Z", "has no day (00)"},
        {"+1582-10-15T12:00:00Z", "has the time 00:00:00Z, not \"12:00:00Z\""},
        {"+1582-10-15T00:00:00Z/15", "is none of 0 to 14"},
    };
    for (const auto& c : cases) {
        const harness::RunResult r = run({"--from", "gregorian", "--to", "jd", c.input});
        EXPECT_EQ(r.code, 1) << c.input;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.input << ": " << r.err;
    }
}

}  // namespace
}  // namespace vesk::convert
