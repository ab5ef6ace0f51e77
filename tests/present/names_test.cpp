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
    for (int k = 0; k < indexOf(Calendar::day_number); ++k) {
        const auto kind = static_cast<Calendar>(k);
        for (int v = 1; v <= variant_count(static_cast<Calendar>(k)); ++v, ++expected) {
            s.variantOf[k] = static_cast<std::uint8_t>(v);
            EXPECT_EQ(variantName(s, kind), detail::variant_rows[expected - 1].name)
                << calendarName(kind) << " " << v;
            EXPECT_FALSE(variantName(s, kind).empty());
            EXPECT_LE(variantName(s, kind).size(), 21u);
        }
    }
    EXPECT_EQ(expected, 28);
    EXPECT_TRUE(variantName(s, Calendar::day_number).empty());
    s.variantOf[Calendar::julian] = 2;
    EXPECT_EQ(variantName(s, Calendar::julian), "Spanish era");
    s.variantOf[Calendar::uighur] = 2;
    EXPECT_EQ(variantName(s, Calendar::uighur), "(al-Kashi)");
}

TEST(NamesTest, CalendarAndWeekdayNames) {
    EXPECT_EQ(calendarName(Calendar::gregorian), "Gregorian");
    EXPECT_EQ(calendarName(Calendar::day_number), "Day Number");
    for (int k = 0; k < calendar_count; ++k)
        EXPECT_LE(calendarName(static_cast<Calendar>(k)).size(), 10u);
    EXPECT_EQ(weekdayName(0), "Monday");
    EXPECT_EQ(weekdayName(6), "Sunday");
    EXPECT_EQ(weekdayName(7), "Monday");
    EXPECT_EQ(weekdayName(2451545), "Saturday");  // 1 January 2000
    EXPECT_EQ(weekdayName(9999999), "Wednesday");
}

TEST(NamesTest, UighurNamesAreCodePage437) {
    SessionState s = freshSession();
    EXPECT_EQ(monthName(s, Calendar::uighur, 3), "Uc\x81nc");
    EXPECT_EQ(monthName(s, Calendar::uighur, 4), "T\x94rt\x81nc");
    EXPECT_EQ(monthName(s, Calendar::uighur, 6), "Alt\x8Bnc");
    EXPECT_EQ(monthName(s, Calendar::uighur, 9), "Toquz\x8Bnc");
    EXPECT_EQ(monthName(s, Calendar::uighur, 13), "Shun");
}

struct MonthCase {
    Calendar kind;
    int variant;
    int month;
    const char* name;
    int shown;
};

