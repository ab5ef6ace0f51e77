// Dates that were once read silently in a way their writer did not mean:
// each now gets one reading, or a refusal that says how to give one.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "vesk/parse.h"
#include "vesk/vesk.h"

namespace vesk {
namespace {

using C = Calendar;
using O = DateOrder;

ParseOptions with(DateOrder order, std::int32_t century = -1) {
    ParseOptions o;
    o.order = order;
    o.has_century = century >= 0;
    o.century = century < 0 ? 0 : century;
    return o;
}

struct Reading {
    const char* text;
    ParseOptions options;
    Date date;            // the reading, when refusal is empty
    const char* refusal;  // the start of the message
};

void check(C calendar, const Reading& c) {
    const ParseResult r = parse_date(calendar, c.text, c.options);
    if (std::string_view(c.refusal).empty()) {
        ASSERT_TRUE(r.ok()) << c.text << ": " << r.message;
        EXPECT_EQ(r.date, c.date) << c.text;
    } else {
        EXPECT_EQ(r.status, ParseStatus::unreadable) << c.text;
        EXPECT_EQ(r.message.rfind(c.refusal, 0), 0u) << c.text << " gave: " << r.message;
    }
}

constexpr const char* TwoDigits = "the year \"";
constexpr const char* Unclear = "the order of day, month and year is unclear";

TEST(MisreadingTest, MonthNamesWithHyphensReadDayMonthYear) {
    const Reading cases[] = {
        // Once 12 March 10 and 30 December 31.
        {"10-Mar-12", {}, {}, TwoDigits},
        {"31-Dec-30", {}, {}, TwoDigits},
        {"10-Mar-12", with(O::unstated, 1900), {10, 3, 1912}, ""},
        {"31-Dec-30", with(O::dmy), {31, 12, 30}, ""},
        // Once refused for a day "1750".
        {"10-Mar-1750", {}, {10, 3, 1750}, ""},
        {"Mar-10-1750", {}, {10, 3, 1750}, ""},
        {"10/Mar/1750", {}, {10, 3, 1750}, ""},
        {"10 Mar 1750", {}, {10, 3, 1750}, ""},
        // The year first stays YEAR-MONTH-DAY.
        {"1750-Mar-10", {}, {10, 3, 1750}, ""},
        {"-43-03-15", {}, {15, 3, -43}, ""},
        {"2000-01-01", with(O::dmy), {1, 1, 2000}, ""},
    };
    for (const Reading& c : cases)
        check(C::gregorian, c);
    // A month name with hyphens of its own.
    check(C::hebrew, {"10-Ve-Adar-5760", {}, {10, 7, 5760}, ""});
    check(C::hebrew, {"Ve-Adar-10-5760", {}, {10, 7, 5760}, ""});
    check(C::hebrew, {"5760-Ve-Adar-10", {}, {10, 7, 5760}, ""});
}

TEST(MisreadingTest, TwoDigitYearsNeedTheirCentury) {
    const Reading cases[] = {
        {"10 Mar 12", {}, {}, TwoDigits},
        {"10/Mar/12", {}, {}, TwoDigits},
        {"March 10, 12", {}, {}, TwoDigits},
        {"10 3 05", {}, {}, TwoDigits},
        // With an era the year is whole; one digit is no abbreviation.
        {"10 Mar 12 AD", {}, {10, 3, 12}, ""},
        {"15 March 44 BC", {}, {15, 3, -43}, ""},
        {"1 Jan 0", {}, {1, 1, 0}, ""},
        {"10 Mar 0012", {}, {10, 3, 12}, ""},
        // --century says the century; a stated order takes the digits as
        // written.
        {"10 Mar 12", with(O::unstated, 1900), {10, 3, 1912}, ""},
        {"10 Mar 05", with(O::unstated, 1600), {10, 3, 1605}, ""},
        {"10 Mar 12", with(O::dmy), {10, 3, 12}, ""},
        {"10 Mar 12", with(O::dmy, 2000), {10, 3, 2012}, ""},
        {"10 Mar 12 AD", with(O::unstated, 1900), {10, 3, 12}, ""},
        {"10 Mar 112", with(O::unstated, 1900), {10, 3, 112}, ""},
    };
    for (const Reading& c : cases)
        check(C::gregorian, c);
    // The Western calendar's style mark is no era.
    check(C::western, {"10 Feb 51 O.S.", {}, {}, TwoDigits});
    // A century that is none: every date unreadable.
    for (std::int32_t bad : {1950, 10000, -100}) {
        ParseOptions o;
        o.has_century = true;
        o.century = bad;
        EXPECT_EQ(parse_date(C::gregorian, "1 March 2000", o).status, ParseStatus::unreadable)
            << bad;
    }
}

TEST(MisreadingTest, NumbersAloneInTheirStatedOrder) {
    const Reading cases[] = {
        // Once 12 March 10.
        {"10-03-12", {}, {}, Unclear},
        {"10/03/12", {}, {}, Unclear},
        {"10.03.12", {}, {}, Unclear},
        {"10-03-12", with(O::dmy), {10, 3, 12}, ""},
        {"10-03-12", with(O::mdy), {3, 10, 12}, ""},
        {"10-03-12", with(O::ymd), {12, 3, 10}, ""},
        {"10-03-12", with(O::ymd, 2000), {12, 3, 2010}, ""},
        {"10/03/12", with(O::mdy, 1900), {3, 10, 1912}, ""},
        {"10 03 1912", with(O::mdy), {3, 10, 1912}, ""},
        {"1912 03 10", with(O::ymd), {10, 3, 1912}, ""},
        // Once refused for a day "1605"; the dots and slashes said what to
        // write.
        {"05-11-1605",
         {},
         {},
         "the order of day and month is unclear: write 5 November 1605 or "
         "11 May 1605"},
        {"13-11-1605",
         {},
         {},
         "the order of day and month is not written out: write "
         "13 November 1605, or 1605-11-13"},
        {"05-11-1605", with(O::dmy), {5, 11, 1605}, ""},
        {"05/11/1605", with(O::mdy), {11, 5, 1605}, ""},
        {"05.11.1605", with(O::dmy), {5, 11, 1605}, ""},
        // Where only one reading names a date, or all name the same one.
        {"44-03-15 BC", {}, {15, 3, -43}, ""},
        {"1-1-1", {}, {1, 1, 1}, ""},
        {"44/03/15", {}, {}, "write a date of numbers as YEAR-MONTH-DAY, with hyphens: 44-03-15"},
    };
    for (const Reading& c : cases)
        check(C::gregorian, c);
}

}  // namespace
}  // namespace vesk
