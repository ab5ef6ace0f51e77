// Easter by each reckoning against python3-dateutil's three methods for every
// year each is good for: Julian (a Julian date) for 1..9999, Orthodox (the
// Julian Easter as a Gregorian date) and Western for 1583..4099, the years
// its fixed shift between the calendars and its Western rule hold.
#include <gtest/gtest.h>

#include <cstdio>

#include "oracle_process.h"
#include "vesk/feasts.h"
#include "vesk/vesk.h"

namespace {

// Orthodox Easters that dateutil cannot write (past year 5242 its month
// overflows) print as 0 0 0.
const std::string python = VESK_PYTHON3;
const std::string dateutilTable = python +
                                  " -c \"from dateutil.easter import easter\n"
                                  "def f(y, m):\n"
                                  "    try:\n"
                                  "        d = easter(y, m)\n"
                                  "        return '%d %d %d' % (d.year, d.month, d.day)\n"
                                  "    except ValueError:\n"
                                  "        return '0 0 0'\n"
                                  "for y in range(1, 10000):\n"
                                  "    print(y, f(y, 1), f(y, 2), f(y, 3))\" 2>/dev/null";

TEST(EasterOracle, EveryYearOfDateutil) {
    if (!vesk::test::commandWorks(python + " -c 'import dateutil.easter'"))
        GTEST_SKIP() << "python3-dateutil is not installed";
    const auto lines = vesk::test::commandLines(dateutilTable);
    ASSERT_TRUE(lines.has_value());
    ASSERT_EQ(lines->size(), 9999u);
    int bad = 0, orthodox = 0;
    for (const std::string& line : *lines) {
        int y;
        vesk::Date jul, orth, west;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d %d %d %d %d %d %d %d %d %d", &y, &jul.year,
                              &jul.month, &jul.day, &orth.year, &orth.month, &orth.day, &west.year,
                              &west.month, &west.day),
                  10);
        const vesk::DayResult j = vesk::easter(vesk::Reckoning::julian, y);
        const vesk::DayResult g = vesk::easter(vesk::Reckoning::gregorian, y);
        ASSERT_TRUE(j.ok() && g.ok()) << y;
        const vesk::Date jDate = vesk::to_date({vesk::Calendar::julian, 1}, j.day).date;
        const vesk::Date oDate = vesk::to_date({vesk::Calendar::gregorian, 1}, j.day).date;
        const vesk::Date gDate = vesk::to_date({vesk::Calendar::gregorian, 1}, g.day).date;
        const bool gregorianYears = y >= 1583 && y <= 4099;
        if (gregorianYears) ++orthodox;
        const bool same = jDate == jul && (!gregorianYears || (oDate == orth && gDate == west));
        EXPECT_TRUE(same) << line;
        if (!same && ++bad > 20) FAIL() << "too many differences";
        EXPECT_EQ(vesk::weekday(j.day), 6) << y;
        EXPECT_EQ(vesk::weekday(g.day), 6) << y;
    }
    EXPECT_EQ(orthodox, 4099 - 1583 + 1);
}

}  // namespace
