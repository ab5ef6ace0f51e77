#include <gtest/gtest.h>

#include <string>

#include "present/wording.h"
#include "session_fixture.h"

namespace vesk {
namespace {

using testing::freshSession;

struct MessageCase {
    Calendar kind;
    int variant;
    int month;
    Status status;
    const char* firstRow;
    const char* secondRow;
};

TEST(ValidationWordingTest, EveryStatus) {
    const MessageCase cases[] = {
        {Calendar::gregorian, 1, 2, Status::not_leap_year,
         "ERROR !!   Since this is not a leap year,", "the month February has only 28 days"},
        {Calendar::gregorian, 1, 2, Status::day_beyond_month,
         "ERROR !!   The month February has only 28 days.", ""},
        {Calendar::gregorian, 1, 4, Status::day_beyond_month,
         "ERROR !!   The month April has only 30 days.", ""},
        {Calendar::coptic, 1, 13, Status::not_leap_year,
         "ERROR !!   Since this is not a leap year,", "the month Nisa has only 5 days"},
        {Calendar::persian, 2, 9, Status::day_beyond_month,
         "ERROR !!   The month Andarjah has only 5 days.", ""},
        {Calendar::persian, 3, 9, Status::day_beyond_month,
         "ERROR !!   The month Andarjah has only 5 days.", ""},
        {Calendar::byzantine, 2, 6, Status::not_leap_year,
         "ERROR !!   Since this is not a leap year,", "the month Shubat has only 28 days"},
        {Calendar::hebrew, 1, 7, Status::month_absent,
         "ERROR !!   Since this year is not a leap year,", "the month Ve-Adar does not occur."},
        // Ve-Adar overflows only in a leap year, where it has 29 days.
        {Calendar::hebrew, 1, 7, Status::day_beyond_month,
         "ERROR !!   The month Ve-Adar has only 29 days.", ""},
        {Calendar::hebrew, 1, 2, Status::heshvan_short,
         "ERROR !!   In this year the month Heshvan has only 29 days.", ""},
        {Calendar::hebrew, 1, 3, Status::kislev_short,
         "ERROR !!   In this year the month Kislev has only 29 days.", ""},
        {Calendar::hebrew, 1, 1, Status::too_early, "ERROR !!   This date is too early.", ""},
        {Calendar::julian, 1, 12, Status::too_late, "ERROR !!   This date is too late.", ""},
        {Calendar::uighur, 1, 4, Status::month_of_29_days,
         "ERROR !!   In this year the month T\x94rt\x81nc has only 29 days.", ""},
        {Calendar::uighur, 1, 13, Status::month_absent,
         "ERROR !!   Since this year is not a leap year,", "the month Shun does not occur."},
        {Calendar::gregorian, 1, 1, Status::no_such_day_earlier, "ERROR !!   ", ""},
        {Calendar::gregorian, 1, 1, Status::not_representable, "ERROR !!   ", ""},
        {Calendar::gregorian, 1, 1, Status::valid, "ERROR !!   ", ""},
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
    s.status = Status::day_beyond_month;
    s.uighurMonthLength = 29;
    EXPECT_EQ(composeValidationMessage(s, Calendar::uighur, 1).firstRow,
              "ERROR !!   The month Aram has only 29 days.");
}

TEST(ValidationWordingTest, OneLineJoinsTheRows) {
    SessionState s = freshSession();
    s.status = Status::not_leap_year;
    EXPECT_EQ(composeValidationMessage(s, Calendar::gregorian, 2).oneLine(),
              "ERROR !!   Since this is not a leap year, the month February has only 28 days");
    s.status = Status::too_early;
    EXPECT_EQ(composeValidationMessage(s, Calendar::gregorian, 2).oneLine(),
              "ERROR !!   This date is too early.");
}

TEST(ValidationWordingTest, StatusNames) {
    EXPECT_EQ(statusName(Status::valid), "Valid");
    EXPECT_EQ(statusName(Status::not_leap_year), "NotLeapYear");
    EXPECT_EQ(statusName(Status::not_representable), "NotRepresentable");
    EXPECT_EQ(statusName(Status::month_of_29_days), "MonthOf29Days");
    EXPECT_EQ(statusName(Status::no_such_day_earlier), "NoSuchDayEarlier");
    EXPECT_EQ(statusName(static_cast<Status>(3)), "Unknown");
}

}  // namespace
}  // namespace vesk
