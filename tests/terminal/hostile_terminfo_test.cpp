// Hostile and damaged terminfo entries, compiled with tic or bit-flipped from
// a real one, under the built program: it starts and ends as usual, or
// refuses the entry with a message; the terminal is given back either way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "terminal/ncurses_terminal.h"
#include "terminal/terminal_setup.h"
#include "tests/support/terminal_pty.h"
#include "tests/terminal/program_pty.h"

// After every other header: term.h's macros name capabilities.
#include <curses.h>
#include <term.h>
#undef lines
#undef columns

namespace vesk {
namespace {

namespace fs = std::filesystem;

constexpr const char* TitleShown = "to start.";
constexpr const char* F10 = "\x1b[21~";

bool sameSettings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag;
}

// A terminfo directory of its own, removed at the end.
class TerminfoDir {
  public:
    TerminfoDir() {
        char dir[] = "/tmp/vesk-hostile-XXXXXX";
        if (mkdtemp(dir) != nullptr) path_ = dir;
    }
    ~TerminfoDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    // Compiles the source with tic; false where tic is missing or fails.
    bool compile(const std::string& source) const {
        const std::string file = path_ + "/entries.ti";
        std::ofstream(file) << source;
        const std::string tic = "tic -x -o " + path_ + " " + file + " >/dev/null 2>&1";
        return !path_.empty() && std::system(tic.c_str()) == 0;
    }

  private:
    std::string path_;
};

const char* HostileEntries =
    "vesk-h-syncs|Sync taking a string,\n"
    "\tSync=\\EP=%p1%ss\\E\\\\, use=xterm-256color,\n"
    "vesk-h-sync2|Sync reading a second parameter,\n"
    "\tSync=\\E[?2026%p2%dh, use=xterm-256color,\n"
    "vesk-h-bsu|BSU with a string parameter,\n"
    "\tBSU=\\E[%p1%sh, ESU=\\E[?2026l, use=xterm-256color,\n"
    "vesk-h-big|a screen of 32767 x 32767,\n"
    "\tlines#32767, cols#32767, use=xterm-256color,\n"
    "vesk-h-keys|Tab as F10 and Backspace as F9,\n"
    "\tkf10=^I, kf9=^?, kbs=^H, use=xterm-256color,\n";

class HostileTerminfo : public testing::Test {
  protected:
    void SetUp() override {
        if (!dir_.compile(HostileEntries)) GTEST_SKIP() << "tic cannot compile terminfo entries";
    }
    std::string terminfo() const { return "TERMINFO=" + dir_.path(); }
    TerminfoDir dir_;
};

// Each hostile entry: the title shows, F10 (or Ctrl-C where F10 is gone)
// ends the program by its own status, and the settings are as they were.
TEST_F(HostileTerminfo, TheProgramRunsAndEndsUnderEachEntry) {
    struct Case {
        const char* term;
        int columns, rows;  // 0 x 0: a window that reports no size
        const char* quit;
        int status;
    };
    const Case cases[] = {
        {"vesk-h-syncs", 80, 25, F10, 0}, {"vesk-h-sync2", 80, 25, F10, 0},
        {"vesk-h-bsu", 80, 25, F10, 0},   {"vesk-h-big", 0, 0, "\x03", 130},
        {"vesk-h-big", 100, 30, F10, 0},  {"vesk-h-keys", 80, 25, "\x03", 130},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.term) + " " + std::to_string(k.columns) + " x " +
                     std::to_string(k.rows));
        ProgramPty p({"TERM=" + std::string(k.term), terminfo()}, k.columns, k.rows);
        EXPECT_TRUE(p.waitFor(TitleShown)) << p.output();
        p.type(k.quit);
        const int status = p.wait(5000);
        if (status == -1) kill(p.pid(), SIGKILL);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == k.status) << status;
        EXPECT_TRUE(sameSettings(p.settings(), p.initialSettings()));
    }
}

// Tab and Backspace stay Tab and Backspace where the entry names them F10
// and F9: neither ends the program.
TEST_F(HostileTerminfo, TabAndBackspaceCannotBeRebound) {
    ProgramPty p({"TERM=vesk-h-keys", terminfo()});
    ASSERT_TRUE(p.waitFor(TitleShown));
    p.type("\t\x7f\b\t");
    EXPECT_EQ(p.wait(400), -1) << "a rebound Tab or Backspace ended the program";
    p.type("\x03");
    EXPECT_NE(p.wait(5000), -1);
}

