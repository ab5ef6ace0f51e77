// A key storm: the whole program on the scripted terminal, driven from the
// title screen by random keys, checking after every key what must always hold.
//
// VESK_STORM_SEEDS (default 8) seeds of VESK_STORM_KEYS (default 60000) keys
// each, spread over the cores; VESK_STORM_SEED=n replays one seed.
//
// The raw-byte storm sends random bytes instead, through the real decoder
// (with xterm's and rxvt's key tables): VESK_RAW_STORM_BYTES (default
// 1000000) bytes over VESK_STORM_SEEDS seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "console/keys.h"
#include "engine/types.h"
#include "terminal/key_stream.h"
#include "terminal/terminfo_keys.h"
#include "tests/support/scripted_session.h"
#include "tests/terminal/terminfo_entry.h"
#include "vesk/vesk.h"

namespace vesk {
namespace {

long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return fallback;
    return std::strtol(v, nullptr, 10);
}

// Keys the screens know, weighted so that a session gets past the title and
// the entry form often, and ends (Esc, F10) only now and then.
std::vector<KeyPress> stormKeys(std::uint32_t seed, long count) {
    std::mt19937 rng(seed);
    const std::vector<KeyPress> specials = {
        KeyTab,     KeyShiftTab, KeyF1,        KeyF2,   KeyF3,      KeyF4,      KeyF5,
        KeyF6,      KeyF7,       KeyF8,        KeyF9,   KeyShiftF1, KeyShiftF2, KeyShiftF3,
        KeyShiftF7, KeyUp,       KeyDown,      KeyAltW, KeyAltT,    KeyAltY,    KeyAltD,
        KeyAltC,    KeyAltM,     KeyBackspace, KeyLeft, KeyRight};
    const std::string typing = "0123456789-+DWMYTCdwmytcGJHEBCIPMUgjhebcipmuAZaz";
    std::uniform_int_distribution<int> percent(0, 999);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<KeyPress> keys;
    keys.reserve(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i) {
        const int p = percent(rng);
        if (p < 1) {
            keys.push_back(KeyEsc);
        } else if (p < 2) {
            keys.push_back(KeyF10);
        } else if (p < 150) {
            keys.push_back(KeyEnter);
        } else if (p < 450) {
            keys.push_back(specials[static_cast<std::size_t>(rng() % specials.size())]);
        } else if (p < 900) {
            keys.push_back(keyFor(static_cast<std::uint8_t>(typing[rng() % typing.size()])));
        } else {
            // Arbitrary pairs, Esc and F10 excepted so that sessions stay long.
            KeyPress k{static_cast<std::uint8_t>(byte(rng)), static_cast<std::uint8_t>(byte(rng))};
            if (k.character == 27 || (k.character == 0 && k.scan == 68)) k.character = 1;
            keys.push_back(k);
        }
    }
    return keys;
}

// Empty when everything holds, else what broke.
std::string checkInvariants(const SessionState& s, const Console& c, bool formOpened) {
    std::ostringstream why;
    const ScreenBuffer& b = c.buffer();
    if (b.cursorColumn < 1 || b.cursorColumn > ScreenColumns || b.cursorRow < 1 ||
        b.cursorRow > ScreenRows)
        why << "cursor outside the screen (" << b.cursorColumn << "," << b.cursorRow << "); ";
    if (!c.isFullScreenWindow())
        why << "window " << c.windowLeft() << "," << c.windowTop() << "," << c.windowRight() << ","
            << c.windowBottom() << " while waiting for a key; ";
    if (c.textColour() != 14 || c.backgroundColour() != 1)
        why << "colours " << c.textColour() << "/" << c.backgroundColour()
            << " instead of ColoursNormal; ";
    if (c.scrollCount() != 0) why << "the screen scrolled; ";
    // Nothing is typed on the title and the selection screens.
    if ((s.screen == Title || s.screen == ChooseCalendar) && b.cursorVisible())
        why << "cursor shown on screen " << s.screen << "; ";
    if (s.currentDay < first_day || s.currentDay > last_day)
        why << "currentDay " << s.currentDay << "; ";
    if (indexOf(s.currentCalendar) >= calendar_count)
        why << "currentCalendar " << indexOf(s.currentCalendar) << "; ";
    for (int k = 0; k < calendar_count; ++k)
        if (s.variantOf[k] < 1 || s.variantOf[k] > variant_count(static_cast<Calendar>(k)))
            why << "variantOf[" << k << "] " << +s.variantOf[k] << "; ";
    if (formOpened ? (s.yuan < 1 || s.yuan > 3) : (s.yuan != 0)) why << "yuan " << s.yuan << "; ";
    const HistoryRing& h = s.history;
    if (h.top < 0 || h.top > 9 || h.depth < 0 || h.depth > 9)
        why << "history top " << h.top << " depth " << h.depth << "; ";
    else {
        std::set<Day> seen;
        bool emptySeen = false;
        for (int i = 0; i < HistorySize; ++i) {
            const Day d = h.slots[(h.top + HistorySize - i) % HistorySize];
            if (d == EmptySlot) {
                emptySeen = true;
                continue;
            }
            if (emptySeen) why << "a used slot after an empty one; ";
            if (d < first_day || d > last_day) why << "saved day " << d << "; ";
            if (!seen.insert(d).second) why << "day " << d << " saved twice; ";
        }
    }
    return why.str();
}

// Empty when the program ended as it must, else what broke.
std::string checkEnd(const SessionState& s, const Console& c) {
    std::ostringstream why;
    if (s.screen != Quit && !(s.screen >= -4 && s.screen <= -1))
        why << "ended with screen " << s.screen << "; ";
    if (!c.isFullScreenWindow()) why << "ended with a window; ";
    const ScreenBuffer& b = c.buffer();
    if (!b.cursorVisible()) why << "ended with the cursor hidden; ";
    if (c.textColour() != 14 || c.backgroundColour() != 1) why << "ended in other colours; ";
    bool blank = true;
    for (int row = 1; row <= ScreenRows && blank; ++row)
        for (int column = 1; column <= ScreenColumns && blank; ++column)
            if (b.at(column, row).character != ' ') blank = false;
    if (!blank) why << "screen not cleared at the end; ";
    return why.str();
}

struct StormResult {
    long keys = 0;
    long sessions = 0;
    long onScreen[5] = {};  // keys read on each screen
    std::string failure;
};

// Random bytes, most of them the stuff of keys and sequences, cut into reads
// of random size; now and then the terminal goes quiet, so that a lone Esc is
// the Esc key. Ctrl-C is left out: the terminal, not a screen, ends on it.
std::vector<KeyPress> rawStormKeys(std::uint32_t seed, long bytes, const KeyTable* table,
                                   bool utf8) {
    static const std::string material =
        "\x1b\x1b\x1b[[[OO]P0123456789;;$^@~ABCDHFMPQRSZabcdpqwy\r\r\r\r\t\x7f\n"
        "gGjJhHdDwWmMyYtTcC-+\xc3\xa4\xb0\xc2\x9b";
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 255), percent(0, 99), piece(1, 64);
    KeyStream stream(KeyDecoderOptions{utf8, table});
    std::vector<KeyPress> keys;
    KeyPress k;
    for (long sent = 0; sent < bytes;) {
        std::string read;
        for (int n = piece(rng); n > 0; --n) {
            char c = percent(rng) < 60 ? material[rng() % material.size()]
                                       : static_cast<char>(byte(rng));
            if (c == 3) c = 'x';
            read += c;
        }
        sent += static_cast<long>(read.size());
        stream.feed(read);
        while (stream.next(false, k) == KeyStream::Ready)
            keys.push_back(k);
        if (percent(rng) < 3)
            while (stream.next(true, k) == KeyStream::Ready)
                keys.push_back(k);
    }
    while (stream.next(true, k) == KeyStream::Ready)
        keys.push_back(k);
    return keys;
}

