// The public interface against the screens' engine calls: the statuses of
// refused dates; names, keys and refusal sentences; the same results from
// many threads. Every day of every variant is swept in sweep_test.cpp and
// tests/astro/public_sweep_test.cpp.
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <set>
#include <thread>

#include "session/adapter.h"
#include "tests/engine/engine_support.h"
#include "vesk/vesk.h"

namespace vesk::testing {
namespace {

std::vector<Variant> programVariants() {
    std::vector<Variant> all;
    for (int k = 0; k < calendar_count; ++k)
        for (int n = 1; n <= variant_count(static_cast<Calendar>(k)); ++n)
            all.push_back(Variant{static_cast<Calendar>(k), static_cast<std::uint8_t>(n)});
    return all;
}

bool astronomical(Variant v) {
    return v.calendar == Calendar::maliki || v.calendar == Calendar::uighur;
}

// Dates of every shape, including the refused ones, give the engine's status.
TEST(PublicInterface, RefusedDatesCarryTheEngineStatus) {
    const std::int32_t years[] = {INT32_MIN, -2000000, -4713, -1,    0,     1,       1582,
                                  1900,      2000,     5784,  30000, 30001, 2000000, INT32_MAX};
    const std::int32_t days[] = {INT32_MIN, -1, 0, 1, 5, 6, 28, 29, 30, 31, 32, INT32_MAX};
    for (Variant v : programVariants()) {
        const auto kind = static_cast<Calendar>(v.calendar);
        if (kind == Calendar::day_number) continue;
        SessionState s = engineSession(kind, v.number);
        for (std::int32_t y : years) {
            if (astronomical(v) && (y < -20000 || y > 40000)) continue;
            for (std::int32_t m : {INT32_MIN, -1, 0, 1, 2, 7, 12, 13, 14, INT32_MAX}) {
                for (std::int32_t d : days) {
                    Day engineDay = -7;
                    dateToDay(s, kind, engineDay, d, m, y);
                    const DayResult r = to_day(v, Date{d, m, y});
                    ASSERT_EQ(r.status, s.status) << variant_key(v) << " " << dateText(d, m, y);
                    if (r.ok()) {
                        ASSERT_EQ(r.day, engineDay) << variant_key(v) << " " << dateText(d, m, y);
                    }
                }
            }
        }
    }
}

TEST(PublicInterface, InvalidArgumentsAreRefusedNotUndefined) {
    const Variant bad[] = {
        {Calendar::gregorian, 0},        {Calendar::gregorian, 2},
        {Calendar::julian, 3},           {static_cast<Calendar>(all_calendar_count), 1},
        {static_cast<Calendar>(255), 1}, {Calendar::islamic, 255}};
    for (Variant v : bad) {
        EXPECT_FALSE(is_valid(v));
        EXPECT_EQ(to_date(v, 2451545).status, Status::not_representable);
        EXPECT_EQ(to_day(v, Date{1, 1, 2000}).status, Status::not_representable);
        EXPECT_FALSE(is_leap_year(v, 2000));
        EXPECT_EQ(month_length(v, 1, false), 0);
        EXPECT_EQ(era_first_day(v), 0);
        EXPECT_EQ(variant_key(v), "");
        EXPECT_EQ(variant_name(v), "");
        EXPECT_EQ(month_name(v, 1), "");
        EXPECT_EQ(jump(v, 2451545, Date{1, 1, 2000}, Unit::day, 1).status,
                  Status::not_representable);
    }
    EXPECT_EQ(calendar_name(static_cast<Calendar>(200)), "");
    EXPECT_EQ(variant_count(static_cast<Calendar>(200)), 0);
    EXPECT_EQ(jump(Variant{}, 2451545, Date{1, 1, 2000}, static_cast<Unit>(9), 1).status,
              Status::not_representable);
    EXPECT_EQ(jump(Variant{}, 2451545, Date{1, 1, 2000}, Unit::day, INT32_MIN).status,
              Status::not_representable);
    EXPECT_EQ(weekday(INT32_MIN), ((INT32_MIN % 7) + 7) % 7);
}

TEST(PublicInterface, KeysAreStableAndReadBack) {
    struct Case {
        Variant v;
        std::string_view key, part;
    };
    const Case cases[] = {
        {{Calendar::gregorian, 1}, "gregorian", "anno-domini"},
        {{Calendar::julian, 2}, "julian/spanish-era", "spanish-era"},
        {{Calendar::hebrew, 1}, "hebrew", "anno-mundi"},
        {{Calendar::byzantine, 2}, "byzantine/alexander-aylul", "alexander-aylul"},
        {{Calendar::islamic, 4}, "islamic/civil-15", "civil-15"},
        {{Calendar::persian, 3}, "persian/mutadid", "mutadid"},
        {{Calendar::maliki, 4}, "maliki/modern", "modern"},
        {{Calendar::uighur, 2}, "uighur/al-kashi", "al-kashi"},
        {{Calendar::day_number, 1}, "jd", "day-number"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(variant_key(c.v), c.key);
        EXPECT_EQ(variant_part(c.v), c.part);
        Variant back{};
        ASSERT_TRUE(parse_variant_key(c.key, back)) << c.key;
        EXPECT_EQ(back, c.v);
        const std::string spelled =
            std::string(calendar_key(c.v.calendar)) + "/" + std::string(c.part);
        ASSERT_TRUE(parse_variant_key(spelled, back)) << spelled;
        EXPECT_EQ(back, c.v);
    }
    // Every key is distinct, lower-case ASCII, and reads back.
    std::set<std::string> seen;
    for (Variant v : programVariants()) {
        const std::string key(variant_key(v));
        EXPECT_TRUE(seen.insert(key).second) << key;
        for (char ch : key)
            EXPECT_TRUE((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '/' ||
                        ch == '-')
                << key;
        Variant back{};
        EXPECT_TRUE(parse_variant_key(key, back) && back == v) << key;
    }
    Variant v{};
    EXPECT_TRUE(parse_variant_key("ISLAMIC/Civil-15", v));
    EXPECT_EQ(v, (Variant{Calendar::islamic, 4}));
    EXPECT_TRUE(parse_variant_key("julian", v));
    EXPECT_EQ(v, (Variant{Calendar::julian, 1}));
    for (std::string_view bad : {"", "/", "julian/", "julian/bogus", "gregorian/anno-mundi",
                                 "islamic/civil-15/x", "islamicx", "Julian Spanish"})
        EXPECT_FALSE(parse_variant_key(bad, v)) << bad;
    EXPECT_EQ(status_key(Status::not_leap_year), "not_leap_year");
}

// The library linked is the one the headers describe.
TEST(PublicInterface, VersionOfTheLibraryIsTheHeaders) {
    EXPECT_EQ(version(), std::to_string(version_major) + "." + std::to_string(version_minor) + "." +
                             std::to_string(version_patch));
}

TEST(PublicInterface, UnitKeysReadBackInAnyLetterCase) {
    const std::pair<Unit, std::string_view> units[] = {
        {Unit::day, "day"},   {Unit::week, "week"},           {Unit::month, "month"},
        {Unit::year, "year"}, {Unit::ten_years, "ten_years"}, {Unit::century, "century"}};
    for (const auto& [unit, key] : units) {
        EXPECT_EQ(unit_key(unit), key);
        Unit back = Unit::day;
        EXPECT_TRUE(parse_unit_key(key, back) && back == unit) << key;
    }
    Unit u = Unit::week;
    EXPECT_TRUE(parse_unit_key("CENTURY", u));
    EXPECT_EQ(u, Unit::century);
    EXPECT_TRUE(unit_key(static_cast<Unit>(6)).empty());
    EXPECT_TRUE(unit_key(static_cast<Unit>(255)).empty());
    for (std::string_view bad : {"", "days", "ten-years", "decade", "cent"}) {
        u = Unit::week;
        EXPECT_FALSE(parse_unit_key(bad, u)) << bad;
        EXPECT_EQ(u, Unit::week) << bad;
    }
}

TEST(PublicInterface, NamesAreUtf8AndFollowTheVariantsMonthOrder) {
    EXPECT_EQ(calendar_name(Calendar::day_number), "Day Number");
    EXPECT_EQ(variant_name(Variant{Calendar::islamic, 4}), "Hijra (civil, 15)");
    EXPECT_EQ(month_name(Variant{Calendar::hebrew, 1}, 7), "Ve-Adar");
    EXPECT_EQ(month_name(Variant{Calendar::uighur, 1}, 3), "Uc\xC3\xBCnc");
    // Aylul first: position 1 is September.
    EXPECT_EQ(month_name(Variant{Calendar::byzantine, 2}, 1), "Aylul");
    EXPECT_EQ(month_name(Variant{Calendar::byzantine, 1}, 1), "Tishrin I");
    EXPECT_EQ(month_name(Variant{Calendar::gregorian, 1}, 13), "");
    EXPECT_EQ(weekday_name(weekday(2451545)), "Saturday");
    EXPECT_EQ(weekday_name(7), "");
}

TEST(PublicInterface, RefusalSentencesAreTheScreensWithoutTheBanner) {
    std::string text;
    ASSERT_TRUE(refusal_message(Variant{Calendar::gregorian, 1}, Status::not_leap_year,
                                Date{29, 2, 1900}, text));
    EXPECT_EQ(text, "Since this is not a leap year, the month February has only 28 days");
    ASSERT_TRUE(refusal_message(Variant{Calendar::hebrew, 1}, Status::day_beyond_month,
                                Date{31, 1, 5784}, text));
    EXPECT_EQ(text, "The month Tishri has only 30 days.");
    ASSERT_TRUE(refusal_message(Variant{Calendar::gregorian, 1}, Status::too_late,
                                Date{1, 1, 30000}, text));
    EXPECT_EQ(text, "This date is too late.");
    EXPECT_FALSE(
        refusal_message(Variant{Calendar::gregorian, 1}, Status::valid, Date{1, 1, 1}, text));
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(refusal_message(Variant{Calendar::gregorian, 1}, static_cast<Status>(99),
                                 Date{1, 1, 1}, text));
    // The Uighur sentence quotes that year's month.
    const Variant uighur{Calendar::uighur, 1};
    const DateResult r = to_date(uighur, 2451545);
    ASSERT_TRUE(r.ok());
    const int length = month_length_in_year(uighur, r.date.month, r.date.year);
    ASSERT_TRUE(length == 29 || length == 30);
    if (length == 29) {
        EXPECT_EQ(to_day(uighur, Date{30, r.date.month, r.date.year}).status,
                  Status::month_of_29_days);
    }
    EXPECT_EQ(to_day(uighur, Date{31, r.date.month, r.date.year}).status, Status::day_beyond_month);
    ASSERT_TRUE(refusal_message(uighur, Status::day_beyond_month,
                                Date{31, r.date.month, r.date.year}, text));
    EXPECT_NE(text.find("has only " + std::to_string(length) + " days."), std::string::npos)
        << text;
}

TEST(PublicInterface, YearAndMonthLengths) {
    EXPECT_EQ(year_length(Variant{Calendar::gregorian, 1}, 1900), 365);
    EXPECT_EQ(year_length(Variant{Calendar::gregorian, 1}, 2000), 366);
    EXPECT_EQ(year_length(Variant{Calendar::hebrew, 1}, 5784), 383);
    EXPECT_EQ(month_length_in_year(Variant{Calendar::hebrew, 1}, 7, 5785), 0);  // no Ve-Adar
    EXPECT_EQ(year_length(Variant{Calendar::islamic, 1}, 2), 355);
    EXPECT_EQ(year_length(Variant{Calendar::egyptian, 1}, 100), 365);
    const Variant modern{Calendar::maliki, 4};
    const int ml = year_length(modern, 950);
    EXPECT_TRUE(ml == 365 || ml == 366);
    EXPECT_EQ(is_leap_year(modern, 950), ml == 366);
    EXPECT_EQ(era_first_day(Variant{Calendar::gregorian, 1}), 1721426);
}

TEST(PublicInterface, JumpsTakeTheStepsOfTheScreens) {
    const Variant g{Calendar::gregorian, 1};
    const DateResult start = to_date(g, 2451545);  // 1 January 2000
    JumpResult j = jump(g, 2451545, start.date, Unit::month, 13);
    ASSERT_TRUE(j.ok());
    EXPECT_EQ(j.date, (Date{1, 2, 2001}));
    EXPECT_EQ(j.day, to_day(g, j.date).day);
    j = jump(g, 2451545, start.date, Unit::century, -3);
    EXPECT_EQ(j.date, (Date{1, 1, 1700}));
    const Date leapDay{29, 2, 2000};
    j = jump(g, to_day(g, leapDay).day, leapDay, Unit::year, 1);
    EXPECT_EQ(j.status, Status::not_leap_year);
    EXPECT_EQ(j.date, leapDay);  // unchanged by the refused step
    j = jump(Variant{Calendar::day_number, 1}, 9999990, Date{9999990, 0, 0}, Unit::month, 1);
    EXPECT_EQ(j.status, Status::too_late);
    j = jump(g, 2451545, start.date, Unit::day, 0);
    EXPECT_TRUE(j.ok());
    EXPECT_EQ(j.day, 2451545);
}

// The same conversions from every core at once as from one thread.
TEST(PublicInterface, ThreadsGiveTheSameResults) {
    const auto variants = programVariants();
    auto checksum = [&](std::int32_t first, std::int32_t count) {
        std::uint64_t sum = 0;
        for (Variant v : variants) {
            for (std::int32_t day = first; day < first + count; day += 17) {
                const DateResult r = to_date(v, day);
                sum = sum * 31 + static_cast<std::uint64_t>(r.date.day + 40 * r.date.month) +
                      static_cast<std::uint64_t>(r.date.year) * 1315423911u;
                const DayResult back = to_day(v, r.date);
                sum += static_cast<std::uint64_t>(back.day) + static_cast<int>(back.status);
            }
        }
        return sum;
    };
    const std::uint64_t alone = checksum(2400000, 20000);
    std::vector<std::thread> threads;
    std::atomic<int> differ{0};
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            if (checksum(2400000, 20000) != alone) ++differ;
        });
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(differ.load(), 0);
}

}  // namespace
}  // namespace vesk::testing

