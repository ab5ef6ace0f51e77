// The converter's output does not change when its code is reworked: the
// bytes of a fixed set of runs are checked against the fingerprints the
// program gave before (for the text lines, against the screens' own
// composition too).
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "present/names.h"
#include "present/wording.h"
#include "session/adapter.h"
#include "tools/vesk_convert/program.h"
#include "tools/vesk_convert/text_utils.h"
#include "vesk/vesk.h"

namespace vesk::convert {
namespace {

std::string run(const std::vector<std::string_view>& args) {
    StringLineSource in("");
    StringSink out, err;
    EXPECT_EQ(runMain(args, in, out, err), 0) << err.text();
    return out.text();
}

std::uint64_t fnv1a(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

struct Fingerprint {
    std::vector<std::string_view> args;
    std::uint64_t hash;
    std::size_t size;
};

// Taken from the program before its formats were rebuilt around one buffer:
// a change of output shows here. Where the output changes on purpose, the new
// values are the ones the failure prints (the runs without --all-variants
// changed with the Islamic default, the civil reckoning).
TEST(OutputStabilityTest, BytesAsBefore) {
    const Fingerprint cases[] = {
        {{"--format", "text", "--all-variants", "--range", "2459000", "2459400"},
         0x0c33666b35315888ull,
         768556},
        {{"--format", "text", "--all-variants", "--range", "0", "9999999", "--step", "99991"},
         0x8021c466cc57abc9ull,
         169379},
        {{"--format", "text", "--negative-years", "--astronomical-years", "--no-month-numbers",
          "--range", "0", "30000", "--step", "11"},
         0xdc9bed9a03d6465dull,
         1821617},
        {{"--format", "json", "--all-variants", "--range", "2459000", "2459400"},
         0xdbc4b7b4e9ff8d76ull,
         3388908},
        {{"--format", "json", "--all-variants", "--range", "0", "9999999", "--step", "99991"},
         0x02ff6c34ecef6deaull,
         859217},
        {{"--format", "json", "--negative-years", "--astronomical-years", "--no-month-numbers",
          "--range", "0", "30000", "--step", "11"},
         0x7a6d997a4b476cb5ull,
         8399503},
        {{"--format", "csv", "--all-variants", "--range", "2459000", "2459400"},
         0x8ee937f2572e8b6full,
         621098},
        {{"--format", "csv", "--all-variants", "--range", "0", "9999999", "--step", "99991"},
         0x2b4a864d20482a91ull,
         168107},
        {{"--format", "csv", "--negative-years", "--astronomical-years", "--no-month-numbers",
          "--range", "0", "30000", "--step", "11"},
         0x7a697183ddab4125ull,
         1682047},
        {{"--format", "%A|%-d|%-m|%B|%-Y|%Ey|%EC|%J|%Q|%K", "--all-variants", "--range", "2459000",
          "2459400"},
         0x2601712aa0dc33a4ull,
         854229},
        {{"--format", "%A|%-d|%-m|%B|%-Y|%Ey|%EC|%J|%Q|%K", "--all-variants", "--range", "0",
          "9999999", "--step", "99991"},
         0x0d0de603296a7780ull,
         221152},
        {{"--format", "%A|%-d|%-m|%B|%-Y|%Ey|%EC|%J|%Q|%K", "--negative-years",
          "--astronomical-years", "--no-month-numbers", "--range", "0", "30000", "--step", "11"},
         0xce6bc99765f47f11ull,
         2068025},
    };
    for (const Fingerprint& f : cases) {
        const std::string out = run(f.args);
        std::string joined;
        for (std::string_view a : f.args)
            joined += std::string(a) + " ";
        EXPECT_EQ(out.size(), f.size) << joined;
        EXPECT_EQ(fnv1a(out), f.hash) << joined << std::hex << "now 0x" << fnv1a(out);
    }
}

// Each text line of a run of consecutive days, over months and years, is the
// line the screens compose for that day: the lines kept from one day to the
// next change with the day as they should.
TEST(OutputStabilityTest, TextLinesAreTheScreensOverARun) {
    const Day first = 2459000, last = 2459800;
    for (const bool toggles : {false, true}) {
        std::vector<std::string_view> args = {"--all-variants", "--range", "2459000", "2459800"};
        if (toggles)
            args.insert(args.end(),
                        {"--negative-years", "--astronomical-years", "--no-month-numbers"});
        std::istringstream text(run(args));
        SessionState s{};
        initCalendarEngine(s);
        s.yuan = 1;
        s.showMonthNumbers = !toggles;
        s.astronomicalCount = toggles;
        s.negativeYears = toggles;
        for (Day day = first; day <= last; ++day) {
            std::string line;
            if (day != first) std::getline(text, line);  // the blank line between inputs
            std::getline(text, line);
            ASSERT_EQ(line, std::string(weekday_name(weekday(day))) + ", Julian Day Number " +
                                std::to_string(day));
            for (int k = 0; k < indexOf(Calendar::day_number); ++k) {
                const auto kind = static_cast<Calendar>(k);
                for (int v = 1; v <= variant_count(static_cast<Calendar>(k)); ++v) {
                    s.variantOf[k] = static_cast<std::uint8_t>(v);
                    std::int32_t d = 0, m = 0, y = 0;
                    dayToDate(s, kind, day, d, m, y);
                    const DateLineText expected = composeDateLine(s, kind, day, {d, m, y});
                    std::getline(text, line);
                    std::string date;
                    appendCp437(date, expected.dateText());
                    ASSERT_EQ(line.compare(21, date.size(), date), 0)
                        << day << " " << calendarName(kind) << " " << v << ": " << line;
                    if (expected.hasCycleLine) {
                        std::getline(text, line);
                        std::string cycle(24, ' ');
                        appendCp437(cycle, expected.cycleLine);
                        ASSERT_EQ(line, cycle) << day;
                    }
                }
                s.variantOf[k] = 1;
            }
        }
    }
}

}  // namespace
}  // namespace vesk::convert
