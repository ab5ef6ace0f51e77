// A range is converted a block of days at a time through the batch calls;
// the same days given one by one as inputs go through the single calls.
// Both must write the same bytes, in every format, across block edges, with
// steps, and where a calendar begins (Hebrew at day 347998).
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "tests/tools/convert_harness.h"

namespace vesk::convert {
namespace {

std::string daysAsLines(long long first, long long last, long long step) {
    std::string text;
    for (long long d = first; d <= last; d += step)
        text += std::to_string(d) + "\n";
    return text;
}

TEST(RangeBlocks, RangeWritesWhatTheSameDaysOneByOneWrite) {
    struct Case {
        long long first, last, step;
    };
    const Case cases[] = {
        {0, 2100, 1},           // two block edges from the first day
        {346900, 349100, 1},    // the Hebrew calendar begins
        {2299000, 2303000, 3},  // a step; the Gregorian reform
        {1000000, 1000000, 1},  // one day
        {999990, 1000010, 1},   // a digit more in the day's number
        {5000000, 5000000 + 7 * 1025, 7},
        {2451545, 2451545 + 63, 1},    // the days of a range are written 64 at a time
        {2451545, 2451545 + 64, 1},    // a day past them
        {2451545, 2451545 + 1023, 1},  // a block exactly
        {2451545, 2451545 + 1024, 1},
    };
    const std::vector<std::vector<std::string>> formats = {
        {"--format", "csv", "--all-variants"},
        {"--format", "json", "--all-variants"},
        {"--all-variants"},
        {"--to", "gregorian", "--format", "%Y-%m-%d %A %EC"},
        {"--to", "hebrew", "--format", "%d %B %Y %Ey %EC"},
        {"--format", "csv", "--calendars", "gregorian,hebrew,western/gb,islamic,maliki"},
        {"--feasts", "gregorian", "--format", "json"},
        {"--language", "de", "--format", "csv"},
        {"--language", "fr", "--format", "json"},
        {"--language", "la"},
        {"--calendars", "gregorian,hebrew,uighur,western/gb,western/se,french", "--format",
         "%d|%e|%-m|%_m|%0e|%b|%h|%^B|%^a|%y|%_y|%F|%j|%-j|%u|%w|%J|%K|%Q|%L|%EL|%i|%EY|%EF|%EW|%T|"
         "%%"},
    };
    for (const Case& c : cases) {
        for (const auto& format : formats) {
            const std::string first = std::to_string(c.first), last = std::to_string(c.last),
                              step = std::to_string(c.step);
            std::vector<std::string_view> ranged = {"--range", first, last, "--step", step};
            std::vector<std::string_view> single = {"-"};
            for (const std::string& a : format) {
                ranged.push_back(a);
                single.push_back(a);
            }
            const harness::RunResult a = harness::run(ranged);
            const harness::RunResult b = harness::run(single, daysAsLines(c.first, c.last, c.step));
            SCOPED_TRACE(first + ".." + last + " step " + step + " " + format.back());
            EXPECT_EQ(a.code, b.code);
            EXPECT_FALSE(a.out.empty());
            EXPECT_EQ(a.out, b.out);
            EXPECT_EQ(a.err, b.err);
        }
    }
}

// A stop that comes after so many questions.
struct StopAfter : StopRequest {
    explicit StopAfter(long n) : questions(n) {}
    mutable long questions;
    int signal() const override { return questions-- > 0 ? 0 : SIGINT; }
};

// The run asks before each day: a stop after n questions, wherever it falls
// in a block, writes the first n days of the range and nothing of the next.
TEST(RangeBlocks, StopWritesTheDaysBeforeIt) {
    const std::vector<std::vector<std::string_view>> runs = {
        {"--range", "2451545", "2461545", "--format", "csv", "--calendars",
         "gregorian,hebrew,uighur,western/gb"},
        {"--range", "0", "99999", "--step", "3", "--to", "hebrew", "--format", "%d %B %Y"},
        {"--range", "2451545", "2461545", "--format", "json"},
    };
    for (const auto& args : runs) {
        const harness::RunResult all = harness::run(args);
        ASSERT_EQ(all.code, 0);
        const std::vector<std::string> lines = harness::lines(all.out);
        const std::size_t header = args[4] == "csv" ? 1 : 0;
        for (long n : {0L, 1L, 63L, 64L, 65L, 1023L, 1024L, 1025L, 2100L}) {
            StopAfter stop(n);
            StringLineSource in("");
            StringSink out, err;
            EXPECT_EQ(runMain(args, in, out, err, &stop), ExitSomeFailed);
            std::string expected;
            for (std::size_t i = 0; i < header + static_cast<std::size_t>(n); ++i)
                expected += lines[i] + "\n";
            EXPECT_TRUE(out.text() == expected) << args[6] << " stopped after " << n;
            EXPECT_EQ(err.text().rfind("vesk-convert: stopped by a signal (Interrupt)", 0), 0u)
                << err.text();
        }
    }
}

}  // namespace
}  // namespace vesk::convert
