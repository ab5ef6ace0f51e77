// Key to presented screen on the result screen: a day step, a month step and
// a variant change, with the cells that changed and the bytes the ncurses
// terminal sends for them into a pseudo-terminal.
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>

#include "app/startup.h"
#include "console/console.h"
#include "console/keys.h"
#include "entry/entry_screens.h"
#include "result/result_commands.h"
#include "result/result_paint.h"
#include "result/result_screen.h"
#include "terminal/ncurses_terminal.h"
#include "tests/support/scripted_terminal.h"
#include "tests/support/terminal_pty.h"

namespace vesk {
namespace {

// Keys from a queue; each presented screen is compared with the one before
// and passed on to a real terminal when there is one.
class CountingTerminal : public Terminal {
  public:
    explicit CountingTerminal(Terminal* real = nullptr) : real_(real) {}
    void present(const ScreenBuffer& screen) override {
        for (int r = 1; r <= ScreenRows; ++r)
            for (int c = 1; c <= ScreenColumns; ++c)
                if (!(screen.at(c, r) == last_.at(c, r))) ++changedCells;
        last_ = screen;
        ++presents;
        if (real_ != nullptr) real_->present(screen);
    }
    KeyPress readKey() override {
        if (keys.empty()) throw ScriptEnded{};
        const KeyPress k = keys.front();
        keys.pop_front();
        return k;
    }
    void beep() override {}

    std::deque<KeyPress> keys;
    long long changedCells = 0;
    long long presents = 0;

  private:
    Terminal* real_;
    ScreenBuffer last_;
};

struct Bench {
    std::unique_ptr<PtyCapture> pty;
    std::unique_ptr<NcursesTerminal> curses;
    std::unique_ptr<CountingTerminal> terminal;
    std::unique_ptr<Console> console;
    SessionState s;

    explicit Bench(bool real) {
        if (real) {
            pty = std::make_unique<PtyCapture>(80, 25);
            NcursesOptions o;
            o.inFd = pty->inFd();
            o.in = pty->in();
            o.out = pty->out();
            o.term = "xterm-256color";
            o.handleSignals = false;
            curses = std::make_unique<NcursesTerminal>(o);
        }
        terminal = std::make_unique<CountingTerminal>(curses.get());
        console = std::make_unique<Console>(*terminal);
        startSession(s);
        console->ColoursNormal();
        s.screen = ShowResult;
        s.currentDay = 2451559;  // 15 January 2000: every month has its 15th
        s.totalJumpBase = s.currentDay;
    }
    ~Bench() {
        if (curses) curses->restore();
    }

    // Runs the screen until it returns or waits for a key that is not there.
    void enter(std::initializer_list<KeyPress> keys) {
        terminal->keys.insert(terminal->keys.end(), keys.begin(), keys.end());
        try {
            runResultScreen(s, *console);
        } catch (const ScriptEnded&) {
        }
    }

    void report(benchmark::State& state, long long cells0, long long presents0) {
        const double n = static_cast<double>(state.iterations());
        state.counters["cells/key"] = static_cast<double>(terminal->changedCells - cells0) / n;
        state.counters["presents/key"] = static_cast<double>(terminal->presents - presents0) / n;
        if (pty) {
            pty->settle();
            state.counters["bytes/key"] = static_cast<double>(pty->total() - bytes0) / n;
        }
    }
    void start() {
        if (pty) {
            pty->settle();
            bytes0 = pty->total();
        }
    }
    long long bytes0 = 0;
};

// A unit jump: the key, the return, the full redraw from the record and the
// presenting of it when the screen next waits for a key.
void unitStep(benchmark::State& state, KeyPress forward, KeyPress back, bool real) {
    Bench b(real);
    b.enter({});  // the first full screen
    b.start();
    const long long cells0 = b.terminal->changedCells, presents0 = b.terminal->presents;
    bool ahead = false;
    for (auto _ : state) {
        b.enter({ahead ? back : forward});
        b.enter({});
        ahead = !ahead;
    }
    b.report(state, cells0, presents0);
}

void variantChange(benchmark::State& state, bool real) {
    Bench b(real);
    b.s.currentCalendar = Calendar::islamic;
    b.enter({});
    b.start();
    const long long cells0 = b.terminal->changedCells, presents0 = b.terminal->presents;
    ResultScreen r{b.s, *b.console, Calendar::islamic, Calendar::islamic};
    for (auto _ : state) {
        // What Tab does on the selected calendar, then the wait for the next key.
        paint(r, nextVariant(r));
        b.console->Present();
    }
    b.report(state, cells0, presents0);
}

BENCHMARK_CAPTURE(unitStep, DayStep, keyFor('d'), KeyAltD, false);
BENCHMARK_CAPTURE(unitStep, MonthStep, keyFor('m'), KeyAltM, false);
BENCHMARK_CAPTURE(variantChange, VariantChange, false);
BENCHMARK_CAPTURE(unitStep, DayStepNcurses, keyFor('d'), KeyAltD, true);
BENCHMARK_CAPTURE(unitStep, MonthStepNcurses, keyFor('m'), KeyAltM, true);
BENCHMARK_CAPTURE(variantChange, VariantChangeNcurses, true);

}  // namespace
}  // namespace vesk

BENCHMARK_MAIN();
