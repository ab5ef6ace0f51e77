// --csv-column: a column of a spreadsheet converted, every other byte of the
// file kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/tools/convert_harness.h"
#include "tools/vesk_convert/program.h"

namespace vesk::convert {
namespace {

using namespace harness;

// A record of a CSV file: its fields unquoted, and the bytes of its first
// `keep` fields exactly as they stand.
struct Row {
    std::vector<std::string> fields;
    std::string prefix;  // the raw bytes of the first `keep` fields, with their commas
    std::string end;     // the line end
};

// An independent reader of RFC 4180 files, quotes spanning lines.
std::vector<Row> readCsv(const std::string& text, std::size_t keep) {
    std::vector<Row> rows;
    std::size_t i = 0;
    while (i < text.size()) {
        Row row;
        row.fields.emplace_back();
        bool quoted = false;
        std::size_t start = i;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (quoted) {
                if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                    row.fields.back().push_back('"');
                    ++i;
                } else if (c == '"') {
                    quoted = false;
                } else {
                    row.fields.back().push_back(c);
                }
                continue;
            }
            if (c == '"') {
                quoted = true;
            } else if (c == ',') {
                if (row.fields.size() == keep) row.prefix = text.substr(start, i - start);
                row.fields.emplace_back();
            } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
                break;
            } else {
                row.fields.back().push_back(c);
            }
        }
        if (row.fields.size() == keep) row.prefix = text.substr(start, i - start);
        if (i < text.size()) {
            row.end = text[i] == '\r' ? "\r\n" : "\n";
            i += row.end.size();
        }
        rows.push_back(row);
    }
    return rows;
}

// A file as spreadsheets write them: a byte-order mark, quotes, a cell
// holding commas, quotes and a line end, CR LF, a blank line, bytes that
// are not UTF-8 and a control character in columns passed through.
const std::string File =
    "\xEF\xBB\xBF"
    "name,\"born, Julian\",place\r\n"
    "Caesar,15 March 44 BC,\"Rome, \"\"the\"\" city\"\r\n"
    "\"Two\nlines\",1 Ianuarius 1 AD,x\x1b]0;t\x07y\r\n"
    "\r\n"
    "Nobody,,\xFF\xFE\r\n"
    "Bad,3/4/1582,z\r\n"
    "Short\r\n"
    "Last,2 2 2000,end";

// The records of a file, each without its line end, and the line ends: a
// quote toggles, so that a line end inside quotes does not end a record.
void splitRecords(const std::string& text, std::vector<std::string>& raws,
                  std::vector<std::string>& ends) {
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] == '"') quoted = !quoted;
        if (i == text.size() || (!quoted && text[i] == '\n')) {
            std::string raw = text.substr(start, i - start);
            std::string end = i < text.size() ? "\n" : "";
            if (!raw.empty() && raw.back() == '\r') {
                raw.pop_back();
                end = "\r" + end;
            }
            raws.push_back(raw);
            ends.push_back(end);
            start = i + 1;
        }
    }
}

// The lines of a text without their line ends.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
        at = end + 1;
    }
    return out;
}

