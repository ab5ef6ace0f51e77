#include "present/names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "session_fixture.h"

namespace vesk {
namespace {

using testing::freshSession;

TEST(NamesTest, VariantNumbersRunThroughTheListInCalendarOrder) {
    SessionState s = freshSession();
    int expected = 1;
    for (int k = 0; k < DayNumber; ++k) {
        const auto kind = static_cast<CalendarKind>(k);
        for (int v = 1; v <= VariantCounts[k]; ++v, ++expected) {
            EXPECT_EQ(variantNumber(kind, v), expected) << calendarName(kind) << " " << v;
            s.variantOf[k] = static_cast<std::uint8_t>(v);
            EXPECT_EQ(variantName(s, kind), VariantNames[expected]);
            EXPECT_FALSE(variantName(s, kind).empty());
            EXPECT_LE(variantName(s, kind).size(), 21u);
        }
    }
    EXPECT_EQ(expected, 28);
    EXPECT_EQ(variantNumber(DayNumber, 1), 0);
    EXPECT_TRUE(variantName(s, DayNumber).empty());
    s.variantOf[Julian] = 2;
    EXPECT_EQ(variantName(s, Julian), "Spanish era");
    s.variantOf[Uighur] = 2;
    EXPECT_EQ(variantName(s, Uighur), "(al-Kashi)");
}

TEST(NamesTest, CalendarAndWeekdayNames) {
    EXPECT_EQ(calendarName(Gregorian), "Gregorian");
    EXPECT_EQ(calendarName(DayNumber), "Day Number");
    for (int k = 0; k < CalendarCount; ++k)
        EXPECT_LE(calendarName(static_cast<CalendarKind>(k)).size(), 10u);
    EXPECT_EQ(weekdayName(0), "Monday");
    EXPECT_EQ(weekdayName(6), "Sunday");
    EXPECT_EQ(weekdayName(7), "Monday");
    EXPECT_EQ(weekdayName(2451545), "Saturday");  // 1 January 2000
    EXPECT_EQ(weekdayName(9999999), "Wednesday");
}

TEST(NamesTest, UighurNamesAreCodePage437) {
    SessionState s = freshSession();
    EXPECT_EQ(monthName(s, Uighur, 3), "Uc\x81nc");
    EXPECT_EQ(monthName(s, Uighur, 4), "T\x94rt\x81nc");
    EXPECT_EQ(monthName(s, Uighur, 6), "Alt\x8Bnc");
    EXPECT_EQ(monthName(s, Uighur, 9), "Toquz\x8Bnc");
    EXPECT_EQ(monthName(s, Uighur, 13), "Shun");
}

struct MonthCase {
    CalendarKind kind;
    int variant;
    int month;
    const char* name;
    int shown;
};

TEST(NamesTest, ReorderedAndRenumberedMonths) {
    const MonthCase cases[] = {
        {Byzantine, 1, 1, "Tishrin I", 1},    {Byzantine, 2, 1, "Aylul", 1},
        {Byzantine, 2, 2, "Tishrin I", 2},    {Byzantine, 2, 12, "Ab", 12},
        {Persian, 1, 9, "Adhar", 9},          {Persian, 2, 9, "Andarjah", 13},
        {Persian, 3, 9, "Andarjah", 13},      {Persian, 3, 10, "Adhar", 9},
        {Persian, 3, 13, "Isfandarmadh", 12}, {Persian, 1, 13, "Andarjah", 13},
        {Maliki, 2, 9, "Adhar", 9},           {Maliki, 3, 9, "Adhar", 9},
        {Maliki, 3, 13, "Andarjah", 13},      {Hebrew, 1, 6, "Adar", 6},
        {Hebrew, 1, 7, "Ve-Adar", 13},        {Hebrew, 1, 8, "Nisan", 7},
        {Hebrew, 1, 13, "Ellul", 12},         {Gregorian, 1, 2, "February", 2},
        {Coptic, 1, 13, "Nisa", 13},          {Egyptian, 1, 13, "Epagomenai", 13},
        {Islamic, 1, 12, "Dhu'l-hijja", 12},
    };
    for (const MonthCase& c : cases) {
        SessionState s = freshSession();
        s.variantOf[c.kind] = static_cast<std::uint8_t>(c.variant);
        SCOPED_TRACE(std::string(calendarName(c.kind)) + " v" + std::to_string(c.variant) +
                     " month " + std::to_string(c.month));
        EXPECT_EQ(monthName(s, c.kind, c.month), c.name);
        EXPECT_EQ(monthNumber(s, c.kind, c.month), c.shown);
        EXPECT_EQ(monthFromNumber(s, c.kind, c.shown), c.month);
    }
}

// Every month of every variant has a distinct name and number, and the
// inverses undo the forward rules: the entry form keeps a month by name
// across a change of variant through them.
TEST(NamesTest, SlotsAndNumbersAreBijections) {
    for (int k = 0; k < DayNumber; ++k) {
        const auto kind = static_cast<CalendarKind>(k);
        for (int v = 1; v <= VariantCounts[k]; ++v) {
            SessionState s = freshSession();
            s.variantOf[k] = static_cast<std::uint8_t>(v);
            std::set<int> slots, numbers;
            std::set<std::string_view> names;
            for (int m = 1; m <= MonthCounts[k]; ++m) {
                const int slot = monthNameIndex(s, kind, m);
                const int shown = monthNumber(s, kind, m);
                EXPECT_EQ(monthFromNameIndex(s, kind, slot), m);
                EXPECT_EQ(monthFromNumber(s, kind, shown), m);
                EXPECT_GE(shown, 1);
                EXPECT_LE(shown, MonthCounts[k]);
                EXPECT_FALSE(monthName(s, kind, m).empty()) << k << " " << v << " " << m;
                EXPECT_LE(monthName(s, kind, m).size(), 12u);
                slots.insert(slot);
                numbers.insert(shown);
                names.insert(monthName(s, kind, m));
            }
            EXPECT_EQ(static_cast<int>(slots.size()), MonthCounts[k]);
            EXPECT_EQ(static_cast<int>(numbers.size()), MonthCounts[k]);
            EXPECT_EQ(static_cast<int>(names.size()), MonthCounts[k]);
        }
    }
}

TEST(NamesTest, KeepingAMonthByNameAcrossAVariantChange) {
    SessionState s = freshSession();
    const int slot = monthNameIndex(s, Byzantine, 12);  // Aylul, last month in variant 1
    cycleVariant(s, Byzantine, 9);
    EXPECT_EQ(monthFromNameIndex(s, Byzantine, slot), 1);
    EXPECT_EQ(monthName(s, Byzantine, 1), "Aylul");
}

TEST(NamesTest, OutOfRangeMonthsHaveNoName) {
    SessionState s = freshSession();
    EXPECT_TRUE(monthName(s, Gregorian, 13).empty());
    EXPECT_TRUE(monthName(s, Gregorian, 0).empty());
    EXPECT_TRUE(monthName(s, Hebrew, 14).empty());
    EXPECT_TRUE(monthName(s, Uighur, -5).empty());
    EXPECT_TRUE(monthName(s, DayNumber, 1).empty());
}

TEST(NamesTest, CycleVariantWrapsBothWays) {
    SessionState s = freshSession();
    s.variantOf[Persian] = 3;
    cycleVariant(s, Persian, 9);
    EXPECT_EQ(s.variantOf[Persian], 1);
    cycleVariant(s, Persian, 15);
    EXPECT_EQ(s.variantOf[Persian], 3);
    cycleVariant(s, Persian, 0);
    EXPECT_EQ(s.variantOf[Persian], 2);
    for (CalendarKind single : {Gregorian, Hebrew, DayNumber}) {
        cycleVariant(s, single, 9);
        EXPECT_EQ(s.variantOf[single], 1);
        cycleVariant(s, single, 15);
        EXPECT_EQ(s.variantOf[single], 1);
        EXPECT_FALSE(hasVariants(single));
    }
    for (CalendarKind k : {Julian, Egyptian, Byzantine, Coptic, Islamic, Persian, Maliki, Uighur})
        EXPECT_TRUE(hasVariants(k));
}

TEST(NamesTest, YuanSelection) {
    SessionState s = freshSession();
    s.yuan = 2;
    advanceYuan(s, Hebrew);
    EXPECT_EQ(s.yuan, 2);
    advanceYuan(s, Uighur);
    EXPECT_EQ(s.yuan, 3);
    advanceYuan(s, Uighur);
    EXPECT_EQ(s.yuan, 1);
    advanceYuan(s, Uighur);
    EXPECT_EQ(s.yuan, 2);
    resetYuan(s);
    EXPECT_EQ(s.yuan, 1);
    EXPECT_FALSE(hasYearsBeforeEra(Uighur));
    EXPECT_FALSE(hasYearsBeforeEra(DayNumber));
    EXPECT_TRUE(hasYearsBeforeEra(Hebrew));
    EXPECT_TRUE(hasYearsBeforeEra(Maliki));
}

}  // namespace
}  // namespace vesk
