// The decoder on random byte strings, with and without a terminal's table:
// it always ends, takes every byte, yields only PC key pairs, gives Esc and
// F10 only for their own sequences, and does not care how the bytes were
// split into reads.
//
// VESK_DECODER_STRINGS (default 3000) strings per table and locale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "console/keys.h"
#include "terminal/key_decoder.h"
#include "terminal/key_stream.h"
#include "tests/terminal/terminfo_entry.h"

namespace vesk {
namespace {

long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::strtol(v, nullptr, 10) : fallback;
}

// Random bytes, half of them drawn from what sequences are made of.
std::string randomBytes(std::mt19937& rng) {
    static const std::string material =
        "\x1b\x1b\x1b\x1b[[[OOO]P_^X\\0123456789;;:<?$$^^@~~~ABCDHFMPQRSZabcdpqwy\x07\r\n\t\x03"
        "\x7f\xc2\xc3\xce\xd0\xe2\x82\xac\xb0\xb1\xa4\x9b\x9c\xff";
    std::uniform_int_distribution<int> length(1, 80), byte(0, 255), coin(0, 1);
    std::string s;
    const int n = length(rng);
    for (int i = 0; i < n; ++i)
        s += coin(rng) ? static_cast<char>(byte(rng)) : material[rng() % material.size()];
    return s;
}

std::set<std::pair<int, int>> pcPairs() {
    std::set<std::pair<int, int>> all;
    for (int c = 0; c < 128; ++c) {
        const KeyPress k = keyFor(static_cast<std::uint8_t>(c));
        all.insert({k.character, k.scan});
        if (scanCodeOf(static_cast<std::uint8_t>(c)) != 0) all.insert({0, scanCodeOf(c)});
    }
    for (int c = 128; c < 256; ++c)
        all.insert({c, 0});
    for (int s = 59; s <= 68; ++s)  // F1..F10
        all.insert({0, s});
    for (int s = 84; s <= 113; ++s)  // with Shift, Ctrl, Alt
        all.insert({0, s});
    for (int s = 120; s <= 129; ++s)  // Alt with a digit
        all.insert({0, s});
    for (int s : {15, 71, 72, 73, 75, 76, 77, 79, 80, 81, 82, 83})  // Shift-Tab, arrows, editing
        all.insert({0, s});
    all.insert({KeyEnter.character, KeyEnter.scan});
    return all;
}

struct Table {
    std::string name;
    std::optional<TerminfoKeys> keys;
};

std::vector<Table> tables() {
    std::vector<Table> all{{"no table", std::nullopt}};
    for (const char* name :
         {"xterm-256color", "rxvt-unicode-256color", "linux", "scoansi", "wy60", "hpterm"})
        if (const std::optional<TerminfoEntry> e = loadEntry(name))
            all.push_back({name, keysFromTerminfo(e->lookup(), true)});
    return all;
}

TEST(KeyDecoderProperty, RandomBytesEndWithEveryByteTakenAndOnlyPcPairs) {
    const long count = envNumber("VESK_DECODER_STRINGS", 3000);
    const std::set<std::pair<int, int>> allowed = pcPairs();
    const std::regex ownF10("\x1b(0|\\[0*21(;0*1?)?~)");
    std::mt19937 rng(20240611);
    long keysSeen = 0, escs = 0, f10s = 0;
    for (const Table& t : tables()) {
        std::set<std::string> tableF10;
        if (t.keys)
            for (const KeyBinding& b : t.keys->table.bindings())
                if (b.key == KeyF10) tableF10.insert(b.bytes);
        for (bool utf8 : {true, false}) {
            const KeyDecoderOptions options{utf8, t.keys ? &t.keys->table : nullptr};
            for (long n = 0; n < count; ++n) {
                const std::string bytes = randomBytes(rng);
                const std::string where =
                    t.name + (utf8 ? " utf-8 " : " 8-bit ") + testing::PrintToString(bytes);
                // Step by step, as if the terminal went quiet at the end.
                std::vector<KeyPress> stepped;
                std::size_t at = 0;
                while (at < bytes.size()) {
                    const std::string_view rest = std::string_view(bytes).substr(at);
                    const DecodedKey d = decodeKey(rest, false, options);
                    ASSERT_NE(d.kind, DecodedKey::Incomplete) << where;
                    ASSERT_GE(d.length, 1u) << where;
                    ASSERT_LE(d.length, rest.size()) << where;
                    const std::string taken(rest.substr(0, d.length));
                    at += d.length;
                    if (d.rest != DecodedKey::Nothing) {
                        const RestEnd r = skipRest(std::string_view(bytes).substr(at), d.rest);
                        at = r.ended ? at + r.length : bytes.size();
                    }
                    if (d.kind != DecodedKey::Key) continue;
                    stepped.push_back(d.key);
                    ++keysSeen;
                    ASSERT_TRUE(allowed.count({d.key.character, d.key.scan}))
                        << where << " gave " << int(d.key.character) << "/" << int(d.key.scan);
                    if (d.key == KeyEsc) {
                        ++escs;
                        ASSERT_EQ(taken, "\x1b") << where;
                        ASSERT_TRUE(at == bytes.size() || bytes[at] == '\x1b') << where;
                    }
                    if (d.key == KeyF10) {
                        ++f10s;
                        ASSERT_TRUE(tableF10.count(taken) || std::regex_match(taken, ownF10))
                            << where << " took " << testing::PrintToString(taken);
                    }
                }
                ASSERT_EQ(stepped, decodeKeys(bytes, options)) << where;
                // The same bytes in reads of any size give the same keys.
                KeyStream stream(options);
                std::vector<KeyPress> streamed;
                std::size_t fed = 0;
                while (fed < bytes.size()) {
                    const std::size_t piece =
                        std::min<std::size_t>(1 + rng() % 7, bytes.size() - fed);
                    stream.feed(std::string_view(bytes).substr(fed, piece));
                    fed += piece;
                    KeyPress k;
                    while (stream.next(false, k) == KeyStream::Ready)
                        streamed.push_back(k);
                    ASSERT_LE(stream.held(), MaxSequence + 8) << where;
                }
                KeyPress k;
                while (stream.next(true, k) == KeyStream::Ready)
                    streamed.push_back(k);
                ASSERT_EQ(stream.held(), 0u) << where;
                ASSERT_EQ(streamed, stepped) << where;
            }
        }
    }
    std::printf("%ld keys, %ld Esc, %ld F10 from random bytes\n", keysSeen, escs, f10s);
    EXPECT_GT(escs, 0);
    EXPECT_GT(f10s, 0);
}

}  // namespace
}  // namespace vesk
