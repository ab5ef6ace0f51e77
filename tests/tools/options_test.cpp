#include "tools/vesk_convert/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse/name_lookup.h"
#include "vesk/detail/ascii.h"
#include "vesk/western.h"

namespace vesk::convert {
namespace {

ParsedOptions parse(std::vector<std::string_view> args) {
    return parseArguments(args);
}

TEST(ConvertOptionsTest, Defaults) {
    const ParsedOptions p = parse({});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.options.from, Calendar::day_number);
    EXPECT_EQ(p.options.format, Format::Text);
    EXPECT_FALSE(p.options.allVariants);
    EXPECT_FALSE(p.options.hasRange);
    EXPECT_FALSE(p.options.csvColumn);
    EXPECT_TRUE(p.options.calendars.empty());
    for (int k = 0; k < calendar_count; ++k)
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
    EXPECT_EQ(o.from, Calendar::hebrew);
    EXPECT_EQ(o.variants[1], 2);
    EXPECT_EQ(o.variants[7], 3);
    EXPECT_EQ(o.format, Format::Json);
    EXPECT_TRUE(o.allVariants);
    EXPECT_FALSE(o.showMonthNumbers);
    EXPECT_TRUE(o.astronomicalCount);
    EXPECT_TRUE(o.negativeYears);
    EXPECT_EQ(o.inputs, (std::vector<std::string>{"23 Tebeth 5760", "-43-03-15", "--from"}));
}

TEST(ConvertOptionsTest, CalendarNamesByPrefixAndAlias) {
    using C = Calendar;
    const std::pair<const char*, Calendar> cases[] = {
        {"jd", C::day_number},  {"JD", C::day_number},   {"day number", C::day_number},
        {"Day", C::day_number}, {"g", C::gregorian},     {"jul", C::julian},
        {"UIGHUR", C::uighur},  {"m", C::maliki},        {"by", C::byzantine},
        {"Coptic", C::coptic},  {"islamic", C::islamic}, {"ISLAMIC/CIVIL-15", C::islamic},
    };
    for (const auto& [name, kind] : cases) {
        const ParsedOptions p = parse({"--from", name});
        ASSERT_TRUE(p.ok) << name << ": " << p.error;
        EXPECT_EQ(p.options.from, kind) << name;
    }
    // A variant key chooses the variant too.
    EXPECT_EQ(parse({"--from", "julian/spanish-era"}).options.variants[1], 2);
    EXPECT_EQ(parse({"--from", "islamic/civil-15"}).options.variants[6], 4);
}

// Every calendar of the library by its key and its name, whatever the table
// holds: a calendar added to the library is found without a change here.
TEST(ConvertOptionsTest, EveryCalendarOfTheLibraryByKeyAndName) {
    for (int k = 0; k < calendar_count; ++k) {
        const auto c = static_cast<Calendar>(k);
        for (std::string_view name : {calendar_key(c), calendar_name(c)}) {
            const ParsedOptions p = parse({"--from", name, "--to", name});
            ASSERT_TRUE(p.ok) << name << ": " << p.error;
            EXPECT_EQ(p.options.from, c);
            EXPECT_EQ(p.options.to, c);
        }
        for (int n = 1; n <= variant_count(c); ++n) {
            const Variant v{c, static_cast<std::uint8_t>(n)};
            const std::string byNumber = std::string(calendar_key(c)) + "=" + std::to_string(n);
            const std::string byPart =
                std::string(calendar_key(c)) + "=" + std::string(variant_part(v));
            for (const std::string& arg : {byNumber, byPart, std::string(variant_key(v))}) {
                if (arg == calendar_key(c)) continue;  // a calendar of one variant
                const ParsedOptions p = parse({"--variant", arg});
                ASSERT_TRUE(p.ok) << arg << ": " << p.error;
                EXPECT_EQ(p.options.variants[k], n) << arg;
            }
        }
    }
}

// The converter reads every key as the library does, in any ASCII case; its
// own words come only after the keys.
TEST(ConvertOptionsTest, KeysReadAsTheLibraryReadsThem) {
    const auto upper = [](std::string_view key) {
        std::string text(key);
        for (char& c : text)
            c = detail::ascii_upper(c);
        return text;
    };
    for (int k = 0; k < extended_calendar_count; ++k) {
        const auto c = static_cast<Calendar>(k);
        const CalendarMatch byKey = findCalendar(upper(calendar_key(c)));
        ASSERT_TRUE(byKey.ok) << calendar_key(c) << ": " << byKey.error;
        EXPECT_EQ(byKey.calendar, c);
        EXPECT_EQ(byKey.variant, 0);
        const int count = c == Calendar::western ? western_region_count() : variant_count(c);
        for (int n = 1; n <= count; ++n) {
            const Variant v{c, static_cast<std::uint8_t>(n)};
            const std::string key = upper(variant_key(v));
            Variant library{};
            ASSERT_TRUE(parse_variant_key(key, library)) << key;
            const CalendarMatch m = findCalendar(key);
            ASSERT_TRUE(m.ok) << key << ": " << m.error;
            EXPECT_EQ(m.calendar, library.calendar) << key;
            if (key.find('/') != std::string::npos) {
                EXPECT_EQ(m.variant, library.number) << key;
            }
        }
    }
    EXPECT_NE(findCalendar("WESTERN/xx").error.find("unknown region"), std::string::npos);
    EXPECT_NE(findCalendar("julian/xx").error.find("unknown variant"), std::string::npos);
}

TEST(ConvertOptionsTest, CalendarsToAndCsvColumn) {
    const ParsedOptions list = parse({"--calendars", "hebrew, Gregorian,islamic/civil-16,jd"});
    ASSERT_TRUE(list.ok) << list.error;
    EXPECT_EQ(list.options.calendars,
              (std::vector<Calendar>{Calendar::hebrew, Calendar::gregorian, Calendar::islamic}));
    EXPECT_EQ(list.options.variants[6], 3);

    const ParsedOptions to = parse({"--to", "heb", "--from", "greg"});
    ASSERT_TRUE(to.ok) << to.error;
    EXPECT_EQ(to.options.calendars, std::vector<Calendar>{Calendar::hebrew});
    EXPECT_EQ(to.options.format, Format::Template);
    EXPECT_EQ(to.options.formatTemplate, "%d %B %Y");
    EXPECT_EQ(parse({"--to", "jd"}).options.formatTemplate, "%J");
    EXPECT_EQ(parse({"--to", "jd", "--format", "json"}).options.format, Format::Json);

    const ParsedOptions byNumber = parse({"--csv-column", "3", "-"});
    ASSERT_TRUE(byNumber.ok) << byNumber.error;
    EXPECT_EQ(byNumber.options.csvColumnNumber, 3u);
    EXPECT_EQ(byNumber.options.format, Format::Csv);
    const ParsedOptions byName = parse({"--csv-column=Date of death", "--format", "csv"});
    ASSERT_TRUE(byName.ok) << byName.error;
    EXPECT_EQ(byName.options.csvColumnName, "Date of death");
    EXPECT_FALSE(parse({"--csv-column", "2", "--no-header"}).options.csvHeader);

    const ParsedOptions version = parse({"-V"});
    EXPECT_TRUE(version.ok && version.options.version);
    const ParsedOptions stdinInput = parse({"1", "-", "2"});
    EXPECT_EQ(stdinInput.options.inputs, (std::vector<std::string>{"1", "-", "2"}));
    EXPECT_EQ(parse({"--format", "%A, %d %B %Y %E (%J) 100%%"}).options.format, Format::Template);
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
        {"--variant", "julian=spanish"},
        {"--variant", "julian=1", "--variant", "julian=2"},
        {"--variant", "julian=1", "--variant", "julian/anno-domini"},
        {"--variant", "islamic/civil-17"},
        {"--variant", "gregorian=2"},
        {"--calendars", "gregorian,,julian"},
        {"--calendars", "gregorian,greg"},
        {"--calendars", "atlantis"},
        {"--calendars", "j"},
        {"--to", "hebrew", "--calendars", "julian"},
        {"--to", "hebrew", "--all-variants"},
        {"--to", "hebrew", "--to", "julian"},
        {"--format", "%d %Q"},
        {"--format", "%d %"},
        {"--format", "%"},
        {"--csv-column", "0"},
        {"--csv-column", ""},
        {"--csv-column", "2", "--format", "json"},
        {"--csv-column", "2", "--range", "1", "2"},
        {"--csv-column", "2", "2451545"},
        {"--csv-column", "Date", "--no-header"},
        {"--no-header"},
        {"-V=1"},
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
