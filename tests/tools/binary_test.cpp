// The installed shape of the converter: the built program, its streams and
// its exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "parse/calendar_words.h"
#include "vesk/vesk.h"

namespace {

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program through the shell with arguments already quoted.
Outcome runProgram(const std::string& arguments, const std::string& input = "") {
    // Tests may run in parallel processes: names of their own.
    const std::string dir = ::testing::TempDir() + "vesk_convert_" + std::to_string(getpid()) + "_";
    const std::string in = dir + "in.txt";
    const std::string out = dir + "out.txt";
    const std::string err = dir + "err.txt";
    std::ofstream(in, std::ios::binary) << input;
    const std::string command = std::string("'") + VESK_BINARY_DIR + "/vesk-convert' " + arguments +
                                " <'" + in + "' >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    Outcome o;
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.out = readFile(out);
    o.err = readFile(err);
    std::remove(in.c_str());
    std::remove(out.c_str());
    std::remove(err.c_str());
    return o;
}

// Help and version that cannot be written are a failure with a message.
TEST(ConvertBinaryTest, UnwritableHelpFails) {
    const std::string err = ::testing::TempDir() + "vesk_convert_full_" + std::to_string(getpid());
    for (const char* option : {"--help", "--version"}) {
        const std::string command = std::string("'") + VESK_BINARY_DIR + "/vesk-convert' " +
                                    option + " >/dev/full 2>'" + err + "'";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << option;
        EXPECT_EQ(readFile(err), "vesk-convert: cannot write the output: No space left on device\n")
            << option;
    }
    // A conversion too: the reason, and the failing status.
    const int status = std::system(
        (std::string("'") + VESK_BINARY_DIR + "/vesk-convert' 2451545 >/dev/full 2>'" + err + "'")
            .c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_EQ(readFile(err), "vesk-convert: cannot write the output: No space left on device\n");
    std::remove(err.c_str());
}

// A large output to a regular file is written behind the formatting: the
// same bytes as through a pipe, and a file that may grow no further (the
// signal of it ignored) ends the run with the reason, the file holding
// every byte up to its limit.
TEST(ConvertBinaryTest, LargeOutputToFile) {
    const std::string dir = ::testing::TempDir() + "vesk_convert_large_" + std::to_string(getpid());
    const std::string file = dir + ".csv", piped = dir + ".piped", err = dir + ".err";
    const std::string program = std::string("'") + VESK_BINARY_DIR + "/vesk-convert'";
    const std::string range = " --range 0 29999 --format csv";
    ASSERT_EQ(std::system((program + range + " >'" + file + "'").c_str()), 0);
    ASSERT_EQ(std::system((program + range + " | cat >'" + piped + "'").c_str()), 0);
    const std::string whole = readFile(piped);
    EXPECT_GT(whole.size(), std::size_t{8} << 20);
    EXPECT_TRUE(readFile(file) == whole);
    const std::string limited = "bash -c \"trap '' XFSZ; ulimit -f 2048; exec " + program + range +
                                "\" >'" + file + "' 2>'" + err + "'";
    const int status = std::system(limited.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_EQ(readFile(err), "vesk-convert: cannot write the output: File too large\n");
    EXPECT_TRUE(readFile(file) == whole.substr(0, 2048 * 1024));
    for (const std::string& path : {file, piped, err})
        std::remove(path.c_str());
}

TEST(ConvertBinaryTest, ExitStatusOfEachOutcome) {
    EXPECT_EQ(runProgram("2451545").code, 0);
    EXPECT_EQ(runProgram("--version").out, "vesk-convert 1.3.0\n");
    EXPECT_EQ(runProgram("--help").code, 0);
    const Outcome some = runProgram("--from julian '29 2 2001' '1 1 2001'");
    EXPECT_EQ(some.code, 1);
    EXPECT_NE(some.out.find("Sunday, Julian Day Number 2451924"), std::string::npos) << some.out;
    const Outcome usage = runProgram("--from nowhere 1");
    EXPECT_EQ(usage.code, 2);
    EXPECT_TRUE(usage.out.empty());
    EXPECT_EQ(usage.err.rfind("vesk-convert: --from: unknown calendar \"nowhere\"", 0), 0u)
        << usage.err;
}

TEST(ConvertBinaryTest, StandardInputWithLineNumbers) {
    const Outcome o = runProgram("--format csv --from gregorian",
                                 "2000-01-01\n# skip\n\n31 4 2000\n2000-13-01\n");
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.err,
              "vesk-convert: line 4 \"31 4 2000\": The month April has only 30 days. "
              "(DayBeyondMonth)\n"
              "vesk-convert: line 5 \"2000-13-01\": month \"13\" out of range (1 to 12 in the "
              "Gregorian calendar)\n");
    std::istringstream rows(o.out);
    std::string header, first, second, third, extra;
    std::getline(rows, header);
    std::getline(rows, first);
    std::getline(rows, second);
    std::getline(rows, third);
    EXPECT_FALSE(std::getline(rows, extra));
    EXPECT_EQ(first.rfind("2000-01-01,2451545,Saturday,Valid,,anno-domini,1,1,1,January,2000,2000,"
                          "0,Anno Domini,1,",
                          0),
              0u)
        << first;
    EXPECT_EQ(second.rfind("31 4 2000,,,DayBeyondMonth,The month April has only 30 days.,", 0), 0u)
        << second;
    EXPECT_EQ(third.rfind("2000-13-01,,,InvalidInput,", 0), 0u);
}

// "-" is standard input where it stands; a byte-order mark does not spoil
// the first line of a file.
TEST(ConvertBinaryTest, StandardInputByDashAndByteOrderMark) {
    EXPECT_EQ(runProgram("-V").out, "vesk-convert 1.3.0\n");
    const Outcome o = runProgram("--to jd --from gregorian 2000-01-01 - 2000-01-03",
                                 "\xEF\xBB\xBF"
                                 "2000-01-02\n");
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out, "2451545\n2451546\n2451547\n");
}

TEST(ConvertBinaryTest, ManualPageIsThere) {
    const std::string page = readFile(std::string(VESK_SOURCE_DIR) + "/doc/vesk-convert.1");
    EXPECT_EQ(page.rfind(".TH VESK-CONVERT 1", 0), 0u);
    for (const char* option :
         {"\\-\\-from", "\\-\\-variant", "\\-\\-all-variants", "\\-\\-range", "\\-\\-step",
          "\\-\\-format", "\\-\\-calendars", "\\-\\-to", "\\-\\-csv-column", "\\-\\-no-header",
          "\\-\\-style-marks", "\\-\\-year-start", "WESTERN CALENDAR", "MONTH NAMES", "ERAS",
          "EXIT STATUS"}) {
        EXPECT_NE(page.find(option), std::string::npos) << option;
    }
}

// The manual lists every spelling and era word the converter knows, as the
// tables hold them, and every region of the Western calendar as the library
// has it.
TEST(ConvertBinaryTest, ManualPageListsEverySpellingAndEraWord) {
    std::string page = readFile(std::string(VESK_SOURCE_DIR) + "/doc/vesk-convert.1");
    for (const auto& [escape, plain] : {std::pair<std::string, std::string>{"\\-", "-"},
                                        {"\\(aq", "'"},
                                        {"\\(ga", "`"},
                                        {"\\(en", "\xE2\x80\x93"}}) {
        for (std::size_t at = page.find(escape); at != std::string::npos;
             at = page.find(escape, at + plain.size()))
            page.replace(at, escape.size(), plain);
    }
    auto listed = [](std::string_view words) {
        std::string text;
        vesk::convert::forEachWord(words, [&](std::string_view w) {
            if (!text.empty()) text += ", ";
            text += w;
        });
        return text;
    };
    for (int k = 0; k < vesk::extended_calendar_count; ++k) {
        const vesk::convert::CalendarWords& w =
            vesk::convert::calendarWords(static_cast<vesk::Calendar>(k));
        for (const vesk::convert::MonthSpellings& s : w.months)
            EXPECT_NE(page.find(": " + listed(s.spellings) + "\n"), std::string::npos)
                << s.spellings;
        for (const vesk::convert::EraWords& e : w.eras)
            EXPECT_NE(page.find("): " + listed(e.words) + "\n"), std::string::npos) << e.words;
    }

    // Every region of the library with its key, name, reform and year start.
    using vesk::Calendar;
    auto text = [](vesk::Variant v, vesk::Day day) {
        const vesk::DateResult r = vesk::to_date(v, day);
        return std::to_string(r.date.day) + " " + std::string(vesk::month_name(v, r.date.month)) +
               " " + std::to_string(r.date.year);
    };
    for (int n = 1; n <= vesk::western_region_count(); ++n) {
        const vesk::WesternReform reform = vesk::western_reform(n);
        std::string year = "the year from 1 January";
        for (std::int32_t y = 2000; y >= 1000; --y) {
            if (!vesk::western_year_is_ambiguous(n, vesk::Date{1, 1, y})) continue;
            year = "the legal year from 25 March up to " + std::to_string(y) +
                   ", from 1 January from " + std::to_string(y + 1);
            break;
        }
        const std::string entry =
            "\n.B western/" + std::string(vesk::western_region_key(n)) + "\n" +
            std::string(vesk::western_region_name(n)) + ": Julian to " +
            text({Calendar::julian, 1}, reform.last_julian_day) + ", Gregorian from " +
            text({Calendar::gregorian, 1}, reform.first_gregorian_day) + "; " + year + ".\n";
        EXPECT_NE(page.find(entry), std::string::npos) << entry;
    }
    EXPECT_NE(page.find("doc/western-regions.md"), std::string::npos);
}

}  // namespace
