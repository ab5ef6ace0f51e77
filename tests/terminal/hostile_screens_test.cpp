// Hostile byte strings through the real decoder (with the tables of xterm
// and rxvt, and none) on every screen: the program goes on, the screen and
// the day stay as they were.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/keys.h"
#include "terminal/key_decoder.h"
#include "tests/support/scripted_session.h"
#include "tests/terminal/hostile_sequences.h"
#include "tests/terminal/terminfo_entry.h"

namespace vesk {
namespace {

struct Screen {
    const char* name;
    std::vector<KeyPress> keys;  // from the start
};

std::vector<Screen> screens() {
    const std::vector<KeyPress> entry = {KeyEnter, keyFor('g')};
    std::vector<KeyPress> result = entry;
    for (KeyPress k : keysFor("1\r\r2000\r"))
        result.push_back(k);
    std::vector<KeyPress> year = entry;
    for (KeyPress k : keysFor("15\r"))
        year.push_back(k);
    std::vector<KeyPress> prompt = result;
    prompt.push_back(KeyF3);
    return {{"title", {}},        {"selection", {KeyEnter}}, {"entry form", entry},
            {"year field", year}, {"result", result},        {"day-count prompt", prompt}};
}

TEST(HostileSequences, NoneEndsTheProgramOrChangesAScreen) {
    std::vector<std::optional<TerminfoKeys>> tables = {std::nullopt};
    for (const char* name : {"xterm-256color", "rxvt-unicode-256color"})
        if (const std::optional<TerminfoEntry> e = loadEntry(name))
            tables.push_back(keysFromTerminfo(e->lookup(), true));
    for (const Screen& screen : screens()) {
        for (const auto& table : tables) {
            for (bool utf8 : {true, false}) {
                const KeyDecoderOptions options{utf8, table ? &table->table : nullptr};
                for (const Hostile& h : hostileSequences()) {
                    // The same keys to the screen in two sessions, the second
                    // with the decoded bytes after them.
                    ScriptedSession plain, hit;
                    plain.run(screen.keys);
                    ASSERT_FALSE(plain.programEnded) << screen.name;
                    const std::vector<KeyPress> keys = decodeKeys(h.bytes, options);
                    if (h.noKey) {
                        EXPECT_TRUE(keys.empty()) << h.what;
                    }
                    std::vector<KeyPress> all = screen.keys;
                    all.insert(all.end(), keys.begin(), keys.end());
                    hit.run(all);
                    const std::string where = std::string(screen.name) + ", " + h.what +
                                              (utf8 ? ", UTF-8" : ", 8-bit") +
                                              (table ? ", with a table" : "");
                    EXPECT_FALSE(hit.programEnded) << where;
                    EXPECT_EQ(hit.s.screen, plain.s.screen) << where;
                    EXPECT_EQ(hit.s.currentDay, plain.s.currentDay) << where;
                    EXPECT_TRUE(hit.screen() == plain.screen()) << where << ": the screen changed";
                }
            }
        }
    }
}

}  // namespace
}  // namespace vesk