TEST(CsvColumnTest, EveryOtherByteIsKept) {
    for (const char* which : {"2", "born, Julian", "BORN, JULIAN"}) {
        const RunResult r = run(
            {"--from", "julian", "--csv-column", which, "--prefix", "", "--calendars", "gregorian"},
            File);
        EXPECT_EQ(r.code, 1) << r.err;
        // Each row is the file's row, a comma and the added cells, then the
        // row's own line end.
        ASSERT_EQ(r.out.rfind("\xEF\xBB\xBF", 0), 0u);
        std::vector<std::string> raws, ends;
        splitRecords(File.substr(3), raws, ends);
        ASSERT_EQ(raws.size(), 8u);
        std::size_t at = 3;
        for (std::size_t k = 0; k < raws.size(); ++k) {
            ASSERT_EQ(r.out.compare(at, raws[k].size(), raws[k]), 0) << "row " << k + 1;
            at += raws[k].size();
            if (raws[k].empty()) {  // a blank line stays blank
                EXPECT_EQ(r.out.compare(at, ends[k].size(), ends[k]), 0);
                at += ends[k].size();
                continue;
            }
            ASSERT_EQ(r.out[at], ',') << "row " << k + 1;
            const std::size_t end = ends[k].empty() ? r.out.size() : r.out.find(ends[k], at);
            ASSERT_NE(end, std::string::npos);
            for (char c : r.out.substr(at, end - at))
                EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                    << "row " << k + 1 << ": a control byte in the added cells";
            at = end + ends[k].size();
        }
        EXPECT_EQ(at, r.out.size());

        const std::vector<Row> out = readCsv(r.out.substr(3), 3);
        ASSERT_EQ(out.size(), 8u);
        const std::vector<std::string>& header = out[0].fields;
        EXPECT_EQ(header[3], "jd");
        const std::size_t jd = column(header, "jd");
        const std::size_t year = column(header, "gregorian_year");
        const std::size_t status = column(header, "status");
        EXPECT_EQ(out[1].fields[jd], "1705426");
        EXPECT_EQ(out[1].fields[year], "-43");
        EXPECT_EQ(out[2].fields[jd], "1721424");
        EXPECT_EQ(out[3].fields.size(), 1u);  // the blank line
        EXPECT_EQ(out[4].fields[jd], "");     // an empty cell: nothing to convert
        EXPECT_EQ(out[4].fields[status], "");
        EXPECT_EQ(out[5].fields[status], "InvalidInput");
        EXPECT_EQ(out[6].fields[status], "InvalidInput");
        EXPECT_EQ(out[7].fields[jd], "2451590");
        EXPECT_EQ(out[7].end, "");  // no line end where the file had none
        for (std::size_t k = 1; k < out.size(); ++k) {
            if (k == 3) continue;
            EXPECT_EQ(out[k].fields.size(), header.size()) << "row " << k + 1;
        }
        // The refused rows are named by their number.
        EXPECT_NE(r.err.find("vesk-convert: row 6 \"3/4/1582\": the order of day and month is "
                             "unclear"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("vesk-convert: row 7: no column 2 (the row has 1)"), std::string::npos)
            << r.err;
    }
}

// Convert a column, then convert the added jd column of the result back:
// the dates come back, and the bytes of the first pass stay as they were.
TEST(CsvColumnTest, RoundTrip) {
    const std::string file =
        "who,date\n"
        "a,15 March 44 BC\n"
        "b,\"1 Tishri 5784 AM\"\n"
        "c,29 February 1900\n";
    const RunResult julian =
        run({"--from", "julian", "--csv-column", "date", "--prefix", "", "--calendars", "hebrew"},
            file);
    ASSERT_EQ(julian.code, 1) << julian.err;  // 1 Tishri is not a Julian month
    const std::vector<Row> first = readCsv(julian.out, 2);
    const std::size_t jd = column(first[0].fields, "jd");
    EXPECT_EQ(first[1].fields[jd], "1705426");

    const RunResult back =
        run({"--csv-column", "jd", "--prefix", "back", "--calendars", "julian"}, julian.out);
    ASSERT_EQ(back.code, 0) << back.err;  // the refused row's jd cell is empty
    const std::vector<Row> second = readCsv(back.out, first[0].fields.size());
    ASSERT_EQ(second.size(), first.size());
    const std::vector<std::string>& header = second[0].fields;
    for (std::size_t k = 0; k < first.size(); ++k) {
        EXPECT_EQ(back.out.compare(0, 0, ""), 0);
        EXPECT_EQ(second[k].prefix + "", second[k].prefix);
    }
    // Every byte of the first pass is the start of the second's rows.
    std::size_t at = 0;
    for (std::size_t k = 0; k < first.size(); ++k) {
        const std::size_t end = julian.out.find('\n', at);
        const std::string line = julian.out.substr(at, end - at);
        EXPECT_NE(back.out.find(line + ","), std::string::npos) << line;
        at = end + 1;
    }
    EXPECT_EQ(second[1].fields[column(header, "back_julian_day")], "15");
    EXPECT_EQ(second[1].fields[column(header, "back_julian_month_name")], "March");
    EXPECT_EQ(second[1].fields[column(header, "back_julian_era_year")], "44");
    EXPECT_EQ(second[1].fields[column(header, "back_julian_era")], "before Christ");
    EXPECT_EQ(second[3].fields[column(header, "back_julian_day")], "29");
}

// The bytes may come in any pieces, and a row longer than a line may be is
// passed through whole without being held, the rows after it converted.
TEST(CsvColumnTest, PiecesAndLongRows) {
    const std::string longCell(200000, 'x');
    const std::string file = "a,b\n1,2451545\n\"" + longCell + "\",2451546\n3,2451547\n";
    const RunResult whole = run({"--csv-column", "2", "--calendars", "jd"}, file);
    EXPECT_EQ(whole.code, 1);
    EXPECT_EQ(whole.err, "vesk-convert: row 3: longer than 65536 bytes, not converted\n");
    EXPECT_NE(
        whole.out.find("\"" + longCell +
                       "\",2451546,,,InvalidInput,\"longer than 65536 bytes, not converted\"\n"),
        std::string::npos);
    EXPECT_NE(whole.out.find("\n3,2451547,2451547,Monday,Valid,\n"), std::string::npos);
    for (std::size_t chunk : {1u, 2u, 7u, 4096u}) {
        const RunResult r = run({"--csv-column", "2", "--calendars", "jd"}, file, chunk);
        EXPECT_EQ(r.out, whole.out) << chunk;
    }
}

TEST(CsvColumnTest, HeaderProblemsAreUsageErrors) {
    const RunResult missing = run({"--csv-column", "date"}, "a,b\n1,2\n");
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "vesk-convert: --csv-column: no column \"date\" in the header row\n");
    const RunResult twice = run({"--csv-column", "d"}, "d,D\n1,2\n");
    EXPECT_EQ(twice.code, 2);
    EXPECT_NE(twice.err.find("2 columns are named \"d\": give the column's number"),
              std::string::npos);
    // Without a header row every row is converted.
    const RunResult plain =
        run({"--csv-column", "1", "--no-header", "--calendars", "jd"}, "2451545\n2451546\n");
    EXPECT_EQ(plain.out, "2451545,2451545,Saturday,Valid,\n2451546,2451546,Sunday,Valid,\n");
    EXPECT_EQ(run({"--csv-column", "1"}, "").out, "");
}

