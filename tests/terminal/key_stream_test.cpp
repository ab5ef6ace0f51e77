// Keys from bytes as reads deliver them: a sequence split over reads waits
// for its end, one that never ends is dropped whole without being held.
#include "terminal/key_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"

namespace vesk {
namespace {

std::vector<KeyPress> drain(KeyStream& s, bool quiet) {
    std::vector<KeyPress> keys;
    KeyPress k;
    while (s.next(quiet, k) == KeyStream::Ready)
        keys.push_back(k);
    return keys;
}

TEST(KeyStream, ASequenceSplitOverReadsWaitsForItsEnd) {
    KeyStream s;
    s.feed("\x1b[1");
    EXPECT_TRUE(drain(s, false).empty());
    KeyPress k;
    EXPECT_EQ(s.next(false, k), KeyStream::Waiting);
    s.feed(
        ";2P"
        "x");
    EXPECT_EQ(drain(s, false), (std::vector<KeyPress>{KeyShiftF1, {'x', 45}}));
    EXPECT_EQ(s.next(false, k), KeyStream::Empty);
    // A lone Esc only once the terminal is quiet.
    s.feed("\x1b");
    EXPECT_EQ(s.next(false, k), KeyStream::Waiting);
    EXPECT_EQ(drain(s, true), (std::vector<KeyPress>{KeyEsc}));
}

// ESC [ and then digits without end (1 MB of them, in reads of 4 KB): held
// no longer than a sequence can be, dropped whole with its final byte, and
// the key after it is the first key out.
TEST(KeyStream, AnEndlessSequenceIsDroppedWholeAndNeverHeld) {
    for (const std::string& start : {std::string("\x1b["), std::string("\x1b]0;"),
                                     std::string("\x1bP"), std::string("\x1bO")}) {
        KeyStream s;
        s.feed(start);
        const std::string digits(4096, '7');
        for (int i = 0; i < 256; ++i) {
            s.feed(digits);
            EXPECT_TRUE(drain(s, false).empty()) << i;
            ASSERT_LE(s.held(), MaxSequence) << testing::PrintToString(start);
        }
        s.feed(start[1] == '[' || start[1] == 'O' ? "A" : "\x07");
        s.feed("g");
        EXPECT_EQ(drain(s, false), (std::vector<KeyPress>{{'g', 34}}))
            << testing::PrintToString(start);
    }
}

TEST(KeyStream, QuietEndsWhatWasCutOff) {
    KeyStream s;
    s.feed("\x1b[" + std::string(200, '1'));
    EXPECT_TRUE(drain(s, false).empty());
    // The terminal stopped: what comes later is new keys.
    EXPECT_TRUE(drain(s, true).empty());
    s.feed("5");
    EXPECT_EQ(drain(s, false), (std::vector<KeyPress>{{'5', 6}}));
}

}  // namespace
}  // namespace vesk
