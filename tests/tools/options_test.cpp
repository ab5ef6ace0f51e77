#include "tools/vesk_convert/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vesk::convert {
namespace {

ParsedOptions parse(std::vector<std::string_view> args) {
    return parseArguments(args);
}

TEST(ConvertOptionsTest, Defaults) {
    const ParsedOptions p = parse({});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.options.from, DayNumber);
    EXPECT_EQ(p.options.format, Format::Text);
    EXPECT_FALSE(p.options.allVariants);
    EXPECT_FALSE(p.options.hasRange);
    for (int k = 0; k < CalendarCount; ++k)
        EXPECT_EQ(p.options.variants[k], 1);
    EXPECT_TRUE(p.options.showMonthNumbers);
}

TEST(ConvertOptionsTest, EveryOptionInBothSpellings) {
    const ParsedOptions p =
        parse({"--from", "HEB", "--variant", "julian=2", "--variant=Persian=3", "--format=json",
               "--all-variants", "--no-month-numbers", "--astronomical-years", "--negative-years",
               "23 Tebeth 5760", "-43-03-15", "--", "--from"});
    ASSERT_TRUE(p.ok) << p.error;
    const Options& o = p.options;
    EXPECT_EQ(o.from, Hebrew);
    EXPECT_EQ(o.variants[Julian], 2);
    EXPECT_EQ(o.variants[Persian], 3);
    EXPECT_EQ(o.format, Format::Json);
    EXPECT_TRUE(o.allVariants);
    EXPECT_FALSE(o.showMonthNumbers);
    EXPECT_TRUE(o.astronomicalCount);
    EXPECT_TRUE(o.negativeYears);
    EXPECT_EQ(o.inputs, (std::vector<std::string>{"23 Tebeth 5760", "-43-03-15", "--from"}));
}

TEST(ConvertOptionsTest, CalendarNamesByPrefixAndAlias) {
    const std::pair<const char*, CalendarKind> cases[] = {
        {"jd", DayNumber}, {"JD", DayNumber},  {"day number", DayNumber}, {"Day", DayNumber},
        {"g", Gregorian},  {"jul", Julian},    {"UIGHUR", Uighur},        {"m", Maliki},
        {"by", Byzantine}, {"Coptic", Coptic},
    };
    for (const auto& [name, kind] : cases) {
        const ParsedOptions p = parse({"--from", name});
        ASSERT_TRUE(p.ok) << name << ": " << p.error;
        EXPECT_EQ(p.options.from, kind) << name;
    }
}

TEST(ConvertOptionsTest, RangeAndStep) {
    const ParsedOptions p = parse({"--range", "2000000", "2999999", "--step", "7"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_TRUE(p.options.hasRange);
    EXPECT_EQ(p.options.rangeFirst, "2000000");
    EXPECT_EQ(p.options.rangeLast, "2999999");
    EXPECT_EQ(p.options.step, 7);
    // Range ends may be dates with a leading minus.
    EXPECT_TRUE(parse({"--from", "julian", "--range", "-43-03-15", "-43-03-20"}).ok);
}

TEST(ConvertOptionsTest, UsageErrors) {
    const std::vector<std::vector<std::string_view>> cases = {
        {"--bogus"},
        {"-x"},
        {"--from"},
        {"--from", "j"},  // Julian or jd
        {"--from", "Martian"},
        {"--from", ""},
        {"--variant", "julian"},
        {"--variant", "julian=3"},
        {"--variant", "julian=0"},
        {"--variant", "julian=-1"},
        {"--variant", "hebrew=2"},
        {"--variant", "nowhere=1"},
        {"--variant", "julian=99999999999999999999"},
        {"--format", "xml"},
        {"--format"},
        {"--range", "1"},
        {"--range", "1", "2", "--range", "3", "4"},
        {"--range", "1", "2", "5"},
        {"--step", "2"},
        {"--range", "1", "2", "--step", "0"},
        {"--range", "1", "2", "--step", "x"},
        {"--help=yes"},
        {"--all-variants=1"},
    };
    for (const auto& args : cases) {
        const ParsedOptions p = parse(args);
        std::string joined;
        for (auto a : args)
            joined += std::string(a) + " ";
        EXPECT_FALSE(p.ok) << joined;
        EXPECT_FALSE(p.error.empty()) << joined;
        EXPECT_EQ(p.error.find('\n'), std::string::npos) << joined;
    }
}

TEST(ConvertOptionsTest, ArbitraryBytesNeverBreakTheParser) {
    std::uint32_t seed = 12345;
    auto next = [&seed]() { return seed = seed * 1664525u + 1013904223u; };
    const char* prefixes[] = {"--from", "--variant", "--format", "--range", "--step", "-", "--"};
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::string> owned;
        const int count = static_cast<int>(next() % 5);
        for (int i = 0; i < count; ++i) {
            std::string arg = (next() % 2) ? prefixes[next() % 7] : "";
            const int length = static_cast<int>(next() % 12);
            for (int k = 0; k < length; ++k)
                arg.push_back(static_cast<char>(next() >> 24));
            owned.push_back(arg);
        }
        std::vector<std::string_view> args(owned.begin(), owned.end());
        const ParsedOptions p = parseArguments(args);
        if (!p.ok) {
            EXPECT_FALSE(p.error.empty());
        }
    }
}

}  // namespace
}  // namespace vesk::convert