// With the window reporting no size, ncurses gets the entry's 32767 x 32767
// clamped, not the gigabytes it would hold for it.
TEST_F(HostileTerminfo, TheEntrysSizeIsClampedBeforeNcursesAllocates) {
    setenv("TERMINFO", dir_.path().c_str(), 1);
    PtyCapture pty(0, 0);
    NcursesOptions o;
    o.inFd = pty.inFd();
    o.in = pty.in();
    o.out = pty.out();
    o.term = "vesk-h-big";
    o.handleSignals = false;
    {
        NcursesTerminal t(o);
        EXPECT_LE(LINES, MaxRows);
        EXPECT_LE(COLS, MaxColumns);
        EXPECT_GE(LINES, 25);
        EXPECT_GE(COLS, 80);
        t.restore();
    }
    unsetenv("TERMINFO");
}

TEST(HostileTerm, ALongTermIsCutInTheMessage) {
    ProgramPty p({"TERM=" + std::string(10000, 'x')});
    // Unknown, or no database at all: ncurses does not look for a name
    // this long.
    ASSERT_TRUE(p.waitFor("terminal type \"xxx"));
    const int status = p.wait(5000);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_LT(p.output().size(), 300u) << p.output().size();
    EXPECT_NE(p.output().find("xxx...\""), std::string::npos) << p.output();
}

// Whether setupterm or newterm on the entry kills a process.
bool crashesTheLibrary(const std::string& dir, const std::string& name) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("TERMINFO", dir.c_str(), 1);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 2);  // ncurses' own complaints
        int found = 0;
        if (setupterm(name.c_str(), null, &found) == OK) {
            for (const char* cap : {"kf1", "kf10", "kcuu1", "kbs", "kb2", "kUP", "Sync", "smkx"})
                (void)tigetstr(const_cast<char*>(cap));
            std::FILE* f = fdopen(null, "r+");
            (void)newterm(name.c_str(), f, f);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}

// Copies of xterm-256color with four bits flipped; about one in fifteen
// crashes ncurses itself. A handful of each kind through the program.
TEST(DamagedTerminfo, EveryCopyRunsOrIsRefusedAndTheTerminalComesBack) {
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps the fault signals for its own report, so no
    // handler of the program's runs there.
    GTEST_SKIP() << "the fault signals belong to AddressSanitizer in this build";
#endif
    std::string original;
    for (const char* dir : {"/usr/share/terminfo", "/lib/terminfo", "/etc/terminfo"})
        if (std::ifstream in(std::string(dir) + "/x/xterm-256color", std::ios::binary); in)
            original.assign(std::istreambuf_iterator<char>(in), {});
    if (original.empty()) GTEST_SKIP() << "no compiled xterm-256color";
    TerminfoDir dir;
    fs::create_directories(dir.path() + "/v");
    std::mt19937 rng(7);
    std::vector<std::string> crashing, loading;
    for (int i = 0; i < 300 && (crashing.size() < 6 || loading.size() < 6); ++i) {
        std::string copy = original;
        for (int b = 0; b < 4; ++b)
            copy[rng() % copy.size()] ^= static_cast<char>(1 << (rng() % 8));
        const std::string name = "vesk-damaged-" + std::to_string(i);
        std::ofstream(dir.path() + "/v/" + name, std::ios::binary) << copy;
        auto& kind = crashesTheLibrary(dir.path(), name) ? crashing : loading;
        if (kind.size() < 6) kind.push_back(name);
    }
    EXPECT_FALSE(crashing.empty()) << "no copy crashes ncurses: nothing tried";
    std::printf("%zu copies that crash ncurses, %zu that load\n", crashing.size(), loading.size());
    for (const auto* list : {&crashing, &loading}) {
        for (const std::string& name : *list) {
            SCOPED_TRACE(name);
            ProgramPty p({"TERM=" + name, "TERMINFO=" + dir.path()});
            // A refused entry ends the program by itself; a key typed at it
            // before it has read the terminal's settings would be a signal.
            const bool refused = list == &crashing;
            p.waitFor(refused ? "damaged" : TitleShown, 10000);
            if (!refused) {
                p.type(F10);
                p.type("\x03");
            }
            const int status = p.wait(10000);
            if (status == -1) {
                kill(p.pid(), SIGKILL);
                ADD_FAILURE() << "hung";
                continue;
            }
            if (list == &crashing) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
                EXPECT_NE(p.output().find("is damaged"), std::string::npos) << p.output();
            }
            EXPECT_FALSE(WIFSIGNALED(status)) << strsignal(WTERMSIG(status));
            EXPECT_TRUE(sameSettings(p.settings(), p.initialSettings()));
        }
    }
}

}  // namespace
}  // namespace vesk
