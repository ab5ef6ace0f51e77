// The program's own options: which one decides, the texts, and the built
// program's streams and exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/usage.h"
#include "vesk/types.h"

namespace vesk {
namespace {

TEST(Options, TheFirstRecognisedOptionDecides) {
    using R = CommandLineRequest;
    struct Case {
        std::vector<std::string_view> args;
        R request;
    } cases[] = {
        {{}, R::Run},
        {{"--help"}, R::Help},
        {{"--version"}, R::Version},
        {{"--HELP"}, R::Help},
        {{"--Version"}, R::Version},
        {{"hello", "--help"}, R::Help},  // not an option: skipped
        {{"--help", "--version"}, R::Help},
        {{"--version", "--help"}, R::Version},
        {{"JP", "--help"}, R::Run},
        {{"fast", "--version"}, R::Run},
        {{"--help", "JP"}, R::Help},
        {{"-h", "--help=yes", "help", "--versions"}, R::Run},  // none of them is an option
    };
    for (const Case& k : cases) {
        EXPECT_EQ(requestFromArguments(k.args), k.request)
            << testing::PrintToString(std::vector<std::string>(k.args.begin(), k.args.end()));
    }
}

// Both programs print the version alike: the name, a space, the version of
// the headers, a newline.
TEST(Options, VersionAsVeskConvertPrintsIt) {
    EXPECT_EQ(VersionText, "vesk " + std::to_string(vesk::version_major) + "." +
                               std::to_string(vesk::version_minor) + "." +
                               std::to_string(vesk::version_patch) + "\n");
}

TEST(Options, HelpFitsAnEightyColumnTerminal) {
    std::istringstream lines{std::string(UsageText)};
    int number = 0;
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 80u) << "line " << ++number << ": " << line;
    EXPECT_EQ(UsageText.back(), '\n');
}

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

// Runs the built program with standard input from /dev/null (not a
// terminal) and its standard output to `out` unless the arguments redirect it.
Outcome runVesk(const std::string& arguments) {
    const std::string dir = ::testing::TempDir() + "vesk_options_" + std::to_string(getpid()) + "_";
    const std::string out = dir + "out.txt";
    const std::string err = dir + "err.txt";
    const std::string command = std::string("'") + VESK_BINARY_DIR + "/vesk' </dev/null >'" + out +
                                "' 2>'" + err + "' " + arguments;
    const int status = std::system(command.c_str());
    Outcome o;
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.out = readFile(out);
    o.err = readFile(err);
    std::remove(out.c_str());
    std::remove(err.c_str());
    return o;
}

TEST(ProgramOptions, HelpAndVersionNeedNoTerminal) {
    const Outcome help = runVesk("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out, UsageText);
    EXPECT_EQ(help.err, "");
    const Outcome version = runVesk("x --VERSION JP");
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, VersionText);
    EXPECT_EQ(version.err, "");
}

TEST(ProgramOptions, AnOptionBeforeHelpStartsTheProgram) {
    // Without a terminal the program refuses to start, which shows that
    // --help did not decide.
    const Outcome o = runVesk("JP --help");
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("must be a terminal"), std::string::npos) << o.err;
}

TEST(ProgramOptions, UnwritableOutputFailsWithAMessage) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
    for (const char* option : {"--help", "--version"}) {
        const Outcome o = runVesk(std::string(option) + " >/dev/full");
        EXPECT_EQ(o.code, 1) << option;
        EXPECT_EQ(o.err, "vesk: cannot write the output: No space left on device\n") << option;
    }
    // A closed standard output as well.
    const Outcome closed = runVesk("--help >&-");
    EXPECT_EQ(closed.code, 1);
    EXPECT_EQ(closed.err.rfind("vesk: cannot write the output", 0), 0u) << closed.err;
}

}  // namespace
}  // namespace vesk
