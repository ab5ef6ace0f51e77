// The Ethiopian (both eras), Solar Hijri (33-year cycle) and Indian national
// calendars against ICU's, in both directions: a spread over the whole range
// and every day of 1800-2200 (Gregorian).
#include <gtest/gtest.h>
#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>
#include <string>
#include <vector>

#include "vesk/vesk.h"

namespace vesk::testing {
namespace {

constexpr double MillisPerDay = 86400000.0;
constexpr Day UnixEpochDay = 2440588;  // 1 January 1970

struct OracleCase {
    const char* locale;
    Variant variant;
    const char* name;
    std::int32_t yearShift;  // our year minus ICU's extended year
};

std::unique_ptr<icu::Calendar> makeCalendar(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> cal(
        icu::Calendar::createInstance(*icu::TimeZone::getGMT(), icu::Locale(locale), status));
    if (U_FAILURE(status)) return nullptr;
    cal->setLenient(false);
    return cal;
}

std::vector<Day> comparisonDays() {
    std::vector<Day> days;
    for (Day d = first_day; d <= last_day; d += 97)
        days.push_back(d);
    for (Day d = 2378497; d <= 2524594; ++d)
        days.push_back(d);
    days.push_back(last_day);
    return days;
}

std::string text(Date d) {
    return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}

class IcuOracle : public ::testing::TestWithParam<OracleCase> {};

TEST_P(IcuOracle, AgreesInBothDirections) {
    const OracleCase c = GetParam();
    auto cal = makeCalendar(c.locale);
    ASSERT_NE(cal, nullptr) << "ICU has no " << c.name;
    int failures = 0;
    for (Day day : comparisonDays()) {
        if (failures > 20) break;
        UErrorCode status = U_ZERO_ERROR;
        cal->setTime((day - UnixEpochDay) * MillisPerDay, status);
        const Date theirs{cal->get(UCAL_DATE, status), cal->get(UCAL_MONTH, status) + 1,
                          cal->get(UCAL_EXTENDED_YEAR, status) + c.yearShift};
        const DateResult ours = to_date(c.variant, day);
        if (U_FAILURE(status) || !ours.ok() || ours.date != theirs) {
            ADD_FAILURE() << c.name << " day " << day << ": ours " << text(ours.date) << ", ICU "
                          << text(theirs);
            ++failures;
            continue;
        }
        if (ours.facts.leap != is_leap_year(c.variant, ours.date.year)) {
            ADD_FAILURE() << c.name << " day " << day << ": the leap fact";
            ++failures;
        }
        // The other way: our date through ICU's fields. ICU's Indian calendar
        // fails its own round trip on days 0 to 27 (it reads the dates it
        // gives them a day late); our round trips cover those days.
        if (c.variant.calendar == Calendar::indian_national && day <= 27) continue;
        cal->clear();
        cal->set(UCAL_EXTENDED_YEAR, ours.date.year - c.yearShift);
        cal->set(UCAL_MONTH, ours.date.month - 1);
        cal->set(UCAL_DATE, ours.date.day);
        const double icuDay = cal->getTime(status) / MillisPerDay + UnixEpochDay;
        const DayResult back = to_day(c.variant, ours.date);
        if (U_FAILURE(status) || !back.ok() || back.day != icuDay) {
            ADD_FAILURE() << c.name << " date " << text(ours.date) << ": ours " << back.day
                          << ", ICU " << icuDay;
            ++failures;
        }
    }
}

// ICU's extended year of both Ethiopian calendars counts from Amete Mihret
// (ethiopic-amete-alem names its years from Amete Alem, 5500 more). ICU's
// persian calendar is the 33-year cycle.
INSTANTIATE_TEST_SUITE_P(
    Calendars, IcuOracle,
    ::testing::Values(
        OracleCase{"en@calendar=ethiopic", Variant{Calendar::ethiopian, 1}, "AmeteMihret", 0},
        OracleCase{"en@calendar=ethiopic-amete-alem", Variant{Calendar::ethiopian, 2}, "AmeteAlem",
                   5500},
        OracleCase{"en@calendar=persian", Variant{Calendar::solar_hijri, 2}, "SolarHijri33", 0},
        OracleCase{"en@calendar=indian", Variant{Calendar::indian_national, 1}, "Indian", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vesk::testing