StormResult runStorm(std::uint32_t seed, const std::vector<KeyPress>& keys,
                     bool endsOnlyByEscOrF10) {
    StormResult result;
    std::size_t next = 0;
    while (next < keys.size() && result.failure.empty()) {
        auto session = std::make_unique<ScriptedSession>();
        ++result.sessions;
        bool formOpened = false;
        const std::size_t base = next;
        session->terminal.beforeKey = [&] {
            if (session->s.screen == EnterDate || session->s.yuan != 0) formOpened = true;
            if (!result.failure.empty()) return;
            if (session->s.screen >= 1 && session->s.screen <= 4)
                ++result.onScreen[session->s.screen];
            std::string why = checkInvariants(session->s, session->console, formOpened);
            if (!why.empty()) {
                std::ostringstream msg;
                msg << "seed " << seed << ", key " << base + session->terminal.keysRead()
                    << " (screen " << session->s.screen << "): " << why;
                result.failure = msg.str();
                throw ScriptEnded{};
            }
        };
        session->run(std::vector<KeyPress>(keys.begin() + static_cast<long>(next), keys.end()));
        next += session->terminal.keysRead();
        if (!session->programEnded) break;
        if (endsOnlyByEscOrF10 && next > 0 && keys[next - 1] != KeyEsc &&
            keys[next - 1] != KeyF10) {
            std::ostringstream msg;
            msg << "seed " << seed << ": the program ended on key " << next - 1 << " ("
                << int(keys[next - 1].character) << "/" << int(keys[next - 1].scan) << ")";
            result.failure = msg.str();
            break;
        }
        if (const std::string why = checkEnd(session->s, session->console); !why.empty()) {
            std::ostringstream msg;
            msg << "seed " << seed << ", end after key " << next << ": " << why;
            result.failure = msg.str();
            break;
        }
        if (session->terminal.keysRead() == 0) break;
    }
    result.keys = static_cast<long>(next);
    return result;
}

