#include <gtest/gtest.h>

#include <string>

#include "present/wording.h"
#include "session_fixture.h"

namespace vesk {
namespace {

using testing::freshSession;

struct MessageCase {
    CalendarKind kind;
    int variant;
    int month;
    std::int16_t status;
    const char* firstRow;
    const char* secondRow;
};

TEST(ValidationWordingTest, EveryStatus) {
    const MessageCase cases[] = {
        {Gregorian, 1, 2, NotLeapYear, "ERROR !!   Since this is not a leap year,",
         "the month February has only 28 days"},
        {Gregorian, 1, 2, DayBeyondMonth, "ERROR !!   The month February has only 28 days.", ""},
        {Gregorian, 1, 4, DayBeyondMonth, "ERROR !!   The month April has only 30 days.", ""},
        {Coptic, 1, 13, NotLeapYear, "ERROR !!   Since this is not a leap year,",
         "the month Nisa has only 5 days"},
        {Persian, 2, 9, DayBeyondMonth, "ERROR !!   The month Andarjah has only 5 days.", ""},
        {Persian, 3, 9, DayBeyondMonth, "ERROR !!   The month Andarjah has only 5 days.", ""},
        {Byzantine, 2, 6, NotLeapYear, "ERROR !!   Since this is not a leap year,",
         "the month Shubat has only 28 days"},
        {Hebrew, 1, 7, MonthAbsent, "ERROR !!   Since this year is not a leap year,",
         "the month Ve-Adar does not occur."},
        // Ve-Adar overflows only in a leap year, where it has 29 days.
        {Hebrew, 1, 7, DayBeyondMonth, "ERROR !!   The month Ve-Adar has only 29 days.", ""},
        {Hebrew, 1, 2, HeshvanShort, "ERROR !!   In this year the month Heshvan has only 29 days.",
         ""},
        {Hebrew, 1, 3, KislevShort, "ERROR !!   In this year the month Kislev has only 29 days.",
         ""},
        {Hebrew, 1, 1, TooEarly, "ERROR !!   This date is too early.", ""},
        {Julian, 1, 12, TooLate, "ERROR !!   This date is too late.", ""},
        {Uighur, 1, 4, MonthOf29Days,
         "ERROR !!   In this year the month T\x94rt\x81nc has only 29 days.", ""},
        {Uighur, 1, 13, MonthAbsent, "ERROR !!   Since this year is not a leap year,",
         "the month Shun does not occur."},
        {Gregorian, 1, 1, NoSuchDayEarlier, "ERROR !!   ", ""},
        {Gregorian, 1, 1, NotRepresentable, "ERROR !!   ", ""},
        {Gregorian, 1, 1, Valid, "ERROR !!   ", ""},
    };
    for (const MessageCase& c : cases) {
        SessionState s = freshSession();
        s.variantOf[c.kind] = static_cast<std::uint8_t>(c.variant);
        s.status = c.status;
        SCOPED_TRACE(c.firstRow);
        const ValidationMessage m = composeValidationMessage(s, c.kind, c.month);
        EXPECT_EQ(m.firstRow, c.firstRow);
        EXPECT_EQ(m.secondRow, c.secondRow);
    }
}

TEST(ValidationWordingTest, UighurQuotesTheLengthLeftByTheConversion) {
    SessionState s = freshSession();
    s.status = DayBeyondMonth;
    s.uighurMonthLength = 29;
    EXPECT_EQ(composeValidationMessage(s, Uighur, 1).firstRow,
              "ERROR !!   The month Aram has only 29 days.");
}

TEST(ValidationWordingTest, OneLineJoinsTheRows) {
    SessionState s = freshSession();
    s.status = NotLeapYear;
    EXPECT_EQ(composeValidationMessage(s, Gregorian, 2).oneLine(),
              "ERROR !!   Since this is not a leap year, the month February has only 28 days");
    s.status = TooEarly;
    EXPECT_EQ(composeValidationMessage(s, Gregorian, 2).oneLine(),
              "ERROR !!   This date is too early.");
}

TEST(ValidationWordingTest, StatusNames) {
    EXPECT_EQ(statusName(Valid), "Valid");
    EXPECT_EQ(statusName(NotLeapYear), "NotLeapYear");
    EXPECT_EQ(statusName(NotRepresentable), "NotRepresentable");
    EXPECT_EQ(statusName(MonthOf29Days), "MonthOf29Days");
    EXPECT_EQ(statusName(NoSuchDayEarlier), "NoSuchDayEarlier");
    EXPECT_EQ(statusName(3), "Unknown");
}

}  // namespace
}  // namespace vesk