namespace vesk::testing {
namespace {

// The Western calendar through the generic calls: the same as its own.
TEST(PublicInterface, WesternThroughTheGenericCalls) {
    Variant gb{};
    ASSERT_TRUE(parse_variant_key("western/gb", gb));
    EXPECT_EQ(gb.calendar, Calendar::western);
    EXPECT_FALSE(parse_variant_key("western", gb));
    ASSERT_TRUE(parse_variant_key("Western/GB", gb));
    EXPECT_TRUE(is_valid(gb));
    EXPECT_EQ(variant_key(gb), "western/gb");
    EXPECT_EQ(variant_part(gb), "gb");
    EXPECT_EQ(calendar_key(Calendar::western), "western");
    EXPECT_EQ(variant_count(Calendar::western), western_region_count());
    EXPECT_FALSE(is_valid(Variant{Calendar::western, 0}));
    EXPECT_FALSE(is_valid(
        Variant{Calendar::western, static_cast<std::uint8_t>(western_region_count() + 1)}));
    const WesternReform reform = western_reform(gb.number);
    const DateResult last = to_date(gb, reform.last_julian_day);
    ASSERT_TRUE(last.ok());
    EXPECT_EQ(last.date, (Date{2, 9, 1752}));
    EXPECT_EQ(to_date(gb, reform.first_gregorian_day).date, (Date{14, 9, 1752}));
    EXPECT_EQ(to_day(gb, Date{14, 9, 1752}).day, reform.first_gregorian_day);
    EXPECT_EQ(to_day(gb, Date{3, 9, 1752}).status, Status::skipped_day);
    EXPECT_EQ(month_length_in_year(gb, 9, 1752), 19);
    EXPECT_EQ(year_length(gb, 1752), 355);
    EXPECT_EQ(month_name(gb, 9), "September");
    std::string text;
    EXPECT_TRUE(refusal_message(gb, Status::skipped_day, Date{3, 9, 1752}, text));
    EXPECT_NE(text.find("14 September 1752"), std::string::npos) << text;
    for (int region = 1; region <= western_region_count(); ++region) {
        const Variant v{Calendar::western, static_cast<std::uint8_t>(region)};
        for (Day day : {Day{0}, Day{2299160}, Day{2361221}, Day{2421638}, Day{9999999}}) {
            const DateResult g = to_date(v, day);
            const WesternDateResult w = western_to_date(region, day);
            ASSERT_EQ(g.status, w.status);
            EXPECT_EQ(g.date, w.value.date) << variant_key(v) << " " << day;
            EXPECT_EQ(to_day(v, g.date).day, day) << variant_key(v) << " " << day;
        }
    }
    EXPECT_EQ(style_key(western_to_date(gb.number, reform.last_julian_day).value.style), "julian");
    EXPECT_EQ(style_key(Style::swedish), "swedish");
    EXPECT_EQ(style_key(static_cast<Style>(9)), "");
    const JumpResult j = jump(gb, reform.last_julian_day, last.date, Unit::day, 1);
    EXPECT_EQ(j.date, (Date{14, 9, 1752}));
}

}  // namespace
}  // namespace vesk::testing
