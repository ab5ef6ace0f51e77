// vesk-convert over standard input: what cannot be converted must be said on
// standard error, line by line, and a failed read must not pass for the end
// of the input.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tools/vesk_convert/run.h"

namespace vesk::convert {
namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

Outcome runOn(std::vector<std::string_view> args, LineSource& in) {
    StringSink out, err;
    Outcome o;
    o.status = runMain(args, in, out, err);
    o.out = out.text();
    o.err = err.text();
    return o;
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
        EXPECT_NE(o.status, ExitConverted) << "a read error passed for success";
        EXPECT_FALSE(o.err.empty()) << "a read error passed in silence";
    }
    std::fclose(dir);
}

}  // namespace
}  // namespace vesk::convert
