// Bytes and write calls that reach the terminal (xterm-256color on a
// pseudo-terminal) for a full draw of the title screen, for a move of the
// selection bar, for a day step on the result screen, for a key that changes
// nothing, and for the title drawn on the JP path; and the key decoder's time
// for a sequence that never ends, which must grow with its length and no
// faster.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

#include "app/startup.h"
#include "console/console.h"
#include "console/keys.h"
#include "entry/entry_screens.h"
#include "result/result_screen.h"
#include "terminal/key_stream.h"
#include "terminal/ncurses_terminal.h"
#include "tests/support/terminal_pty.h"
#include "tests/support/write_count.h"

namespace vesk {
namespace {

struct Stop {};

// The ncurses terminal with keys from the benchmark instead of the keyboard.
class Driven : public Terminal {
  public:
    Driven(NcursesTerminal& t, std::function<KeyPress()> next) : t_(t), next_(std::move(next)) {}
    void present(const ScreenBuffer& b) override { t_.present(b); }
    KeyPress readKey() override { return next_(); }
    void beep() override { t_.beep(); }

  private:
    NcursesTerminal& t_;
    std::function<KeyPress()> next_;
};

NcursesOptions on(PtyCapture& pty) {
    setenv("LC_ALL", "C.UTF-8", 1);
    NcursesOptions o;
    o.inFd = pty.inFd();
    o.in = pty.in();
    o.out = pty.out();
    o.term = "xterm-256color";
    o.handleSignals = false;
    return o;
}

// The title drawn once into a fresh terminal; directVideo off is the JP path.
void titleDraw(benchmark::State& state, bool directVideo) {
    double bytes = 0;
    double calls = 0;
    for (auto _ : state) {
        PtyCapture pty;
        WriteCount writes(pty);
        NcursesTerminal nt(on(pty));
        Driven d(nt, []() -> KeyPress { throw Stop{}; });
        Console c(d, directVideo);
        SessionState s;
        startSession(s);
        c.ColoursNormal();
        c.HideCursor();
        try {
            runTitleScreen(s, c);
        } catch (const Stop&) {
        }
        bytes = static_cast<double>(pty.take().size());
        calls = static_cast<double>(writes.take());
        nt.restore();
    }
    state.counters["bytes"] = bytes;
    state.counters["writes"] = calls;
}

void TitleFirstDraw(benchmark::State& state) {
    titleDraw(state, true);
}
BENCHMARK(TitleFirstDraw)->Iterations(5)->Unit(benchmark::kMillisecond);

// Title, then Enter: the selection screen drawn over it, then bar moves.
void SelectionBar(benchmark::State& state) {
    PtyCapture pty;
    WriteCount writes(pty);
    NcursesTerminal nt(on(pty));
    long long selectionBytes = -1;
    long long moves = 0, moveBytes = 0, moveWrites = 0;
    int keys = 0;
    Driven d(nt, [&]() -> KeyPress {
        const std::size_t n = pty.take().size();
        const long long w = writes.take();
        if (keys == 0) {
            ++keys;
            return KeyEnter;
        }
        if (keys == 1) {
            selectionBytes = static_cast<long long>(n);
        } else {
            moveBytes += static_cast<long long>(n);
            moveWrites += w;
            ++moves;
        }
        ++keys;
        if (!state.KeepRunning()) throw Stop{};
        return KeyDown;
    });
    Console c(d);
    SessionState s;
    startSession(s);
    c.ColoursNormal();
    c.HideCursor();
    try {
        runTitleScreen(s, c);
        runCalendarSelection(s, c);
    } catch (const Stop&) {
    }
    state.counters["selection_screen_bytes"] = static_cast<double>(selectionBytes);
    state.counters["bytes_per_bar_move"] =
        moves > 0 ? static_cast<double>(moveBytes) / static_cast<double>(moves) : 0;
    state.counters["writes_per_bar_move"] =
        moves > 0 ? static_cast<double>(moveWrites) / static_cast<double>(moves) : 0;
    nt.restore();
}
BENCHMARK(SelectionBar)->Iterations(20)->Unit(benchmark::kMillisecond);

// The result screen, a day forward and back again: what one key sends.
void ResultDayStep(benchmark::State& state) {
    PtyCapture pty;
    WriteCount writes(pty);
    NcursesTerminal nt(on(pty));
    long long steps = -1, bytes = 0, calls = 0;
    Driven d(nt, [&]() -> KeyPress {
        const long long n = static_cast<long long>(pty.take().size());
        const long long w = writes.take();
        if (steps >= 0) {
            bytes += n;
            calls += w;
        }
        ++steps;
        if (!state.KeepRunning()) throw Stop{};
        return steps % 2 == 0 ? keyFor('d') : KeyAltD;
    });
    Console c(d);
    SessionState s;
    startSession(s);
    c.ColoursNormal();
    s.screen = ShowResult;
    s.currentDay = 2451559;  // 15 January 2000
    s.totalJumpBase = s.currentDay;
    try {
        for (;;)
            runResultScreen(s, c);
    } catch (const Stop&) {
    }
    state.counters["bytes_per_key"] = steps > 0 ? static_cast<double>(bytes) / steps : 0;
    state.counters["writes_per_key"] = steps > 0 ? static_cast<double>(calls) / steps : 0;
    nt.restore();
}
BENCHMARK(ResultDayStep)->Iterations(20)->Unit(benchmark::kMillisecond);

void KeyThatChangesNothing(benchmark::State& state) {
    PtyCapture pty;
    WriteCount writes(pty);
    NcursesTerminal nt(on(pty));
    long long bytes = 0, calls = 0, keys = -1;
    Driven d(nt, [&]() -> KeyPress {
        const std::size_t n = pty.take().size();
        const long long w = writes.take();
        if (keys >= 0) {
            bytes += static_cast<long long>(n);
            calls += w;
        }
        ++keys;
        if (!state.KeepRunning()) throw Stop{};
        return keyFor('x');
    });
    Console c(d);
    SessionState s;
    startSession(s);
    c.ColoursNormal();
    try {
        runTitleScreen(s, c);
    } catch (const Stop&) {
    }
    state.counters["bytes_per_key"] = keys > 0 ? static_cast<double>(bytes) / keys : 0;
    state.counters["writes_per_key"] = keys > 0 ? static_cast<double>(calls) / keys : 0;
    nt.restore();
}
BENCHMARK(KeyThatChangesNothing)->Iterations(10)->Unit(benchmark::kMillisecond);

void TitleDrawJP(benchmark::State& state) {
    titleDraw(state, false);
}
BENCHMARK(TitleDrawJP)->Iterations(5)->Unit(benchmark::kMillisecond);

// ESC [ and then digits without a final byte, in reads of 4 KB, and a key:
// the time per byte stays the same from 64 KB to 4 MB.
void EndlessSequence(benchmark::State& state) {
    const std::string digits(4096, '7');
    const long reads = state.range(0) / 4096;
    for (auto _ : state) {
        KeyStream s;
        s.feed("\x1b[");
        KeyPress k;
        for (long i = 0; i < reads; ++i) {
            s.feed(digits);
            while (s.next(false, k) == KeyStream::Ready) {
            }
        }
        s.feed("Ag");
        s.next(false, k);
        benchmark::DoNotOptimize(k);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EndlessSequence)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Arg(4 << 20)
    ->Unit(benchmark::kMillisecond);

// Ordinary typing and key sequences through the decoder with a terminal's
// table: keys per second.
void TypedKeys(benchmark::State& state) {
    std::string bytes;
    for (int i = 0; i < 1000; ++i)
        bytes +=
            "1\r\x1b[A\x1bOP\x1b[1;2P\x1b"
            "dg\xc3\xa4";
    long keys = 0;
    for (auto _ : state) {
        KeyStream s;
        s.feed(bytes);
        KeyPress k;
        while (s.next(true, k) == KeyStream::Ready)
            ++keys;
    }
    state.counters["keys_per_second"] =
        benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kIsRate);
}
BENCHMARK(TypedKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vesk

BENCHMARK_MAIN();
