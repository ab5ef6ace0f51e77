// vesk-convert under hostile input: what cannot be converted must be said on
// standard error, line by line; a failed read must not pass for the end of
// the input; a line too long to hold is refused without being held and the
// lines after it converted; want of memory ends the run with what was
// converted written; and no control character of an input reaches the
// reader's terminal.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "tools/vesk_convert/program.h"

namespace vesk::convert {
namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

Outcome runOn(std::vector<std::string_view> args, ByteSource& in) {
    StringSink out, err;
    Outcome o;
    o.status = runMain(args, in, out, err);
    o.out = out.text();
    o.err = err.text();
    return o;
}

std::size_t countLines(const std::string& text) {
    std::size_t n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

// Unreadable inputs and dates that do not exist (30 February, a year past
// every calendar) are all failures of their line, and each is named there.
TEST(ConvertFailures, EveryFailedLineIsReportedWithItsNumber) {
    StringLineSource in("1 1 2000\n30 2 2001\n1 13 2000\n31 12 30000\n\n2000-02-30\n2 1 2000\n");
    const Outcome o = runOn({"--from", "gregorian", "--format", "json"}, in);
    EXPECT_EQ(o.status, ExitSomeFailed);
    for (const char* line : {"line 2 ", "line 3 ", "line 4 ", "line 6 "})
        EXPECT_NE(o.err.find(std::string("vesk-convert: ") + line), std::string::npos)
            << line << "not reported; standard error:\n"
            << o.err;
    for (const char* line : {"line 1 ", "line 5 ", "line 7 "})
        EXPECT_EQ(o.err.find(line), std::string::npos) << o.err;
}

// The refusal's wording is code page 437 (Uighur month names have letters
// beyond ASCII); what the converter writes is UTF-8, letters kept.
TEST(ConvertFailures, ARefusalNamesItsMonthInUtf8) {
    // Day 31 of a Uighur month never exists.
    const std::string month = "Uc\xC3\xBCnc";  // the third month, with u umlaut
    for (const char* format : {"json", "csv", "text"}) {
        StringLineSource in("31 3 100\n");
        const Outcome o = runOn({"--from", "uighur", "--format", format}, in);
        EXPECT_EQ(o.status, ExitSomeFailed) << format;
        EXPECT_NE(o.err.find("month " + month), std::string::npos)
            << format << ", standard error: " << o.err;
        EXPECT_NE(o.out.find("month " + month), std::string::npos)
            << format << ", output: " << o.out;
    }
}

// A directory as standard input: reading fails at once (EISDIR).
TEST(ConvertFailures, AFailedReadIsNotAnEmptyInput) {
    std::FILE* dir = std::fopen("/", "r");
    ASSERT_NE(dir, nullptr);
    {
        FileLineSource in(dir);
        const Outcome o = runOn({}, in);
        EXPECT_EQ(o.status, ExitSomeFailed) << "a read error passed for success";
        EXPECT_EQ(o.err, "vesk-convert: cannot read standard input after line 0: Is a directory\n");
    }
    std::fclose(dir);
}

// Lines that come first, then a read error: the lines are converted, the
// error said, the status 1; a line cut short by the error is not converted.
class FailingSource : public ByteSource {
  public:
    explicit FailingSource(std::string before) : before_(std::move(before)) {}
    long read(char* buffer, std::size_t size) override {
        if (given_) return -1;
        given_ = true;
        const std::size_t n = std::min(size, before_.size());
        before_.copy(buffer, n);
        return static_cast<long>(n);
    }
    std::string error() const override { return "Input/output error"; }

  private:
    std::string before_;
    bool given_ = false;
};

TEST(ConvertFailures, AReadErrorAfterSomeLines) {
    FailingSource in("2451545\n2451546\n24515");
    const Outcome o = runOn({"--format", "json"}, in);
    EXPECT_EQ(o.status, ExitSomeFailed);
    EXPECT_EQ(countLines(o.out), 2u) << o.out;
    EXPECT_EQ(o.err, "vesk-convert: cannot read standard input after line 2: Input/output error\n");
}

// The allocation that fails is simulated where the run asks for more input:
// what was converted before is written, and the status is 1.
class ExhaustedSource : public ByteSource {
  public:
    long read(char* buffer, std::size_t size) override {
        if (given_) throw std::bad_alloc();
        given_ = true;
        const std::string_view lines = "2451545\n2451546\n";
        const std::size_t n = std::min(size, lines.size());
        lines.copy(buffer, n);
        return static_cast<long>(n);
    }

  private:
    bool given_ = false;
};

TEST(ConvertFailures, WantOfMemoryKeepsWhatWasConverted) {
    for (const char* format : {"json", "csv", "text"}) {
        ExhaustedSource in;
        const Outcome o = runOn({"--format", format}, in);
        EXPECT_EQ(o.status, ExitSomeFailed) << format;
        EXPECT_NE(o.out.find("2451545"), std::string::npos) << format;
        EXPECT_NE(o.out.find("2451546"), std::string::npos) << format;
        EXPECT_EQ(o.err.rfind("vesk-convert: out of memory", 0), 0u) << o.err;
    }
}

// A line longer than the bound between two good ones, in every format: it
// is refused by its number and the lines after it convert.
TEST(ConvertFailures, ALineTooLongIsRefusedAndTheNextConverted) {
    const std::string input = "2451545\n" + std::string(300000, '7') + "\r\n2451546\n";
    for (const char* format : {"json", "csv", "text"}) {
        for (std::size_t chunk : {std::size_t{1} << 16, std::size_t{4093}}) {
            StringLineSource in(input, chunk);
            const Outcome o = runOn({"--format", format}, in);
            EXPECT_EQ(o.status, ExitSomeFailed) << format;
            EXPECT_EQ(o.err,
                      "vesk-convert: line 2 \"77777777777777777777777777777777...\": longer than "
                      "65536 bytes, not converted\n")
                << format;
            EXPECT_NE(o.out.find("2451546"), std::string::npos) << format;
            EXPECT_LT(o.out.size(), 20000u) << format;
            if (std::string_view(format) == "json") {
                EXPECT_EQ(countLines(o.out), 3u);
            }
        }
    }
    // The bound itself is accepted.
    StringLineSource longest(std::string(65536 - 7, ' ') + "2451545\n");
    EXPECT_EQ(runOn({"--format", "json"}, longest).status, ExitConverted);
}

// The same in the real program, under a memory limit far below the line's
// length: nothing holds the line, and the status says a line failed.
TEST(ConvertFailures, ALongLineUnderAMemoryLimit) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more than the limit";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the address sanitizer reserves more than the limit";
#endif
#endif
    const std::string dir =
        ::testing::TempDir() + "vesk_convert_ulimit_" + std::to_string(getpid());
    const std::string out = dir + "_out", err = dir + "_err";
    const std::string command =
        "{ echo 2451545; head -c 100000000 /dev/zero | tr '\\0' 7; echo; echo 2451546; } | "
        "(ulimit -v 40000; exec '" VESK_BINARY_DIR "/vesk-convert' --format json) >'" +
        out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream outFile(out), errFile(err);
    std::stringstream o, e;
    o << outFile.rdbuf();
    e << errFile.rdbuf();
    std::remove(out.c_str());
    std::remove(err.c_str());
    EXPECT_EQ(countLines(o.str()), 3u) << o.str().substr(0, 500);
    EXPECT_EQ(o.str().rfind("{\"input\": \"2451545\", \"jd\": 2451545", 0), 0u);
    EXPECT_NE(o.str().find("{\"input\": \"2451546\", \"jd\": 2451546"), std::string::npos);
    EXPECT_EQ(e.str().find("line 2 \"7777"), 14u) << e.str();
    EXPECT_NE(e.str().find("longer than 65536 bytes"), std::string::npos) << e.str();
}

// C0 controls, DEL and the C1 controls in UTF-8 (U+009B is the 8-bit CSI)
// are written as visible escapes in every format and on standard error.
TEST(ConvertFailures, ControlBytesAreEscapedInEveryOutput) {
    const std::string hostile = std::string(
        "\x1b]0;pwned\x07 \x7f x\0y \xC2\x9B"
        "31m \xC2\x85",
        25);
    auto raw = [](const std::string& text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto b = static_cast<unsigned char>(text[i]);
            if ((b < 0x20 && b != '\n') || b == 0x7F) return true;
            if (b == 0xC2 && i + 1 < text.size() &&
                static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                static_cast<unsigned char>(text[i + 1]) <= 0x9F)
                return true;
        }
        return false;
    };
    for (const char* format : {"json", "csv", "text", "%d %B %Y"}) {
        for (const char* from : {"jd", "gregorian"}) {
            StringLineSource in(hostile + "\n1 " + hostile + " 2000\n");
            const Outcome o = runOn({"--from", from, "--format", format, hostile}, in);
            EXPECT_EQ(o.status, ExitSomeFailed);
            EXPECT_FALSE(raw(o.out)) << format << " " << from << ": " << o.out;
            EXPECT_FALSE(raw(o.err)) << format << " " << from << ": " << o.err;
            EXPECT_NE(o.err.find("\\x1b]0;pwned\\x07"), std::string::npos) << o.err;
        }
    }
    StringLineSource in("");
    const Outcome usage = runOn({"--from", hostile}, in);
    EXPECT_EQ(usage.status, ExitUsage);
    EXPECT_FALSE(raw(usage.err)) << usage.err;
    EXPECT_NE(usage.err.find("\\u009b"), std::string::npos) << usage.err;
}

}  // namespace
}  // namespace vesk::convert
