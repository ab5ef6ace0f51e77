// Inputs written to do harm: bytes that would drive the reader's terminal,
// bytes that are not UTF-8, marks that hide in plain sight. Whatever comes
// in, every message is one printable line of UTF-8 and so is the output.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "tests/tools/convert_harness.h"
#include "tools/vesk_convert/text_utils.h"

namespace vesk::convert {
namespace {

using namespace harness;

// Valid UTF-8 with no control character but the line ends (and tabs where
// they are allowed).
::testing::AssertionResult printableText(const std::string& text, bool tabs = false) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t at = i;
        const std::int32_t cp = decodeUtf8(text, i);
        if (cp < 0) return ::testing::AssertionFailure() << "not UTF-8 at byte " << at;
        if (cp == '\n' || (tabs && cp == '\t')) continue;
        if (isControl(cp))
            return ::testing::AssertionFailure() << "control " << cp << " at byte " << at;
    }
    return ::testing::AssertionSuccess();
}

// Every line of standard error starts with the program's name.
void expectDiagnostics(const std::string& err) {
    EXPECT_TRUE(printableText(err)) << err;
    for (const std::string& line : lines(err))
        EXPECT_EQ(line.rfind("vesk-convert: ", 0), 0u) << line;
}

std::size_t lines_count(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

const std::string Hostile = "\x1b]2;PWNED\x07\x1b[2J\x03\x7f\xff\xc0\xaf\xc2\x9b";

TEST(HostileInputTest, EveryMessageIsPrintable) {
    const std::vector<std::vector<std::string>> commands = {
        // The suggestion writes back the year and the era's words.
        {"--from", "gregorian", "1/2/3" + Hostile},
        {"--from", "gregorian", "1/2/3 AD" + Hostile},
        {"--from", "gregorian", "1/2/3 anno\tdomini\n" + Hostile},
        {"--from", "gregorian", "1/2/3" + Hostile + "/4"},
        {"--from", "gregorian", "300/2/3" + Hostile},
        {"--from", "julian", "15 March -44 BC" + Hostile},
        {"--from", "julian", "15 March 44 " + Hostile},
        {"--from", "western/gb", "10 February 1750/51 AD" + Hostile},
        {"--from", "western/gb", "10 February 1750 AD " + Hostile},
        {"--from", "gregorian", "--range", "1/2/3" + Hostile, "2000-01-01"},
        {"--from", "gregorian", "--range", "2000-01-01", "1/2/3" + Hostile},
        {"--from", "gregorian" + Hostile},
        {"--format", Hostile},
        {"--variant", "julian=" + Hostile},
        {"--calendars", "julian," + Hostile},
        {Hostile + "--x"},
    };
    for (const std::vector<std::string>& command : commands) {
        std::vector<std::string_view> args(command.begin(), command.end());
        const RunResult r = run(args);
        SCOPED_TRACE(command.back());
        EXPECT_NE(r.code, 0);
        EXPECT_FALSE(r.err.empty());
        expectDiagnostics(r.err);
        EXPECT_TRUE(printableText(r.out)) << r.out;
    }
    // The rows of standard input and of a CSV file.
    const RunResult lines =
        run({"--from", "gregorian", "-"}, "1/2/3" + Hostile + "\n3/4/5 " + Hostile + "\n");
    EXPECT_EQ(lines.code, 1);
    expectDiagnostics(lines.err);
    const RunResult csv = run({"--from", "gregorian", "--csv-column", "2", "--calendars", "jd"},
                              "a,b\nx,1/2/3" + Hostile + "\n");
    EXPECT_EQ(csv.code, 1);
    expectDiagnostics(csv.err);
    // The bytes are quoted escaped; no reading of them is offered.
    EXPECT_NE(csv.err.find("malformed year \"3\\x1b]2;PWNED\\x07\\x1b[2J\\x03\\x7f"),
              std::string::npos)
        << csv.err;
    EXPECT_EQ(csv.err.find("write "), std::string::npos) << csv.err;
}

// A template's own text goes out as the output's other bytes: printable
// UTF-8, its tabs kept to separate fields.
TEST(HostileInputTest, TemplateTextIsPrintable) {
    const RunResult r =
        run({"--format", "\xff%Y\t\x1b[2J%d\x07\n%%", "--to", "gregorian", "2451545"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "\xEF\xBF\xBD"
              "2000\t\\x1b[2J01\\x07\\x0a%\n");  // %d as date(1) pads it
    EXPECT_TRUE(printableText(r.out, true));
}

// A byte-order mark is left out at the start of the input; anywhere else it
// is invisible, and the input would look sound in its own message.
TEST(HostileInputTest, ByteOrderMarkPastTheFirstLineIsRefused) {
    const RunResult r = run({"-"},
                            "\xEF\xBB\xBF"
                            "2451545\n\xEF\xBB\xBF"
                            "2451546\n2451547\n");
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err,
              "vesk-convert: line 2 \"\\ufeff2451546\": the input begins with a byte-order mark "
              "(U+FEFF), which only the start of a file may carry: remove it\n");
    const std::vector<std::string> out = lines(r.out);
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out[0], "Saturday, Julian Day Number 2451545");
    const RunResult csv = run({"--csv-column", "1", "--calendars", "jd"},
                              "\xEF\xBB\xBF"
                              "jd\n2451545\n\xEF\xBB\xBF"
                              "2451546\n");
    EXPECT_EQ(csv.code, 1);
    EXPECT_NE(csv.err.find("row 3 \"\\ufeff2451546\": the input begins with a byte-order mark"),
              std::string::npos)
        << csv.err;
}

