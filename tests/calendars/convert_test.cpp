// vesk-convert with the calendars of the library only: each writes its dates
// so that --from reads them back, reads the forms its users write, refuses
// what names no day or more than one, and its lines in every format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/convert_harness.h"
#include "vesk/vesk.h"

namespace vesk::testing {
namespace {

using convert::harness::csvFields;
using convert::harness::lines;
using convert::harness::run;

TEST(ConvertCalendars, WrittenDatesReadBackToTheirDays) {
    for (const char* key : {"french/romme", "solar-hijri/33-year", "solar-hijri/2820", "ethiopian",
                            "ethiopian/amete-alem", "armenian", "mayan", "mayan/584285",
                            "indian-national", "bahai/western", "iso-week"}) {
        const auto written = run({"--range", "0", "9999999", "--step", "997", "--to", key});
        ASSERT_EQ(written.code, 0) << key << written.err;
        const auto back = run({"--from", key, "--to", "jd", "-"}, written.out);
        ASSERT_EQ(back.code, 0) << key << back.err;
        const auto days = lines(back.out);
        ASSERT_EQ(days.size(), lines(written.out).size()) << key;
        for (std::size_t i = 0; i < days.size(); ++i)
            ASSERT_EQ(days[i], std::to_string(997 * i)) << key << " " << lines(written.out)[i];
    }
}

TEST(ConvertCalendars, TheFormsTheirUsersWrite) {
    struct Case {
        const char* from;
        const char* text;
        const char* to;
        const char* expected;  // the date there, or the start of the refusal
    };
    // The long count's days from first principles: 584283 + 144000 baktun +
    // 7200 katun + 360 tun + 20 uinal + kin.
    const Case cases[] = {
        {"french/romme", "12 Thermidor an II", "gregorian", "30 July 1794"},
        {"french/romme", "12 thermidor II", "gregorian", "30 July 1794"},
        {"french/romme", "12 Thermidor an 2", "gregorian", "30 July 1794"},
        {"french/romme", "12 THERMIDOR AN ii", "gregorian", "30 July 1794"},
        {"french/romme", "1 Vendemiaire an I", "gregorian", "22 September 1792"},
        {"french/romme", "1 Nivose an III", "gregorian", "21 December 1794"},
        {"french/romme", "6 jours complementaires an IV", "gregorian", "21 September 1796"},
        {"french/romme", "12 Thermidor an IIII", "gregorian", "malformed year"},
        {"solar-hijri/33-year", "1 Farvardin 1403 SH", "gregorian", "20 March 2024"},
        {"solar-hijri/33-year", "1 Hamal 1403 AP", "gregorian", "20 March 2024"},
        {"solar-hijri/33-year", "30 Esfand 1403 Hijri shamsi", "gregorian", "20 March 2025"},
        {"solar-hijri/33-year", "1 Ordibehesht 1403 HS", "gregorian", "20 April 2024"},
        {"ethiopian", "11 Megabit 2016 EC", "gregorian", "20 March 2024"},
        {"ethiopian", "11 Megabit 7516 Amete Alem", "gregorian", "20 March 2024"},
        {"armenian", "1 Nawasard 1", "julian", "11 July 552"},
        {"armenian", "1 Hori 2", "julian", "10 August 553"},
        {"indian-national", "1 Caitra 1946 Saka", "gregorian", "21 March 2024"},
        {"bahai/western", "1 Baha 181 BE", "gregorian", "21 March 2024"},
        {"bahai/western", "19 ʻAláʼ 180", "gregorian", "20 March 2024"},
        {"bahai/western", "5 Ayyam-i-Ha 180", "gregorian", "1 March 2024"},
        {"mayan", "13.0.0.0.0", "jd", "2456283"},
        {"mayan", "13.0.0.0.0 4 Ajaw 3 K'ank'in", "jd", "2456283"},
        {"mayan", "9.12.11.5.18 6 Etz'nab 11 Yax", "jd", "1970761"},
        {"mayan/584285", "9.12.11.5.18", "jd", "1970763"},
        {"mayan", "9.12.11.5.18 7 Etz'nab 11 Yax", "jd", "the calendar round of 9.12.11.5.18 is"},
        {"mayan", "4 Ajaw 3 K'ank'in", "jd", "a calendar round names a day every 52 years"},
        {"mayan", "9.12.11.5.20", "jd", "a long count's katun"},
        {"mayan", "9.12.11.5", "jd", "a long count is written"},
        {"mayan", "999999999.0.0.0.0", "jd", "the long count's baktun lies far outside"},
        {"mayan", "-4.0.0.0.0", "jd", "8283"},
        {"iso-week", "2026-W53-4", "gregorian", "31 December 2026"},
        {"iso-week", "2026W534", "gregorian", "31 December 2026"},
        {"iso-week", "2025-W53-1", "gregorian", "Week 53 does not occur in 2025"},
        {"iso-week", "2026-W01-8", "gregorian", "an ISO week has days"},
        {"persian", "1 Esfand 1402", "gregorian",
         "the year 1402 with the month written as the Solar Hijri"},
        {"persian", "1 Esfand 1402 AY", "gregorian", "9 June 2033"},
    };
    for (const Case& c : cases) {
        const auto r = run({"--from", c.from, "--to", c.to, c.text});
        const std::string got = r.code == 0 ? lines(r.out).at(0) : r.err;
        EXPECT_NE(got.find(c.expected), std::string::npos)
            << c.from << " " << c.text << ": " << got;
    }
}

TEST(ConvertCalendars, EveryFormat) {
    const auto text = run({"--calendars", "french/romme,mayan,iso-week,bahai/western", "2376516"});
    ASSERT_EQ(text.code, 0) << text.err;
    const auto l = lines(text.out);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[1], "  French Republican  12 Thermidor an II  Duodi");
    EXPECT_EQ(l[2].substr(0, 21), "  Mayan              ");
    EXPECT_EQ(l[3], "  ISO week           1794-W31-3");
    const auto json = run({"--calendars", "french/romme,mayan", "--format", "json", "2456283"});
    EXPECT_NE(
        json.out.find("\"dateText\": \"13.0.0.0.0\", \"calendarRound\": \"4 Ajaw 3 Kʼankʼin\""),
        std::string::npos)
        << json.out;
    const auto csv = run({"--calendars", "mayan,iso-week,bahai", "--format", "csv", "2456283"});
    const auto rows = lines(csv.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(csvFields(rows[0]).size(), csvFields(rows[1]).size());
    const auto tpl = run({"--to", "mayan/584285", "--format", "%T %K", "2456285"});
    EXPECT_EQ(tpl.out, "13.0.0.0.0 mayan/584285\n");
    // The default lists are the program's calendars: the new ones only
    // where they are named.
    EXPECT_EQ(run({"2456283"}).out.find("Mayan"), std::string::npos);
}

}  // namespace
}  // namespace vesk::testing
