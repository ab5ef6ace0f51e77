// The engine against ICU's calendars, day by day in both directions: a spread
// over the whole range and every day around the present.
#include <gtest/gtest.h>
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <atomic>
#include <limits>
#include <memory>

#include "session/adapter.h"
#include "tests/engine/engine_support.h"

namespace vesk::testing {
namespace {

constexpr double MillisPerDay = 86400000.0;
constexpr Day UnixEpochDay = 2440588;  // 1 January 1970

enum class Oracle {
    ProlepticGregorian,
    ProlepticJulian,
    Hebrew,
    IslamicCivil,
    IslamicTbla,
    Coptic
};

std::unique_ptr<icu::Calendar> makeCalendar(Oracle which) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::TimeZone* gmt = icu::TimeZone::getGMT();
    std::unique_ptr<icu::Calendar> cal;
    switch (which) {
        case Oracle::ProlepticGregorian:
        case Oracle::ProlepticJulian: {
            auto g = std::make_unique<icu::GregorianCalendar>(*gmt, status);
            const double change = which == Oracle::ProlepticGregorian
                                      ? -std::numeric_limits<double>::max()
                                      : std::numeric_limits<double>::max();
            g->setGregorianChange(change, status);
            cal = std::move(g);
            break;
        }
        case Oracle::Hebrew:
            cal.reset(
                icu::Calendar::createInstance(*gmt, icu::Locale("en@calendar=hebrew"), status));
            break;
        case Oracle::IslamicCivil:
            cal.reset(icu::Calendar::createInstance(*gmt, icu::Locale("en@calendar=islamic-civil"),
                                                    status));
            break;
        case Oracle::IslamicTbla:
            cal.reset(icu::Calendar::createInstance(*gmt, icu::Locale("en@calendar=islamic-tbla"),
                                                    status));
            break;
        case Oracle::Coptic:
            cal.reset(
                icu::Calendar::createInstance(*gmt, icu::Locale("en@calendar=coptic"), status));
            break;
    }
    if (U_FAILURE(status)) return nullptr;
    cal->setLenient(false);
    return cal;
}

// ICU's month to the engine's position and back. Only the Hebrew calendar
// differs: ICU counts Adar I (index 5) in every year and skips it in common
// years, where the engine's position 6 is Adar and 7 the leap month.
std::int32_t positionOfIcuMonth(Oracle which, std::int32_t month, bool hebrewLeap) {
    if (which != Oracle::Hebrew) return month + 1;
    if (month <= 4) return month + 1;
    if (month == 5) return 6;
    if (month == 6) return hebrewLeap ? 7 : 6;
    return month + 1;
}

std::int32_t icuMonthOfPosition(Oracle which, std::int32_t position, bool hebrewLeap) {
    if (which != Oracle::Hebrew) return position - 1;
    if (position <= 5) return position - 1;
    if (position == 6) return hebrewLeap ? 5 : 6;
    if (position == 7) return 6;
    return position - 1;
}

// ICU's Hebrew new year takes a second day of postponement when the molad of
// Tishri falls on a Sunday at or after 15h 589p (hours from 6 pm) after a
// leap year: it moves the Sunday to Monday (lo ADU) and then applies the
// Monday rule for the year after a leap year to the Sunday molad, giving
// Tuesday. Such a year is 1 Tishri on Monday by the four rules (as every
// reckoning of the fixed calendar has it: Rosh Hashana 5807, Monday
// 1 October 2046). Years that begin, or end, at such a new year are left out.
bool icuMisplacesNewYear(std::int32_t y) {
    const std::int64_t months = (235 * std::int64_t{y} - 234) / 19;
    const std::int64_t allParts = 204 + months * 793;
    const std::int64_t hours = 5 + allParts / 1080 + months * 12;
    const std::int64_t days = 2 + hours / 24 + months * 29;
    const std::int64_t weekday = days % 7, hour = hours % 24, parts = allParts % 1080;
    const std::int64_t c = (y - 1) % 19;  // cycle position of the year before
    const bool afterLeap = c == 0 || c == 3 || c == 6 || c == 8 || c == 11 || c == 14 || c == 17;
    return afterLeap && weekday == 1 && (hour > 15 || (hour == 15 && parts >= 589)) && hour < 18;
}

struct OracleCase {
    Oracle oracle;
    Calendar kind;
    int variant;
    const char* name;
};

// Days ICU is compared on: every 100th day of the range and every day of
// 1800-2200 (Gregorian).
std::vector<Day> comparisonDays(Day first) {
    std::vector<Day> days;
    for (Day d = first; d <= last_day; d += 100)
        days.push_back(d);
    for (Day d = 2378497; d <= 2524594; ++d)
        days.push_back(d);
    days.push_back(last_day);
    return days;
}

class IcuOracle : public ::testing::TestWithParam<OracleCase> {};

TEST_P(IcuOracle, AgreesInBothDirections) {
    const OracleCase c = GetParam();
    ASSERT_NE(makeCalendar(c.oracle), nullptr) << "ICU has no " << c.name;
    const std::vector<Day> days = comparisonDays(c.kind == Calendar::hebrew ? 347998 : first_day);
    std::atomic<int> skipped{0};
    const auto failures = parallelOverDays(
        0, static_cast<std::int64_t>(days.size()) - 1,
        [&](std::int64_t a, std::int64_t b, std::vector<std::string>& out) {
            auto cal = makeCalendar(c.oracle);
            SessionState s = engineSession(c.kind, c.variant);
            for (std::int64_t i = a; i <= b && out.size() < 20; ++i) {
                const Day day = days[i];
                UErrorCode status = U_ZERO_ERROR;
                cal->setTime((day - UnixEpochDay) * MillisPerDay, status);
                const std::int32_t iy = cal->get(UCAL_EXTENDED_YEAR, status);
                const std::int32_t imonth = cal->get(UCAL_MONTH, status);
                const std::int32_t id = cal->get(UCAL_DATE, status);
                std::int32_t d = 0, m = 0, y = 0;
                dayToDate(s, c.kind, day, d, m, y);
                if (c.kind == Calendar::hebrew &&
                    (icuMisplacesNewYear(y) || icuMisplacesNewYear(y + 1))) {
                    ++skipped;
                    continue;
                }
                const bool leap = c.kind == Calendar::hebrew && isLeapYear(s, Calendar::hebrew, y);
                const std::int32_t im = positionOfIcuMonth(c.oracle, imonth, leap);
                if (U_FAILURE(status) || s.status != Status::valid || d != id || m != im ||
                    y != iy) {
                    out.push_back("day " + std::to_string(day) + ": engine " + dateText(d, m, y) +
                                  ", ICU " + dateText(id, im, iy));
                    continue;
                }
                // The other way: the engine's date through ICU's fields. ICU's
                // tabular Islamic calendars refuse fields of years below 1
                // (getTime fails), though they give such dates for days.
                if (c.kind == Calendar::islamic && y < 1) continue;
                cal->clear();
                cal->set(UCAL_EXTENDED_YEAR, y);
                cal->set(UCAL_MONTH, icuMonthOfPosition(c.oracle, m, leap));
                cal->set(UCAL_DATE, d);
                const UDate ms = cal->getTime(status);
                const double icuDay = ms / MillisPerDay + UnixEpochDay;
                Day back = -1;
                dateToDay(s, c.kind, back, d, m, y);
                if (U_FAILURE(status) || s.status != Status::valid || back != icuDay)
                    out.push_back("date " + dateText(d, m, y) + ": engine day " +
                                  std::to_string(back) + ", ICU day " + std::to_string(icuDay));
            }
        });
    for (const auto& f : failures)
        ADD_FAILURE() << c.name << ": " << f;
}

// islamic-civil is the Friday epoch and islamic-tbla the Thursday epoch, both
// with the leap year in cycle year 16 (our variants 3 and 1).
INSTANTIATE_TEST_SUITE_P(
    Calendars, IcuOracle,
    ::testing::Values(OracleCase{Oracle::ProlepticGregorian, Calendar::gregorian, 1, "Gregorian"},
                      OracleCase{Oracle::ProlepticJulian, Calendar::julian, 1, "Julian"},
                      OracleCase{Oracle::Hebrew, Calendar::hebrew, 1, "Hebrew"},
                      OracleCase{Oracle::IslamicCivil, Calendar::islamic, 3, "IslamicCivil"},
                      OracleCase{Oracle::IslamicTbla, Calendar::islamic, 1, "IslamicTbla"},
                      OracleCase{Oracle::Coptic, Calendar::coptic, 1, "Coptic"}),
    [](const auto& info) { return std::string(info.param.name); });

// The two tabular ICU calendars match exactly one of the four variants each.
TEST(IcuOracleIslamic, EachIcuCalendarMatchesOneVariant) {
    for (Oracle o : {Oracle::IslamicCivil, Oracle::IslamicTbla}) {
        auto cal = makeCalendar(o);
        ASSERT_NE(cal, nullptr);
        int matching = 0, matched = 0;
        for (int v = 1; v <= 4; ++v) {
            SessionState s = engineSession(Calendar::islamic, v);
            bool all = true;
            for (Day day = 1948440; day < 2600000 && all; day += 97) {
                UErrorCode status = U_ZERO_ERROR;
                cal->setTime((day - UnixEpochDay) * MillisPerDay, status);
                std::int32_t d, m, y;
                dayToDate(s, Calendar::islamic, day, d, m, y);
                all = d == cal->get(UCAL_DATE, status) && m == cal->get(UCAL_MONTH, status) + 1 &&
                      y == cal->get(UCAL_EXTENDED_YEAR, status);
            }
            if (all) {
                ++matching;
                matched = v;
            }
        }
        EXPECT_EQ(matching, 1);
        EXPECT_EQ(matched, o == Oracle::IslamicCivil ? 3 : 1);
    }
}

}  // namespace
}  // namespace vesk::testing
