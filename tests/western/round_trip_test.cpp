// Every day from 1500 to 2000 in every region: its date follows the day
// before's, reads back in both year counts, and is ICU's Julian date before
// the region's change and its Gregorian date from it (for the regions of
// 15 October 1582, ICU's own calendar of one change). Over the whole range,
// the regional dates are the library's own Julian and Gregorian ones.
#include <gtest/gtest.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <limits>
#include <memory>
#include <string>

#include "tests/engine/engine_support.h"
#include "tests/western/western_support.h"

namespace vesk::testing {
namespace {

constexpr double MillisPerDay = 86400000.0;
constexpr Day UnixEpochDay = 2440588;  // 1 January 1970

// ICU's Julian and Gregorian calendars, and its calendar of one change on
// its default day, 15 October 1582. (ICU 72 cannot be given another day of
// change: setGregorianChange stores a day count from 1970 where a Julian Day
// is compared, so that every date comes out Gregorian.)
enum class IcuCalendar { julian, gregorian, change1582 };

std::unique_ptr<icu::GregorianCalendar> icuCalendar(IcuCalendar which) {
    UErrorCode status = U_ZERO_ERROR;
    auto c = std::make_unique<icu::GregorianCalendar>(*icu::TimeZone::getGMT(), status);
    if (which != IcuCalendar::change1582)
        c->setGregorianChange(which == IcuCalendar::gregorian ? -std::numeric_limits<double>::max()
                                                              : std::numeric_limits<double>::max(),
                              status);
    if (U_FAILURE(status)) return nullptr;
    return c;
}

Date icuDate(icu::Calendar& c, Day day) {
    UErrorCode status = U_ZERO_ERROR;
    c.setTime((day - UnixEpochDay) * MillisPerDay, status);
    const Date d{c.get(UCAL_DATE, status), c.get(UCAL_MONTH, status) + 1,
                 c.get(UCAL_EXTENDED_YEAR, status)};
    EXPECT_TRUE(U_SUCCESS(status));
    return d;
}

// Days of the month of d in the style it was written in; Sweden's February
// had 28 days in 1700 and 30 in 1712.
int lengthOfMonth(Date d, Style style, bool sweden) {
    if (sweden && d.month == 2 && d.year == 1700) return 28;
    if (sweden && d.month == 2 && d.year == 1712) return 30;
    return month_length_in_year(style == Style::gregorian ? GregorianAD : JulianAD, d.month,
                                d.year);
}

class EveryRegion : public ::testing::TestWithParam<int> {};

TEST_P(EveryRegion, EveryDayFrom1500To2000) {
    const int r = GetParam();
    const WesternReform reform = western_reform(r);
    const Day swedishFirst = julianDay({29, 2, 1700});
    const Day swedishLast = julianDay({29, 2, 1712});
    const bool swedish = western_region_key(r) == "se";
    auto icuJulian = icuCalendar(IcuCalendar::julian);
    auto icuGregorian = icuCalendar(IcuCalendar::gregorian);
    auto icu1582 = icuCalendar(IcuCalendar::change1582);
    ASSERT_TRUE(icuJulian && icuGregorian && icu1582);
    const bool changedWithRome = reform.first_gregorian_day == 2299161;
    const Day first = julianDay({1, 1, 1500});
    const Day last = gregorianDay({31, 12, 2000});
    WesternDate previous{};
    int failures = 0;
    for (Day day = first; day <= last && failures < 20; ++day) {
        const WesternDateResult w = western_to_date(r, day);
        ASSERT_TRUE(w.ok()) << day;
        const Date d = w.value.date;
        const bool inSwedishStyle = swedish && day >= swedishFirst && day <= swedishLast;
        const Style style = inSwedishStyle                      ? Style::swedish
                            : day >= reform.first_gregorian_day ? Style::gregorian
                                                                : Style::julian;
        bool good = w.value.style == style;
        // The change itself is the ICU calendar's and the edge table's to check.
        if (day > first && day != reform.first_gregorian_day)
            good = good && d == nextDate(previous.date,
                                         lengthOfMonth(previous.date, previous.style, swedish));
        const Date icu =
            icuDate(day >= reform.first_gregorian_day ? *icuGregorian : *icuJulian, day);
        if (!inSwedishStyle) good = good && d == icu;
        if (changedWithRome) good = good && d == icuDate(*icu1582, day);
        const DayResult january = western_to_day(r, d, YearCount::january);
        const DayResult historical =
            western_to_day(r, {d.day, d.month, w.value.historical_year}, YearCount::historical);
        good =
            good && january.ok() && january.day == day && historical.ok() && historical.day == day;
        if (!good) {
            ++failures;
            ADD_FAILURE() << western_region_key(r) << " day " << day << " " << text(d) << " style "
                          << static_cast<int>(w.value.style) << " after " << text(previous.date)
                          << " ICU " << text(icu) << " back " << january.day << "/"
                          << historical.day;
        }
        previous = w.value;
    }
}

// Whole range: before its change a region writes the library's Julian dates,
// from its change the Gregorian ones (Sweden apart from 1700 to 1712), and
// every day reads back.
TEST_P(EveryRegion, WholeRangeAgainstTheLibrarysCalendars) {
    const int r = GetParam();
    const WesternReform reform = western_reform(r);
    const bool swedish = western_region_key(r) == "se";
    const Day swedishFirst = julianDay({29, 2, 1700});
    const Day swedishLast = julianDay({29, 2, 1712});
    // A stride that visits every day of the month and of the leap cycle.
    const std::int64_t step = std::max<std::int64_t>(sweepStep(), 7);
    const auto failures = parallelOverDays(
        first_day, last_day, [&](std::int64_t a, std::int64_t b, std::vector<std::string>& out) {
            for (std::int64_t n = a + (step - a % step) % step; n <= b && out.size() < 10;
                 n += step) {
                const Day day = static_cast<Day>(n);
                if (swedish && day >= swedishFirst && day <= swedishLast) continue;
                const WesternDateResult w = western_to_date(r, day);
                const DateResult oracle =
                    to_date(day >= reform.first_gregorian_day ? GregorianAD : JulianAD, day);
                const DayResult back = western_to_day(r, w.value.date, YearCount::january);
                if (!w.ok() || w.value.date != oracle.date || !back.ok() || back.day != day)
                    out.push_back("day " + std::to_string(day) + " " + text(w.value.date) +
                                  " expected " + text(oracle.date));
            }
        });
    for (const auto& f : failures)
        ADD_FAILURE() << western_region_key(r) << ": " << f;
}

INSTANTIATE_TEST_SUITE_P(Western, EveryRegion, ::testing::Range(1, western_region_count() + 1),
                         [](const auto& info) {
                             std::string name(western_region_key(info.param));
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// The first and last day of the range in a region of each kind.
TEST(WesternRange, EndsOfTheDayScale) {
    const int gb = regionOf("gb");
    EXPECT_EQ(western_to_date(gb, first_day).value.date, (Date{1, 1, -4712}));
    EXPECT_EQ(western_to_date(gb, first_day).value.style, Style::julian);
    EXPECT_EQ(western_to_date(gb, first_day).value.historical_year, -4713);
    EXPECT_EQ(western_to_date(gb, last_day).value.date, (Date{19, 12, 22666}));
    EXPECT_EQ(western_to_day(gb, {1, 1, -4712}, YearCount::january).day, first_day);
    EXPECT_EQ(western_to_day(gb, {1, 1, -4713}, YearCount::historical).day, first_day);
    EXPECT_EQ(western_to_day(gb, {31, 12, -4713}, YearCount::january).status, Status::too_early);
    EXPECT_EQ(western_to_day(gb, {19, 12, 22666}, YearCount::january).day, last_day);
    EXPECT_EQ(western_to_day(gb, {20, 12, 22666}, YearCount::january).status, Status::too_late);
}

}  // namespace
}  // namespace vesk::testing