// Output that cannot be written says why.
TEST(HostileInputTest, WriteErrorsGiveTheReason) {
    struct FullSink : Sink {
        bool write(std::string_view) override { return false; }
        std::string error() const override { return "No space left on device"; }
    };
    for (const char* arg : {"2451545", "--help"}) {
        StringLineSource in("");
        FullSink out;
        StringSink err;
        EXPECT_EQ(runMain({arg}, in, out, err), 1);
        EXPECT_EQ(err.text(), "vesk-convert: cannot write the output: No space left on device\n");
    }
}

// A signal that ends the run: as standard input gives it out, the chunks,
// then a read that the signal interrupts; or after so many questions.
struct Signalled : StopRequest, ByteSource {
    std::vector<std::string> chunks;
    mutable long questions = -1;  // asked this many times, the signal has come
    mutable int sig = 0;

    int signal() const override {
        if (questions >= 0 && questions-- == 0) sig = SIGTERM;
        return sig;
    }
    long read(char* buffer, std::size_t size) override {
        if (chunks.empty()) {
            sig = SIGINT;
            return -1;
        }
        const std::string chunk = chunks.front();
        chunks.erase(chunks.begin());
        EXPECT_LE(chunk.size(), size);
        std::copy(chunk.begin(), chunk.end(), buffer);
        return static_cast<long>(chunk.size());
    }
    std::string error() const override { return "Interrupted system call"; }
};

RunResult runSignalled(std::vector<std::string_view> args, Signalled& s) {
    StringSink out, err;
    const int code = runMain(args, s, out, err, &s);
    return {code, out.text(), err.text()};
}

// The record being converted is finished and written, the line cut short by
// the signal is not converted, a row whose start was written is ended, and
// standard error says that the run was stopped.
TEST(HostileInputTest, SignalEndsTheRunAtARecord) {
    const std::string stopped = "vesk-convert: stopped by a signal (";
    Signalled lines;
    lines.chunks = {"2451545\n2451546\n", "24515"};
    const RunResult l = runSignalled({"--to", "jd", "-"}, lines);
    EXPECT_EQ(l.code, 1);
    EXPECT_EQ(l.out, "2451545\n2451546\n");
    EXPECT_EQ(l.err.rfind(stopped + "Interrupt): ", 0), 0u) << l.err;
    EXPECT_EQ(lines_count(l.err), 1u);

    Signalled held;
    held.chunks = {"jd\n2451545\n\"2451"};
    const RunResult h = runSignalled({"--csv-column", "1", "--calendars", "jd"}, held);
    EXPECT_EQ(h.code, 1);
    EXPECT_EQ(h.out, "jd,jd_jd,jd_weekday,jd_status,jd_error\n2451545,2451545,Saturday,Valid,\n");

    // A row too long to hold is written as it comes: it is closed.
    Signalled passing;
    passing.chunks = {"jd\n2451545\n\"" + std::string(40000, 'x'), std::string(40000, 'y')};
    const RunResult p = runSignalled({"--csv-column", "1", "--calendars", "jd"}, passing);
    EXPECT_EQ(p.code, 1);
    const std::string end = "\",,,InvalidInput,not converted: the run was stopped by a signal";
    ASSERT_GT(p.out.size(), end.size());
    EXPECT_EQ(p.out.substr(p.out.size() - end.size()), end);
    EXPECT_EQ(p.err.rfind(stopped, 0), 0u) << p.err;

    Signalled range;
    range.questions = 1000;
    const RunResult r = runSignalled({"--range", "0", "100000", "--format", "json"}, range);
    EXPECT_EQ(r.code, 1);
    EXPECT_GT(lines_count(r.out), 900u);
    EXPECT_LT(lines_count(r.out), 1100u);
    EXPECT_EQ(r.out.back(), '\n');
    EXPECT_EQ(r.err.rfind(stopped + "Terminated): ", 0), 0u) << r.err;
}

}  // namespace
}  // namespace vesk::convert
