#include "tools/vesk_convert/input_parse.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/calendar.h"
#include "tools/vesk_convert/name_lookup.h"

namespace vesk::convert {
namespace {

SessionState session() {
    SessionState s{};
    initCalendarEngine(s);
    return s;
}

struct DateCase {
    CalendarKind kind;
    int variant;
    const char* text;
    CalendarDate expected;
};

TEST(ConvertInputTest, DatesInBothForms) {
    const DateCase cases[] = {
        {Hebrew, 1, "23 Tebeth 5760", {23, 4, 5760}},
        {Julian, 1, "15 3 -43", {15, 3, -43}},
        {Gregorian, 1, "2000-01-01", {1, 1, 2000}},
        {Julian, 1, "-43-03-15", {15, 3, -43}},
        {Julian, 1, "+43-03-15", {15, 3, 43}},
        {Gregorian, 1, "  1\tjanuary   2000  ", {1, 1, 2000}},
        {Gregorian, 1, "1 JAN 0", {1, 1, 0}},
        {Gregorian, 1, "31 dec 22666", {31, 12, 22666}},
        {Gregorian, 1, "2000-feb-29", {29, 2, 2000}},
        // Shown numbers: Nisan is 7, Ve-Adar 13.
        {Hebrew, 1, "1 7 5760", {1, 8, 5760}},
        {Hebrew, 1, "1 13 5760", {1, 7, 5760}},
        {Hebrew, 1, "5760-13-01", {1, 7, 5760}},
        {Hebrew, 1, "1 Ve-Adar 5760", {1, 7, 5760}},
        {Hebrew, 1, "5760-Ve-Adar-01", {1, 7, 5760}},
        {Hebrew, 1, "1 adar 5760", {1, 6, 5760}},  // exact beats prefix of nothing else
        // Names with blanks and marks.
        {Islamic, 1, "12 Rabi` I 1420", {12, 3, 1420}},
        {Islamic, 1, "12 rabi i 1420", {12, 3, 1420}},
        {Islamic, 1, "12 Rabi` II 1420", {12, 4, 1420}},
        {Islamic, 1, "1 dhul-h 1420", {1, 12, 1420}},
        {Byzantine, 1, "1 Tishrin I 2300", {1, 1, 2300}},
        {Byzantine, 1, "1 tishrin ii 2300", {1, 2, 2300}},
        {Uighur, 1, "3 Ucunc 761", {3, 3, 761}},
        {Uighur, 1, "3 U\xC3\xA7\xC3\xBCnc 761", {3, 3, 761}},  // UTF-8, c with cedilla too
        {Uighur, 1, "3 Uc\xC3\xBCnc 761", {3, 3, 761}},
        {Uighur, 1, "3 Uc\x81nc 761", {3, 3, 761}},  // code page 437 byte
        {Uighur, 1, "1 T\xC3\x96RT\xC3\x9CNC 761", {1, 4, 761}},
        {Uighur, 1, "1 toquzinc -5", {1, 9, -5}},
        {Uighur, 1, "1 shun 2", {1, 13, 2}},
        // Reordering variants: names and numbers follow the variant.
        {Byzantine, 2, "1 Aylul 2300", {1, 1, 2300}},
        {Byzantine, 2, "1 1 2300", {1, 1, 2300}},
        {Persian, 3, "1 Andarjah 1000", {1, 9, 1000}},
        {Persian, 3, "1 13 1000", {1, 9, 1000}},
        {Persian, 3, "1 9 1000", {1, 10, 1000}},
        {Persian, 1, "1 Andarjah 1000", {1, 13, 1000}},
        {Maliki, 1, "1 Andarjah 900", {1, 13, 900}},
    };
    for (const DateCase& c : cases) {
        SessionState s = session();
        s.variantOf[c.kind] = static_cast<std::uint8_t>(c.variant);
        const ParsedInput p = parseInput(c.text, c.kind, s);
        ASSERT_EQ(p.kind, ParsedInput::Kind::Date) << c.text << ": " << p.error;
        EXPECT_EQ(p.date, c.expected) << c.text;
    }
}

TEST(ConvertInputTest, DayNumbers) {
    const SessionState s = session();
    const std::pair<const char*, JulianDay> good[] = {
        {"0", 0}, {"9999999", 9999999}, {" 2451545 ", 2451545}, {"+12", 12}, {"0002", 2}};
    for (const auto& [text, day] : good) {
        const ParsedInput p = parseInput(text, DayNumber, s);
        ASSERT_EQ(p.kind, ParsedInput::Kind::Day) << text << ": " << p.error;
        EXPECT_EQ(p.day, day);
    }
    for (const char* bad : {"-1", "10000000", "99999999999999999999999", "-99999999999999"}) {
        const ParsedInput p = parseInput(bad, DayNumber, s);
        EXPECT_EQ(p.kind, ParsedInput::Kind::Error) << bad;
        EXPECT_EQ(p.error, "day number outside 0 to 9999999") << bad;
    }
    for (const char* bad : {"", "  ", "12a", "1 2", "2000-01-01", "0x10", "1e5", "+", "-"}) {
        const ParsedInput p = parseInput(bad, DayNumber, s);
        EXPECT_EQ(p.kind, ParsedInput::Kind::Error) << bad;
        EXPECT_FALSE(p.error.empty());
    }
}

struct BadCase {
    CalendarKind kind;
    const char* text;
    const char* errorStart;
};

TEST(ConvertInputTest, RefusedInputsSayWhy) {
    const BadCase cases[] = {
        {Gregorian, "0 1 2000", "day \"0\" out of range"},
        {Gregorian, "32 1 2000", "day \"32\" out of range"},
        {Gregorian, "999999999999 1 2000", "day \"999999999999\" out of range"},
        {Gregorian, "1 13 2000", "month \"13\" out of range (1 to 12 in the Gregorian calendar)"},
        {Gregorian, "1 0 2000", "month \"0\" out of range"},
        {Hebrew, "1 14 5760", "month \"14\" out of range (1 to 13"},
        {Gregorian, "1 Ju 2000", "ambiguous month \"Ju\" (June, July)"},
        {Gregorian, "1 Tebeth 2000", "unknown month \"Tebeth\" in the Gregorian calendar"},
        {Gregorian, "x 1 2000", "malformed day"},
        {Gregorian, "1 1 20x0", "malformed year"},
        {Gregorian, "1 1 --5", "malformed year"},
        {Gregorian, "1 2000", "malformed date"},
        {Gregorian, "2000-01", "malformed date"},
        {Gregorian, "20000101", "malformed date"},
        {Gregorian, "2000--01", "empty month"},
        {Gregorian, "-", "malformed date"},
        {Gregorian, "", "empty input"},
    };
    for (const BadCase& c : cases) {
        const ParsedInput p = parseInput(c.text, c.kind, session());
        EXPECT_EQ(p.kind, ParsedInput::Kind::Error) << c.text;
        EXPECT_EQ(p.error.rfind(c.errorStart, 0), 0u) << c.text << " gave: " << p.error;
    }
}

TEST(ConvertInputTest, LargeYearsAreKeptForTheRangeCheck) {
    const ParsedInput p = parseInput("1 1 99999999999999", Gregorian, session());
    ASSERT_EQ(p.kind, ParsedInput::Kind::Date);
    EXPECT_GE(p.date.year, YearLimit);
    const ParsedInput q = parseInput("1 1 -99999999999999", Gregorian, session());
    ASSERT_EQ(q.kind, ParsedInput::Kind::Date);
    EXPECT_LE(q.date.year, -YearLimit);
}

TEST(ConvertInputTest, ArbitraryBytesNeverBreakTheParser) {
    const SessionState s = session();
    std::uint32_t seed = 99;
    auto next = [&seed]() { return seed = seed * 1664525u + 1013904223u; };
    const char alphabet[] = "0123456789 -+\tJjaNnUu\xC3\xBC\x81\x80\xFF`'";
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int length = static_cast<int>(next() % 24);
        for (int k = 0; k < length; ++k) {
            text.push_back((next() % 4) ? alphabet[next() % (sizeof alphabet - 1)]
                                        : static_cast<char>(next() >> 24));
        }
        const auto kind = static_cast<CalendarKind>(next() % CalendarCount);
        const ParsedInput p = parseInput(text, kind, s);
        if (p.kind == ParsedInput::Kind::Error) {
            EXPECT_FALSE(p.error.empty());
        } else if (p.kind == ParsedInput::Kind::Date) {
            EXPECT_GE(p.date.day, 1);
            EXPECT_LE(p.date.day, 31);
            EXPECT_GE(p.date.month, 1);
            EXPECT_LE(p.date.month, 13);
        }
    }
    // A very long line.
    const std::string longLine(1 << 20, '7');
    EXPECT_EQ(parseInput(longLine, DayNumber, s).kind, ParsedInput::Kind::Error);
    EXPECT_EQ(parseInput("1 " + longLine + " 5", Gregorian, s).kind, ParsedInput::Kind::Error);
}

}  // namespace
}  // namespace vesk::convert