// A quote that nothing closes swallows the rest of the file into one field:
// that row is refused with the line of the quote, every line of the input
// is written back in it, the quote is closed so that the output stays a
// file of whole records, and the status says that a row failed.
TEST(CsvColumnTest, UnclosedQuoteAtTheEndIsARefusedRow) {
    std::string many = "name,date\nAda,2000-01-01\nBob,\"2000-01-02\n";
    for (int k = 0; k < 20000; ++k)
        many += "R" + std::to_string(k) + ",2000-01-03\n";
    struct Case {
        std::string file;
        // The refused row's first line, its open quote's, and the file's last.
        int firstLine, quoteLine, lastLine;
    };
    const Case cases[] = {
        {"name,date\nAda,2000-01-01\nBob,\"2000-01-02\nCid,2000-01-03\nDan,2000-01-04\n", 3, 3, 5},
        {"name,date\nAda,2000-01-01\nBob,\"2000-01-02\nCid,2000-01-03\nDan,2000-01-04", 3, 3, 5},
        {"name,date\r\nAda,2000-01-01\r\nBob,\"2000-01-02\r\nCid,2000-01-03\r", 3, 3, 4},
        // The record's first field spans two lines; the open quote is on the second.
        {"name,date,x\n\"a\nb\",2000-01-01,\"y\nz\n1,2000-01-02,3\n", 2, 3, 5},
        {"name,date\nAda,\"", 2, 2, 2},
        {many, 3, 3, 20003},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.substr(0, 60));
        const RunResult r = run({"--from", "gregorian", "--csv-column", "date", "--prefix", "",
                                 "--calendars", "julian"},
                                c.file, 4093);
        EXPECT_EQ(r.code, 1);
        const std::string lines =
            c.firstLine == c.lastLine
                ? "line " + std::to_string(c.lastLine)
                : "lines " + std::to_string(c.firstLine) + " to " + std::to_string(c.lastLine);
        EXPECT_NE(r.err.find("the quote opened on line " + std::to_string(c.quoteLine) +
                             " is not closed by the end of the input: " + lines +
                             " are passed through as this row, not converted"),
                  std::string::npos)
            << r.err;
        // Rows in and out: the header, Ada (or the two-line record) and the
        // refused row, each with the header's fields and the added cells.
        std::vector<std::string> raws, ends;
        splitRecords(c.file + "\"", raws, ends);
        const std::vector<Row> out = readCsv(r.out, 0);
        ASSERT_EQ(out.size(), raws.size());
        for (std::size_t k = 1; k < out.size(); ++k)
            EXPECT_EQ(out[k].fields.size(), out[0].fields.size()) << "row " << k + 1;
        EXPECT_EQ(out.back().fields[column(out[0].fields, "status")], "InvalidInput");
        // Every line of the input is there, in order, and no more lines.
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'),
                  std::count(c.file.begin(), c.file.end(), '\n'));
        std::size_t at = 0;
        for (const std::string& line : lines_of(c.file)) {
            at = r.out.find(line, at);
            ASSERT_NE(at, std::string::npos) << line;
            at += line.size();
        }
    }
    // A header row that never ends names no column.
    const RunResult header = run({"--csv-column", "1"}, "\"a,b\n1,2\n");
    EXPECT_EQ(header.code, 2);
    EXPECT_EQ(header.out, "");
    EXPECT_EQ(header.err,
              "vesk-convert: --csv-column: the quote opened on line 1 of the header row is not "
              "closed by the end of the input\n");
}

}  // namespace
}  // namespace vesk::convert

