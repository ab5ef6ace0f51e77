// vesk/chrono.h against std::chrono's own calendar, and the returning forms
// of vesk/vesk.h and vesk/fast.h against the forms they stand beside.
#include "vesk/chrono.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>

#include "vesk/vesk.h"

namespace {

using namespace std::chrono;
using vesk::Calendar;
using vesk::Date;
using vesk::Day;
using vesk::Status;
using vesk::Variant;

static_assert(vesk::to_sys_days(2440588) == sys_days{});
static_assert(vesk::from_sys_days(sys_days{}).day == 2440588);
static_assert(vesk::chrono_weekday(2451545) == Saturday);

// libstdc++'s civil calendar is an independent oracle for every day.
TEST(Chrono, EveryDayAgreesWithTheStandardLibrary) {
    for (Day d = vesk::first_day; d <= vesk::last_day; ++d) {
        const sys_days s = vesk::to_sys_days(d);
        const auto ymd = vesk::to_year_month_day(d);
        ASSERT_TRUE(ymd.has_value()) << d;
        ASSERT_EQ(*ymd, year_month_day{s}) << d;
        ASSERT_EQ(vesk::from_sys_days(s).day, d);
        ASSERT_EQ(vesk::from_year_month_day(*ymd).day, d);
        ASSERT_EQ(vesk::chrono_weekday(d), weekday{s}) << d;
        // Monday-first: ISO's 1..7 less one.
        ASSERT_EQ(vesk::weekday_from_monday(d), static_cast<int>(weekday{s}.iso_encoding()) - 1);
    }
}

TEST(Chrono, TheRangeEnds) {
    EXPECT_FALSE(vesk::to_year_month_day(vesk::first_day - 1).has_value());
    EXPECT_FALSE(vesk::to_year_month_day(vesk::last_day + 1).has_value());
    EXPECT_FALSE(vesk::to_year_month_day(std::numeric_limits<Day>::min()).has_value());
    EXPECT_EQ(vesk::to_year_month_day(vesk::first_day), year{-4713} / November / 24);
    const struct {
        sys_days in;
        Status status;
    } cases[] = {
        {vesk::to_sys_days(vesk::first_day - 1), Status::too_early},
        {vesk::to_sys_days(vesk::last_day + 1), Status::too_late},
        {vesk::to_sys_days(std::numeric_limits<Day>::min()), Status::too_early},
        {vesk::to_sys_days(std::numeric_limits<Day>::max()), Status::too_late},
        // Counts far past 32 bits, where adding the epoch first would overflow.
        {sys_days{days{std::numeric_limits<days::rep>::min()}}, Status::too_early},
        {sys_days{days{std::numeric_limits<days::rep>::max()}}, Status::too_late},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vesk::from_sys_days(c.in).status, c.status) << c.in.time_since_epoch().count();
    // Any 32-bit day has its sys_days and weekday.
    EXPECT_EQ(vesk::chrono_weekday(std::numeric_limits<Day>::min()),
              weekday{vesk::to_sys_days(std::numeric_limits<Day>::min())});
    EXPECT_EQ(vesk::chrono_weekday(-1), Sunday);
}

TEST(Chrono, DatesThatAreNotDays) {
    const struct {
        year_month_day in;
        Status status;
    } cases[] = {
        {year{2024} / February / 29, Status::valid},
        {year{2023} / February / 29, Status::not_leap_year},
        {year{1900} / February / 29, Status::not_leap_year},
        {year{2023} / April / 31, Status::day_beyond_month},
        {year{2023} / month{13} / 1, Status::not_representable},
        {year{2023} / January / day{0}, Status::not_representable},
        {year{2023} / January / day{32}, Status::day_beyond_month},
        {year{-32767} / January / 1, Status::too_early},
        {year{32767} / January / 1, Status::too_late},
    };
    for (const auto& c : cases) {
        const vesk::DayResult r = vesk::from_year_month_day(c.in);
        EXPECT_EQ(r.status, c.status)
            << static_cast<int>(c.in.year()) << "-" << static_cast<unsigned>(c.in.month()) << "-"
            << static_cast<unsigned>(c.in.day());
        EXPECT_EQ(r.status, vesk::to_day(Variant{}, Date{static_cast<int>(unsigned{c.in.day()}),
                                                         static_cast<int>(unsigned{c.in.month()}),
                                                         static_cast<int>(c.in.year())})
                                .status);
    }
}

TEST(ReturnedForms, KeysAsTheOutParameterFormsReadThem) {
    const char* const texts[] = {"julian/spanish-era",
                                 "GREGORIAN",
                                 "islamic/civil-15",
                                 "jd",
                                 "western",
                                 "",
                                 "julian/",
                                 "century",
                                 "nope"};
    for (const char* text : texts) {
        Variant v{Calendar::coptic, 3};
        const bool ok = vesk::parse_variant_key(text, v);
        const std::optional<Variant> got = vesk::parse_variant_key(text);
        ASSERT_EQ(got.has_value(), ok) << text;
        if (ok) {
            EXPECT_EQ(*got, v) << text;
        }
        Calendar c = Calendar::uighur;
        const bool calendar_ok = vesk::parse_calendar_key(text, c);
        EXPECT_EQ(vesk::parse_calendar_key(text), calendar_ok ? std::optional{c} : std::nullopt)
            << text;
        vesk::Unit u = vesk::Unit::week;
        const bool unit_ok = vesk::parse_unit_key(text, u);
        EXPECT_EQ(vesk::parse_unit_key(text), unit_ok ? std::optional{u} : std::nullopt) << text;
    }
    EXPECT_EQ(vesk::parse_variant_key("julian/spanish-era"), (Variant{Calendar::julian, 2}));
}

TEST(ReturnedForms, RefusalSentences) {
    const struct {
        Variant v;
        Status s;
        Date date;
    } cases[] = {
        {Variant{}, Status::not_leap_year, Date{29, 2, 1900}},
        {Variant{Calendar::hebrew, 1}, Status::heshvan_short, Date{30, 2, 5784}},
        {Variant{}, Status::valid, Date{1, 1, 2000}},
        {Variant{}, Status::not_representable, Date{0, 0, 0}},
    };
    for (const auto& c : cases) {
        std::string out = "old";
        const bool has = vesk::refusal_message(c.v, c.s, c.date, out);
        const std::string returned = vesk::refusal_message(c.v, c.s, c.date);
        EXPECT_EQ(returned, out);
        EXPECT_EQ(returned.empty(), !has);
    }
    EXPECT_EQ(vesk::refusal_message(Variant{}, Status::not_leap_year, Date{29, 2, 1900}).empty(),
              false);
    std::string out;
    const bool has = vesk::western_refusal_message(1, Status::skipped_day, Date{10, 10, 1582}, out);
    EXPECT_EQ(vesk::western_refusal_message(1, Status::skipped_day, Date{10, 10, 1582}), out);
    EXPECT_EQ(out.empty(), !has);
}

// The Variant forms of the inline conversions give what the generic calls
// give, and refuse a Variant of another calendar.
TEST(FastVariantForms, AsTheGenericCalls) {
    const Calendar calendars[] = {Calendar::julian,   Calendar::byzantine, Calendar::islamic,
                                  Calendar::egyptian, Calendar::coptic,    Calendar::persian};
    const Day days[] = {vesk::first_day,    1721424, 1948440, 2299160, 2451545, vesk::last_day,
                        vesk::last_day + 1, -1};
    using DateCall = vesk::DateResult (*)(Variant, Day) noexcept;
    using DayCall = vesk::DayResult (*)(Variant, Date) noexcept;
    const DateCall to_date[] = {vesk::fast::julian_to_date,  vesk::fast::byzantine_to_date,
                                vesk::fast::islamic_to_date, vesk::fast::egyptian_to_date,
                                vesk::fast::coptic_to_date,  vesk::fast::persian_to_date};
    const DayCall to_day[] = {vesk::fast::julian_to_day,  vesk::fast::byzantine_to_day,
                              vesk::fast::islamic_to_day, vesk::fast::egyptian_to_day,
                              vesk::fast::coptic_to_day,  vesk::fast::persian_to_day};
    for (int i = 0; i < 6; ++i) {
        const Calendar c = calendars[i];
        for (int number = 0; number <= vesk::variant_count(c) + 1; ++number) {
            const Variant v{c, static_cast<std::uint8_t>(number)};
            for (Day d : days) {
                const vesk::DateResult mine = to_date[i](v, d);
                const vesk::DateResult generic = vesk::to_date(v, d);
                ASSERT_EQ(mine.status, generic.status) << i << " " << number << " " << d;
                if (!mine.ok()) continue;
                EXPECT_EQ(mine.date, generic.date);
                EXPECT_EQ(mine.facts.leap, generic.facts.leap);
                EXPECT_EQ(to_day[i](v, mine.date).day, d);
                const Variant other{c == Calendar::julian ? Calendar::coptic : Calendar::julian,
                                    static_cast<std::uint8_t>(number)};
                EXPECT_EQ(to_date[i](other, d).status, Status::not_representable);
                EXPECT_EQ(to_day[i](other, mine.date).status, Status::not_representable);
            }
            EXPECT_EQ(to_day[i](v, Date{31, 2, 1000}).status,
                      vesk::to_day(v, Date{31, 2, 1000}).status);
        }
    }
}

}  // namespace
