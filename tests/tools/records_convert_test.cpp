// vesk-convert on dates as records give them: ranges in every format,
// --from gedcom, --gedcom output, the CSV column mode on a GEDCOM column, and
// a GEDCOM file written back byte for byte but for its dates.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/tools/convert_harness.h"
#include "vesk/records.h"
#include "vesk/vesk.h"

namespace vesk::convert {
namespace {

using namespace harness;

std::string fixture(const char* name) {
    std::ifstream in(std::string(VESK_SOURCE_DIR) + "/tests/tools/fixtures/" + name,
                     std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(RecordsConvert, RangesInEveryFormat) {
    // The --to line: first and last day; an open side is an ellipsis.
    const RunResult to = run({"--from", "gregorian", "--to", "julian", "1750", "c. 1200",
                              "before 12 March 1750", "after 1750", "15 March 1750"});
    EXPECT_EQ(to.code, 0) << to.err;
    EXPECT_EQ(
        lines(to.out),
        (std::vector<std::string>{
            "21 December 1749 \u2013 20 December 1750", "25 December 1199 \u2013 24 December 1200",
            "\u2026 \u2013 28 February 1750", "21 December 1750 \u2013 \u2026", "4 March 1750"}));

    // Text: the range, then the blocks of its first and last day.
    const RunResult text = run({"--from", "western/gb", "--calendars", "julian", "1750"});
    EXPECT_EQ(text.code, 0) << text.err;
    const std::vector<std::string> t = lines(text.out);
    ASSERT_GE(t.size(), 5u);
    EXPECT_EQ(t[0],
              "1750: the whole of it, Julian Day Numbers " +
                  std::to_string(to_day(Variant{Calendar::julian, 1}, Date{25, 3, 1750}).day) +
                  " to " +
                  std::to_string(to_day(Variant{Calendar::julian, 1}, Date{24, 3, 1751}).day));
    EXPECT_EQ(t[1].rfind("first day: ", 0), 0u);
    EXPECT_NE(t[2].find("25 March [3] 1750"), std::string::npos);
    EXPECT_EQ(t[3].rfind("last day: ", 0), 0u);
    EXPECT_NE(t[4].find("24 March [3] 1751"), std::string::npos);

    // JSON: first and last as day records, null for an open side.
    const RunResult json = run({"--from", "gregorian", "--format", "json", "--calendars", "julian",
                                "between 1750 and 1752", "before 1750", "2000-01-01"});
    EXPECT_EQ(json.code, 0) << json.err;
    const std::vector<std::string> j = lines(json.out);
    ASSERT_EQ(j.size(), 3u);
    EXPECT_NE(j[0].find("\"kind\": \"between\", \"first\": {\"jd\": 2360235,"), std::string::npos)
        << j[0];
    EXPECT_NE(j[0].find("\"last\": {\"jd\": 2361330,"), std::string::npos) << j[0];
    EXPECT_NE(j[1].find("\"first\": null"), std::string::npos) << j[1];
    EXPECT_NE(j[1].find("\"openStart\": true"), std::string::npos);
    EXPECT_EQ(j[2].find("\"kind\""), std::string::npos) << "a day stays as it was";

    // CSV: one day a row unless --ranges asks for the first and last columns.
    const RunResult single = run({"--from", "gregorian", "--format", "csv", "1750", "2000-01-01"});
    EXPECT_EQ(single.code, 1);
    EXPECT_NE(single.err.find("--ranges"), std::string::npos);
    EXPECT_NE(lines(single.out)[1].find(",Range,"), std::string::npos);
    const RunResult ranges = run({"--from", "gregorian", "--format", "csv", "--ranges",
                                  "--calendars", "julian", "1750", "2000-01-01"});
    EXPECT_EQ(ranges.code, 0) << ranges.err;
    const std::vector<std::string> c = lines(ranges.out);
    ASSERT_EQ(c.size(), 3u);
    const std::vector<std::string> head = csvFields(c[0]);
    const std::vector<std::string> row = csvFields(c[1]);
    ASSERT_EQ(head.size(), row.size());
    auto cell = [&](const std::vector<std::string>& r, const std::string& name) {
        for (std::size_t i = 0; i < head.size(); ++i)
            if (head[i] == name) return r[i];
        ADD_FAILURE() << "no column " << name;
        return std::string();
    };
    EXPECT_EQ(cell(row, "kind"), "partial");
    EXPECT_EQ(cell(row, "first_jd"), "2360235");
    EXPECT_EQ(cell(row, "last_jd"), "2360599");
    EXPECT_EQ(cell(row, "last_julian_day"), "20");
    const std::vector<std::string> day = csvFields(c[2]);
    EXPECT_EQ(cell(day, "kind"), "exact");
    EXPECT_EQ(cell(day, "first_jd"), cell(day, "last_jd"));
}

TEST(RecordsConvert, GedcomLinesInAndOut) {
    const RunResult in =
        run({"--from", "gedcom", "--to", "gregorian"},
            "@#DJULIAN@ 15 MAR 44 B.C.\nABT 1750\n(a phrase)\n@#DROMAN@ 1 JAN 7\n");
    EXPECT_EQ(in.code, 1);
    const std::vector<std::string> out = lines(in.out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], "13 March -43");
    EXPECT_EQ(out[1], "1 January 1750 \u2013 31 December 1750");
    EXPECT_EQ(out[2], "");
    EXPECT_NE(in.err.find("line 4"), std::string::npos);
    EXPECT_NE(in.err.find("@#DJULIAN@"), std::string::npos) << in.err;

    const RunResult g = run({"--from", "western/gb", "--gedcom", "western/gb",
                             "10 February 1750/51", "1750", "14 September 1752"});
    EXPECT_EQ(g.code, 0) << g.err;
    EXPECT_EQ(lines(g.out),
              (std::vector<std::string>{"@#DJULIAN@ 10 FEB 1750/51",
                                        "BET @#DJULIAN@ 25 MAR 1750 AND @#DJULIAN@ 24 MAR 1750/51",
                                        "14 SEP 1752"}));
    const RunResult seven = run({"--from", "gedcom", "--gedcom", "julian", "--gedcom-version",
                                 "7.0", "BEF 12 MAR 1750", "15 MAR 44 B.C."});
    EXPECT_EQ(lines(seven.out),
              (std::vector<std::string>{"BEF JULIAN 1 MAR 1750", "JULIAN 17 MAR 44 BCE"}));

    struct Bad {
        std::vector<std::string_view> args;
        const char* says;
    };
    const Bad bad[] = {
        {{"--gedcom", "islamic", "1"}, "GEDCOM has no calendar"},
        {{"--gedcom-version", "7.0", "1"}, "needs --gedcom"},
        {{"--gedcom", "julian", "--gedcom-version", "6", "1"}, "neither 5.5.1 nor 7.0"},
        {{"--gedcom", "julian", "--format", "json", "1"}, "leave out --format"},
        {{"--from", "gedcom-file", "x"}, "give no INPUT"},
        {{"--from", "gedcom", "--range", "1", "2"}, "--range needs a calendar"},
    };
    for (const Bad& b : bad) {
        const RunResult r = run(b.args);
        EXPECT_EQ(r.code, 2) << b.says;
        EXPECT_NE(r.err.find(b.says), std::string::npos) << r.err;
    }
}

TEST(RecordsConvert, AGedcomColumnOfACsvFile) {
    const RunResult r = run({"--from", "gedcom", "--csv-column", "date", "--calendars", "julian"},
                            "name,date\nAnne,ABT 1750\nJacob,@#DHEBREW@ 1 TSH 5560\nnone,\n");
    EXPECT_EQ(r.code, 0) << r.err;
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 4u);
    const std::vector<std::string> head = csvFields(out[0]);
    EXPECT_EQ(head[0], "name");
    EXPECT_EQ(head[2], "kind");
    const std::vector<std::string> anne = csvFields(out[1]);
    ASSERT_EQ(anne.size(), head.size());
    EXPECT_EQ(anne[2], "approximate");
    const std::vector<std::string> jacob = csvFields(out[2]);
    EXPECT_EQ(jacob[2], "exact");
    EXPECT_EQ(csvFields(out[3]).size(), head.size());
}

TEST(RecordsConvert, AGedcomFileIsWrittenBackButForItsDates) {
    const std::string file = fixture("family.ged");
    ASSERT_FALSE(file.empty());
    // Every line of the file, with CRLF ends and a byte-order mark too.
    for (const bool crlf : {false, true}) {
        std::string input = file;
        if (crlf) {
            input.clear();
            input = "\xEF\xBB\xBF";
            for (const std::string& l : lines(file))
                input += l + "\r\n";
        }
        const std::string end = crlf ? "\r\n" : "\n";
        const RunResult r = run({"--from", "gedcom-file", "--gedcom", "julian"}, input);
        EXPECT_EQ(r.code, 1) << "the 30 February is refused";
        EXPECT_NE(r.err.find("30 FEB 1800"), std::string::npos) << r.err;
        std::vector<std::string> a = lines(input), b = lines(r.out);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i].find(" DATE ") == std::string::npos) {
                EXPECT_EQ(a[i], b[i]) << "line " << i + 1;
            }
        }
        EXPECT_EQ(r.out.substr(0, crlf ? 3 : 0), crlf ? "\xEF\xBB\xBF" : "");
        EXPECT_EQ(r.out.substr(r.out.size() - end.size()), end);
        EXPECT_NE(r.out.find("2 DATE @#DJULIAN@ 11 FEB 1732" + end), std::string::npos);
        EXPECT_NE(r.out.find("2 DATE (in the year of the great flood)" + end), std::string::npos);
        EXPECT_NE(r.out.find("2 DATE BET @#DJULIAN@ 21 DEC 1731 AND @#DJULIAN@ 20 DEC 1732" + end),
                  std::string::npos)
            << r.out;
        EXPECT_NE(r.out.find("2 DATE 30 FEB 1800" + end), std::string::npos) << "kept as it was";
    }

    // Without --gedcom: a NOTE with the Gregorian day beside each date of
    // another calendar, and nothing else changed.
    const RunResult notes = run({"--from", "gedcom-file"}, file);
    const std::vector<std::string> out = lines(notes.out);
    std::size_t added = 0;
    for (std::size_t i = 0, k = 0; i < out.size(); ++i) {
        if (out[i].find(" NOTE Gregorian: ") != std::string::npos) {
            ++added;
            continue;
        }
        EXPECT_EQ(out[i], lines(file)[k++]);
    }
    EXPECT_EQ(added, 4u);
    EXPECT_NE(notes.out.find("2 DATE @#DHEBREW@ 1 TSH 5560\n2 NOTE Gregorian: 30 SEP 1799\n"),
              std::string::npos)
        << notes.out;
}

}  // namespace
}  // namespace vesk::convert