namespace vesk::convert {
namespace {

// The added columns carry the source column's name, or --prefix; a name the
// file has, or that two columns add, is refused; a region of --from is
// among the calendars.
TEST(CsvColumnTest, SeveralColumnsTheirPrefixesAndClashes) {
    const std::string file = "name,born,died\nA,1 January 1700,2 January 1700\n";
    const RunResult two = run({"--from", "julian", "--csv-column", "born", "--from", "gregorian",
                               "--csv-column", "3", "--prefix", "d", "--calendars", "jd"},
                              file);
    ASSERT_EQ(two.code, 0) << two.err;
    EXPECT_EQ(two.out,
              "name,born,died,born_jd,born_weekday,born_status,born_error,d_jd,"
              "d_weekday,d_status,d_error\nA,1 January 1700,2 January 1700,2341983,"
              "Monday,Valid,,2341974,Saturday,Valid,\n");
    for (const std::vector<std::string_view>& args :
         {std::vector<std::string_view>{"--csv-column", "born", "--csv-column", "born"},
          {"--csv-column", "born", "--prefix", "name", "--csv-column", "died", "--prefix", "name"},
          {"--csv-column", "born", "--prefix", ""}}) {
        std::vector<std::string_view> all = {"--from", "julian", "--calendars", "jd"};
        all.insert(all.end(), args.begin(), args.end());
        const RunResult r = run(all, "name,born,died,jd\nA,1 January 1700,,\n");
        EXPECT_EQ(r.code, 2) << r.out;
        EXPECT_NE(r.err.find("has the name of a column already there"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    const RunResult western =
        run({"--from", "western/gb", "--csv-column", "date"}, "date\n1 June 1700\n");
    EXPECT_NE(western.out.find(",date_western_gb_historical_year,"), std::string::npos)
        << western.out;
    EXPECT_EQ(run({"--prefix", "x", "1"}).code, 2);
    EXPECT_EQ(run({"--csv-column", "1", "--prefix", "a", "--prefix", "b"}, "").code, 2);
}

}  // namespace
}  // namespace vesk::convert
