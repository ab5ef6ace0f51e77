// A large output written behind, by the file sink's own thread: the same
// bytes, messages and exit status as when it is written in turn, whatever
// ends the run, and no thread left once the run is over.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/vesk_convert/program.h"

namespace vesk::convert {
namespace {

using Behind = FileSink::Behind;

struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// The threads of this process, from the kernel's count.
int threadCount() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
    return -1;
}

// The count once it is back to expected, or after a second: a thread
// joined may still be counted for a moment while the kernel ends it.
int threadsSettledAt(int expected) {
    int n = threadCount();
    for (int i = 0; i < 1000 && n != expected; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        n = threadCount();
    }
    return n;
}

std::string readAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char chunk[1 << 16];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        text.append(chunk, n);
    return text;
}

// A stop that comes after so many questions.
struct StopAfter : StopRequest {
    explicit StopAfter(long n) : questions(n) {}
    mutable long questions;
    int signal() const override { return questions-- > 0 ? 0 : SIGINT; }
};

// The converter writing into file, behind or in turn.
Outcome runInto(std::FILE* file, Behind behind, const std::vector<std::string_view>& args,
                const StopRequest* stop = nullptr, bool countThreads = true);

// A thread started and ended once before any is counted: ThreadSanitizer
// starts one of its own with the first.
void startFirstThread() {
    static const bool started = [] {
        std::thread([] {}).join();
        return true;
    }();
    (void)started;
}

// The threads are counted unless other threads of the test come and go.
Outcome runInto(std::FILE* file, Behind behind, const std::vector<std::string_view>& args,
                const StopRequest* stop, bool countThreads) {
    startFirstThread();
    const int threads = countThreads ? threadCount() : 0;
    Outcome o;
    StringLineSource in("");
    StringSink err;
    {
        FileSink out(file, behind);
        o.code = runMain(args, in, out, err, stop);
        // The run is over: its writer with it, before the sink goes.
        if (countThreads) {
            EXPECT_EQ(threadsSettledAt(threads), threads);
        }
    }
    o.err = err.text();
    return o;
}

Outcome runToFile(Behind behind, const std::vector<std::string_view>& args,
                  const StopRequest* stop = nullptr) {
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    Outcome o = runInto(file, behind, args, stop);
    std::fflush(file);
    o.out = readAll(file);
    std::fclose(file);
    return o;
}

// Outputs of several buffers of the thread (a quarter of a MiB each) and a
// small one that never starts it, in every format.
const std::vector<std::vector<std::string_view>> Runs = {
    {"--range", "0", "9999", "--format", "csv"},
    {"--range", "1000", "5000", "--format", "json", "--all-variants"},
    {"--range", "2299000", "2309000", "--calendars", "gregorian,julian,hebrew,western/gb"},
    {"--range", "0", "99999", "--to", "hebrew", "--format", "%A %-d %B %Y %J"},
    {"--range", "2451545", "2451560", "--format", "csv"},
    {"2451545", "--format", "json"},
};

TEST(WriteBehindTest, BytesAsWrittenInTurn) {
    for (const auto& args : Runs) {
        const Outcome behind = runToFile(Behind::always, args);
        const Outcome turn = runToFile(Behind::never, args);
        EXPECT_EQ(behind.code, ExitConverted) << args[2];
        EXPECT_EQ(behind.err, "") << args[2];
        EXPECT_EQ(behind.out.size(), turn.out.size()) << args[2];
        EXPECT_TRUE(behind.out == turn.out) << args[2];
    }
    // Behind a regular file, as the program writes its standard output.
    const Outcome regular = runToFile(Behind::regularFile, Runs[0]);
    EXPECT_TRUE(regular.out == runToFile(Behind::never, Runs[0]).out);
}

// A signal ends the run after the record being converted; everything before
// it is written, behind as in turn, the same message said after it.
TEST(WriteBehindTest, SignalWritesWhatWasConverted) {
    for (long after : {0L, 1L, 700L, 4000L}) {
        const std::vector<std::string_view> args = {"--range", "0", "9999", "--format", "csv"};
        StopAfter a(after), b(after);
        const Outcome behind = runToFile(Behind::always, args, &a);
        const Outcome turn = runToFile(Behind::never, args, &b);
        EXPECT_EQ(behind.code, ExitSomeFailed) << after;
        EXPECT_EQ(behind.code, turn.code) << after;
        EXPECT_EQ(behind.err, turn.err) << after;
        EXPECT_NE(behind.err.find("stopped by a signal"), std::string::npos) << behind.err;
        EXPECT_TRUE(behind.out == turn.out) << after;
    }
}

// A disk that is full, a pipe nobody reads and a reader that goes away in the
// middle: the message and status of a write in turn.
TEST(WriteBehindTest, WriteErrorsAsWrittenInTurn) {
    const std::vector<std::string_view> args = {"--range", "0", "99999", "--format", "csv"};
    const std::string nospace = "vesk-convert: cannot write the output: No space left on device\n";
    const std::string broken = "vesk-convert: cannot write the output: Broken pipe\n";
    const std::string expected = runToFile(Behind::never, args).out;
    for (Behind behind : {Behind::always, Behind::never}) {
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        const Outcome o = runInto(full, behind, args);
        std::fclose(full);
        EXPECT_EQ(o.code, ExitSomeFailed);
        EXPECT_EQ(o.err, nospace);
    }
    // The signal of a closed pipe ignored, as a shell may leave it.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    for (Behind behind : {Behind::always, Behind::never}) {
        for (std::size_t keep : {std::size_t{0}, std::size_t{100}, std::size_t{3} << 20}) {
            const int threads = threadCount();
            int fds[2];
            ASSERT_EQ(pipe(fds), 0);
            std::string received;
            std::thread reader([&] {
                char chunk[4096];
                while (received.size() < keep) {
                    const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
                    if (n <= 0) break;
                    received.append(chunk, static_cast<std::size_t>(n));
                }
                close(fds[0]);
            });
            if (keep == 0) reader.join();
            std::FILE* file = fdopen(fds[1], "w");
            ASSERT_NE(file, nullptr);
            const Outcome o = runInto(file, behind, args, nullptr, false);
            std::fclose(file);
            if (reader.joinable()) reader.join();
            EXPECT_EQ(threadsSettledAt(threads), threads) << keep;
            EXPECT_EQ(o.code, ExitSomeFailed) << keep;
            EXPECT_EQ(o.err, broken) << keep;
            EXPECT_EQ(expected.compare(0, received.size(), received), 0) << keep;
        }
    }
    std::signal(SIGPIPE, previous);
}

}  // namespace
}  // namespace vesk::convert
