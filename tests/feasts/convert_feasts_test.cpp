// vesk-convert's feasts: feast expressions and Roman dates as inputs, the
// --feasts fields of JSON and CSV, and --year-table.
#include <gtest/gtest.h>

#include <string>

#include "../tools/convert_harness.h"

namespace {

using vesk::convert::harness::csvFields;
using vesk::convert::harness::lines;
using vesk::convert::harness::run;

TEST(ConvertFeasts, ExpressionsAndRomanDatesAsInput) {
    struct Case {
        const char* from;
        const char* input;
        const char* output;  // --to julian or gregorian
    } cases[] = {
        {"julian", "Easter 1352", "8 April 1352"},
        {"julian", "the Monday after Michaelmas 1352", "1 October 1352"},
        {"julian", "a.d. III Kal. Sept. 1352", "30 August 1352"},
        {"julian", "prid. Kal. Ian. 1352", "31 December 1352"},
        {"julian", "a.d. bis VI Kal. Mart. 1352", "24 February 1352"},
        {"julian", "Id. Mart. 44 BC", "15 March 44 before Christ"},
        {"gregorian", "Sunday after Michaelmas 2024", "6 October 2024"},
        {"gregorian", "Non. Oct. 2024", "7 October 2024"},
        {"western/gb", "Easter 1752", "29 March 1752"},
        {"western/gb", "Michaelmas 1752", "29 September 1752"},
        // Ordinary dates read as before.
        {"julian", "15 March 44 BC", "15 March 44 before Christ"},
    };
    for (const Case& c : cases) {
        const std::string to = std::string(c.from) == "gregorian" ? "gregorian" : "western/gb";
        const auto r =
            run({"--from", c.from, "--to", std::string(c.from) == "julian" ? "julian" : to,
                 "--format", "%d %B %h %E", c.input});
        EXPECT_EQ(r.code, 0) << c.input << ": " << r.err;
        EXPECT_EQ(r.out.substr(0, std::string(c.output).size()), c.output)
            << c.input << ": " << r.out;
    }
    // Refusals: the bissextile day of a common year, an expression outside
    // the range, and words that name no feast.
    struct Bad {
        const char* input;
        const char* message;
    } bad[] = {{"a.d. bis VI Kal. Mart. 1351", "bissextile"},
               {"Easter 5000 BC", "before the first day"},
               {"the Monday after Nothing 1352", "input"}};
    for (const Bad& b : bad) {
        const auto r = run({"--from", "julian", b.input});
        EXPECT_EQ(r.code, 1) << b.input;
        EXPECT_NE(r.err.find(b.message), std::string::npos) << r.err;
    }
    // Other calendars do not read feasts.
    EXPECT_EQ(run({"--from", "hebrew", "Easter 1352"}).code, 1);
}

TEST(ConvertFeasts, FieldsOnlyWhenAskedFor) {
    const auto plain = run({"--from", "julian", "--format", "json", "Easter 1352"});
    EXPECT_EQ(plain.out.find("feasts"), std::string::npos);
    const auto r = run({"--from", "julian", "--format", "json", "--feasts", "julian", "--calendars",
                        "julian", "Monday after Michaelmas 1352", "x"});
    EXPECT_EQ(r.code, 1);
    const auto out = lines(r.out);
    ASSERT_EQ(out.size(), 2u);
    for (const char* field :
         {"\"feasts\": {\"reckoning\": \"julian\", \"year\": 1352, \"on\": [], \"sunday\": null",
          "\"previous\": {\"name\": \"Michaelmas (St Michael and All Angels)\"",
          "\"roman\": \"Kal. Oct.\"", "\"goldenNumber\": 4", "\"dominicalLetters\": \"AG\"",
          "\"indiction\": {\"january\": 5, \"greek\": 6, \"bede\": 6, \"roman\": 5}"})
        EXPECT_NE(out[0].find(field), std::string::npos) << field << "\n" << out[0];
    EXPECT_EQ(out[0].substr(out[0].size() - 2), "}}");
    EXPECT_EQ(out[1].find("feasts"), std::string::npos);  // a failed input keeps its fields

    const auto csv = run({"--from", "julian", "--format", "csv", "--feasts", "julian",
                          "--calendars", "julian", "Easter 1352", "x"});
    const auto rows = lines(csv.out);
    ASSERT_EQ(rows.size(), 3u);
    const auto header = csvFields(rows[0]);
    for (const auto& row : {rows[1], rows[2]})
        EXPECT_EQ(csvFields(row).size(), header.size());
    const auto easter = csvFields(rows[1]);
    EXPECT_EQ(easter[vesk::convert::harness::column(header, "feast")], "Easter Sunday");
    EXPECT_EQ(easter[vesk::convert::harness::column(header, "roman")], "a.d. VI Id. Apr.");
    EXPECT_EQ(easter[vesk::convert::harness::column(header, "golden_number")], "4");

    // --csv-column adds the same cells.
    const auto column = run(
        {"--from", "julian", "--csv-column", "1", "--calendars", "julian", "--feasts", "julian"},
        "date\nEaster 1352\n");
    const auto columnRows = lines(column.out);
    ASSERT_EQ(columnRows.size(), 2u);
    EXPECT_NE(columnRows[0].find(",feast,sunday,roman"), std::string::npos);
    EXPECT_NE(columnRows[1].find("Easter Sunday"), std::string::npos);

    // Template fields, "%{name}", beside the template's own.
    const auto filled =
        run({"--from", "julian", "--feasts", "julian", "--calendars", "julian", "--format",
             "%d %B %Y|%{feast}|%{sunday}|%{sunday-latin}|%{roman}|%{golden}|"
             "%{epact}|%{gregorian-epact}|%{solar}|%{letters}|%{concurrent}|"
             "%{indiction}|%{auc}|%{easter}|%%{feast}",
             "30 September 1352", "x"});
    EXPECT_EQ(filled.out,
              "30 September 1352||17th Sunday after Trinity|Dominica XVIII post Pentecosten|"
              "prid. Kal. Oct.|4|3|5|17|AG|7|5|2105|2214974|%{feast}\n\n");
    // An input that names a range of days has no feast fields.
    const auto range = run({"--from", "julian", "--feasts", "julian", "--format", "json", "1352"});
    EXPECT_EQ(range.out.find("feasts"), std::string::npos) << range.out;
    const auto rangeTemplate = run({"--from", "julian", "--feasts", "julian", "--calendars",
                                    "julian", "--format", "%Y|%{golden}|", "before 1352"});
    EXPECT_EQ(rangeTemplate.out.find('\xEE'), std::string::npos) << rangeTemplate.out;
    EXPECT_EQ(run({"--format", "%{golden}", "2451545"}).code, 2);  // without --feasts
    EXPECT_EQ(run({"--feasts", "julian", "--format", "%{gold}", "2451545"}).code, 2);
    EXPECT_EQ(run({"--feasts", "julian", "--format", "%{golden", "2451545"}).code, 2);
    EXPECT_EQ(run({"--feasts", "julian", "--format", "\xEE\x80\x80 %{golden}", "2451545"}).code, 2);
    EXPECT_EQ(run({"--feasts", "julian", "2451545"}).code, 2);  // the text format has no fields
    EXPECT_EQ(run({"--feasts", "hebrew", "--format", "json", "2451545"}).code, 2);
    EXPECT_EQ(run({"--feasts", "julian", "--feasts", "julian", "--format", "json"}).code, 2);
}

TEST(ConvertFeasts, YearTable) {
    const auto r = run({"--from", "western/gb", "--year-table", "1752"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(lines(r.out)[0], "Year 1752 in western/gb (Julian reckoning)");
    EXPECT_NE(r.out.find("Easter Sunday                               Sunday 29 March 1752"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Advent Sunday                               Sunday 3 December 1752"),
              std::string::npos);
    EXPECT_NE(r.out.find("  Golden number           5\n"), std::string::npos);
    const auto json = run({"--feasts", "gregorian", "--year-table", "2024", "--format", "json"});
    EXPECT_EQ(json.code, 0);
    EXPECT_NE(json.out.find("\"key\": \"easter\", \"name\": \"Easter Sunday\", \"latin\": "
                            "\"Dominica Resurrectionis (Pascha)\", \"jd\": 2460401"),
              std::string::npos)
        << json.out;
    EXPECT_EQ(run({"--year-table", "2024"}).code, 2);  // no reckoning
    EXPECT_EQ(run({"--from", "julian", "--year-table", "1352", "Easter 1352"}).code, 2);
    EXPECT_EQ(run({"--from", "julian", "--year-table", "-5000"}).code, 2);
    EXPECT_EQ(run({"--from", "julian", "--year-table", "12x"}).code, 2);
    EXPECT_EQ(run({"--from", "julian", "--year-table"}).code, 2);
}

}  // namespace