TEST(KeyStorm, InvariantsHoldAfterEveryKey) {
    const long count = envNumber("VESK_STORM_KEYS", 60000);
    const long replay = envNumber("VESK_STORM_SEED", -1);
    const long seeds = replay >= 0 ? 1 : std::max(1L, envNumber("VESK_STORM_SEEDS", 8));
    const auto seedOf = [&](long i) {
        return static_cast<std::uint32_t>(replay >= 0 ? replay : 1000 + i);
    };
    std::vector<StormResult> results(static_cast<std::size_t>(seeds));
    std::atomic<long> nextSeed{0};
    auto work = [&] {
        for (long i; (i = nextSeed++) < seeds;)
            results[static_cast<std::size_t>(i)] =
                runStorm(seedOf(i), stormKeys(seedOf(i), count), false);
    };
    const long threads = std::min<long>(seeds, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (long t = 0; t < threads; ++t)
        pool.emplace_back(work);
    for (std::thread& t : pool)
        t.join();

    long total = 0, sessions = 0;
    long onScreen[5] = {};
    for (long i = 0; i < seeds; ++i) {
        const StormResult& r = results[static_cast<std::size_t>(i)];
        total += r.keys;
        sessions += r.sessions;
        for (int k = 0; k < 5; ++k)
            onScreen[k] += r.onScreen[k];
        EXPECT_TRUE(r.failure.empty()) << r.failure << "\nreplay with VESK_STORM_SEED=" << seedOf(i)
                                       << " VESK_STORM_KEYS=" << count;
    }
    std::printf(
        "key storm: %ld keys in %ld sessions; read on title %ld, selection %ld, entry %ld, "
        "result %ld\n",
        total, sessions, onScreen[1], onScreen[2], onScreen[3], onScreen[4]);
}

// Random bytes, not key names, on every screen: the program ends only by Esc
// or F10, and the day and the history hold after every key.
TEST(KeyStorm, RawBytesThroughTheRealDecoder) {
    const long bytes = envNumber("VESK_RAW_STORM_BYTES", 1000000);
    const long seeds = std::max(1L, envNumber("VESK_STORM_SEEDS", 8));
    std::vector<std::optional<TerminfoKeys>> tables = {std::nullopt};
    for (const char* name : {"xterm-256color", "rxvt-unicode-256color"})
        if (const std::optional<TerminfoEntry> e = loadEntry(name))
            tables.push_back(keysFromTerminfo(e->lookup(), true));
    std::vector<StormResult> results(static_cast<std::size_t>(seeds));
    std::atomic<long> nextSeed{0};
    auto work = [&] {
        for (long i; (i = nextSeed++) < seeds;) {
            const auto& table = tables[static_cast<std::size_t>(i) % tables.size()];
            const auto seed = static_cast<std::uint32_t>(5000 + i);
            results[static_cast<std::size_t>(i)] = runStorm(
                seed,
                rawStormKeys(seed, bytes / seeds, table ? &table->table : nullptr, i % 2 == 0),
                true);
        }
    };
    const long threads = std::min<long>(seeds, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (long t = 0; t < threads; ++t)
        pool.emplace_back(work);
    for (std::thread& t : pool)
        t.join();
    long total = 0, sessions = 0;
    long onScreen[5] = {};
    for (const StormResult& r : results) {
        total += r.keys;
        sessions += r.sessions;
        for (int k = 0; k < 5; ++k)
            onScreen[k] += r.onScreen[k];
        EXPECT_TRUE(r.failure.empty()) << r.failure;
    }
    for (int screen = 1; screen <= 4; ++screen)
        EXPECT_GT(onScreen[screen], 0) << "screen " << screen << " never reached";
    std::printf(
        "raw-byte storm: %ld bytes, %ld keys in %ld sessions; read on title %ld, selection %ld, "
        "entry %ld, result %ld\n",
        bytes, total, sessions, onScreen[1], onScreen[2], onScreen[3], onScreen[4]);
}

}  // namespace
}  // namespace vesk