TEST(NamesTest, ReorderedAndRenumberedMonths) {
    const MonthCase cases[] = {
        {Calendar::byzantine, 1, 1, "Tishrin I", 1},
        {Calendar::byzantine, 2, 1, "Aylul", 1},
        {Calendar::byzantine, 2, 2, "Tishrin I", 2},
        {Calendar::byzantine, 2, 12, "Ab", 12},
        {Calendar::persian, 1, 9, "Adhar", 9},
        {Calendar::persian, 2, 9, "Andarjah", 13},
        {Calendar::persian, 3, 9, "Andarjah", 13},
        {Calendar::persian, 3, 10, "Adhar", 9},
        {Calendar::persian, 3, 13, "Isfandarmadh", 12},
        {Calendar::persian, 1, 13, "Andarjah", 13},
        {Calendar::maliki, 2, 9, "Adhar", 9},
        {Calendar::maliki, 3, 9, "Adhar", 9},
        {Calendar::maliki, 3, 13, "Andarjah", 13},
        {Calendar::hebrew, 1, 6, "Adar", 6},
        {Calendar::hebrew, 1, 7, "Ve-Adar", 13},
        {Calendar::hebrew, 1, 8, "Nisan", 7},
        {Calendar::hebrew, 1, 13, "Ellul", 12},
        {Calendar::gregorian, 1, 2, "February", 2},
        {Calendar::coptic, 1, 13, "Nisa", 13},
        {Calendar::egyptian, 1, 13, "Epagomenai", 13},
        {Calendar::islamic, 1, 12, "Dhu'l-hijja", 12},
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
    for (int k = 0; k < indexOf(Calendar::day_number); ++k) {
        const auto kind = static_cast<Calendar>(k);
        for (int v = 1; v <= variant_count(static_cast<Calendar>(k)); ++v) {
            SessionState s = freshSession();
            s.variantOf[k] = static_cast<std::uint8_t>(v);
            std::set<int> slots, numbers;
            std::set<std::string_view> names;
            for (int m = 1; m <= month_positions(static_cast<Calendar>(k)); ++m) {
                const int slot = monthNameIndex(s, kind, m);
                const int shown = monthNumber(s, kind, m);
                EXPECT_EQ(monthFromNameIndex(s, kind, slot), m);
                EXPECT_EQ(monthFromNumber(s, kind, shown), m);
                EXPECT_GE(shown, 1);
                EXPECT_LE(shown, month_positions(static_cast<Calendar>(k)));
                EXPECT_FALSE(monthName(s, kind, m).empty()) << k << " " << v << " " << m;
                EXPECT_LE(monthName(s, kind, m).size(), 12u);
                slots.insert(slot);
                numbers.insert(shown);
                names.insert(monthName(s, kind, m));
            }
            EXPECT_EQ(static_cast<int>(slots.size()), month_positions(static_cast<Calendar>(k)));
            EXPECT_EQ(static_cast<int>(numbers.size()), month_positions(static_cast<Calendar>(k)));
            EXPECT_EQ(static_cast<int>(names.size()), month_positions(static_cast<Calendar>(k)));
        }
    }
}

TEST(NamesTest, KeepingAMonthByNameAcrossAVariantChange) {
    SessionState s = freshSession();
    const int slot = monthNameIndex(s, Calendar::byzantine, 12);  // Aylul, last month in variant 1
    cycleVariant(s, Calendar::byzantine, 9);
    EXPECT_EQ(monthFromNameIndex(s, Calendar::byzantine, slot), 1);
    EXPECT_EQ(monthName(s, Calendar::byzantine, 1), "Aylul");
}

TEST(NamesTest, OutOfRangeMonthsHaveNoName) {
    SessionState s = freshSession();
    EXPECT_TRUE(monthName(s, Calendar::gregorian, 13).empty());
    EXPECT_TRUE(monthName(s, Calendar::gregorian, 0).empty());
    EXPECT_TRUE(monthName(s, Calendar::hebrew, 14).empty());
    EXPECT_TRUE(monthName(s, Calendar::uighur, -5).empty());
    EXPECT_TRUE(monthName(s, Calendar::day_number, 1).empty());
}

TEST(NamesTest, CycleVariantWrapsBothWays) {
    SessionState s = freshSession();
    s.variantOf[Calendar::persian] = 3;
    cycleVariant(s, Calendar::persian, 9);
    EXPECT_EQ(s.variantOf[Calendar::persian], 1);
    cycleVariant(s, Calendar::persian, 15);
    EXPECT_EQ(s.variantOf[Calendar::persian], 3);
    cycleVariant(s, Calendar::persian, 0);
    EXPECT_EQ(s.variantOf[Calendar::persian], 2);
    for (Calendar single : {Calendar::gregorian, Calendar::hebrew, Calendar::day_number}) {
        cycleVariant(s, single, 9);
        EXPECT_EQ(s.variantOf[single], 1);
        cycleVariant(s, single, 15);
        EXPECT_EQ(s.variantOf[single], 1);
        EXPECT_FALSE(hasVariants(single));
    }
    for (Calendar k : {Calendar::julian, Calendar::egyptian, Calendar::byzantine, Calendar::coptic,
                       Calendar::islamic, Calendar::persian, Calendar::maliki, Calendar::uighur})
        EXPECT_TRUE(hasVariants(k));
}

TEST(NamesTest, YuanSelection) {
    SessionState s = freshSession();
    s.yuan = 2;
    advanceYuan(s, Calendar::hebrew);
    EXPECT_EQ(s.yuan, 2);
    advanceYuan(s, Calendar::uighur);
    EXPECT_EQ(s.yuan, 3);
    advanceYuan(s, Calendar::uighur);
    EXPECT_EQ(s.yuan, 1);
    advanceYuan(s, Calendar::uighur);
    EXPECT_EQ(s.yuan, 2);
    resetYuan(s);
    EXPECT_EQ(s.yuan, 1);
    EXPECT_FALSE(hasYearsBeforeEra(Calendar::uighur));
    EXPECT_FALSE(hasYearsBeforeEra(Calendar::day_number));
    EXPECT_TRUE(hasYearsBeforeEra(Calendar::hebrew));
    EXPECT_TRUE(hasYearsBeforeEra(Calendar::maliki));
}

}  // namespace
}  // namespace vesk
