// The calendars of the library only by their own rules: a walk over every
// day of the range, each day's date one after the last, with the month and
// year lengths the public calls give; and the epochs, leap rules and
// cycles checked from first principles.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/parallel_days.h"
#include "vesk/vesk.h"

namespace vesk::testing {
namespace {

// The arithmetic variants, which serve every day of the range.
const std::vector<Variant>& arithmeticVariants() {
    static const std::vector<Variant> all = {
        {Calendar::french, 2},    {Calendar::solar_hijri, 2}, {Calendar::solar_hijri, 3},
        {Calendar::ethiopian, 1}, {Calendar::ethiopian, 2},   {Calendar::armenian, 1},
        {Calendar::mayan, 1},     {Calendar::mayan, 2},       {Calendar::indian_national, 1},
        {Calendar::bahai, 2},     {Calendar::iso_week, 1},
    };
    return all;
}

std::string text(Date d) {
    return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}

// The date after `d` by the public month lengths: the next day of the
// month, else day 1 of the next position the year has.
Date following(Variant v, Date d) {
    if (d.day < month_length_in_year(v, d.month, d.year)) return Date{d.day + 1, d.month, d.year};
    for (int m = d.month + 1; m <= month_positions(v.calendar); ++m)
        if (month_length_in_year(v, m, d.year) > 0) return Date{1, m, d.year};
    return Date{1, 1, d.year + 1};
}

class EveryDay : public ::testing::TestWithParam<Variant> {};

TEST_P(EveryDay, DatesFollowEachOtherAndComeBack) {
    const Variant v = GetParam();
    const std::int64_t step = days::sweepStep();
    const auto notes = days::overDayBlocks(
        first_day, last_day, 200000,
        [&](std::int64_t a, std::int64_t b, std::vector<std::string>& out) {
            DateResult prev = to_date(v, static_cast<Day>(a));
            for (std::int64_t day = a; day <= b && out.size() < 5; day += step) {
                const DateResult r = to_date(v, static_cast<Day>(day));
                if (!r.ok()) {
                    out.push_back("day " + std::to_string(day) + " refused");
                    continue;
                }
                if (step == 1 && day > a && r.date != following(v, prev.date))
                    out.push_back("day " + std::to_string(day) + ": " + text(r.date) + " after " +
                                  text(prev.date));
                const DayResult back = to_day(v, r.date);
                if (!back.ok() || back.day != day)
                    out.push_back(text(r.date) + " gives day " + std::to_string(back.day) +
                                  ", not " + std::to_string(day));
                if (r.facts.leap != is_leap_year(v, r.date.year))
                    out.push_back("the leap fact of " + text(r.date));
                prev = r;
            }
        });
    for (const auto& n : notes)
        ADD_FAILURE() << variant_key(v) << ": " << n;
}

TEST_P(EveryDay, YearLengthsAreTheSumOfTheirMonths) {
    const Variant v = GetParam();
    const int first = to_date(v, first_day).date.year, last = to_date(v, last_day).date.year;
    for (int y = first; y <= last; y += (y > first + 3000 ? 7 : 1)) {
        int sum = 0;
        for (int m = 1; m <= month_positions(v.calendar); ++m) {
            const int length = month_length_in_year(v, m, y);
            sum += length;
            ASSERT_EQ(length, month_length(v, m, is_leap_year(v, y))) << variant_key(v) << " " << y;
        }
        ASSERT_EQ(sum, year_length(v, y)) << variant_key(v) << " " << y;
        // The year's first day is the day after the last of the year before.
        const DayResult a = to_day(v, Date{1, 1, y}), b = to_day(v, Date{1, 1, y + 1});
        if (a.ok() && b.ok()) {
            ASSERT_EQ(b.day - a.day, sum) << variant_key(v) << " " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Calendars, EveryDay, ::testing::ValuesIn(arithmeticVariants()),
                         [](const auto& info) {
                             std::string name(variant_key(info.param));
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

Day gregorian(int d, int m, int y) {
    return to_day(Variant{Calendar::gregorian, 1}, Date{d, m, y}).day;
}
Day julian(int d, int m, int y) {
    return to_day(Variant{Calendar::julian, 1}, Date{d, m, y}).day;
}

// Days named by the calendars' own sources: epochs and dates of record.
TEST(Epochs, FirstDaysAndDatesOfRecord) {
    struct Case {
        Variant v;
        Date date;
        Day day;
        const char* what;
    };
    const Case cases[] = {
        {{Calendar::french, 2}, {1, 1, 1}, gregorian(22, 9, 1792), "1 Vendemiaire I"},
        {{Calendar::ethiopian, 1}, {1, 1, 1}, julian(29, 8, 8), "1 Meskerem 1 AM"},
        {{Calendar::ethiopian, 2}, {1, 1, 5501}, julian(29, 8, 8), "1 Meskerem 5501 AA"},
        {{Calendar::armenian, 1}, {1, 1, 1}, julian(11, 7, 552), "1 Navasard 1"},
        {{Calendar::solar_hijri, 3}, {1, 1, 1}, julian(19, 3, 622), "1 Farvardin 1 (2820)"},
        {{Calendar::solar_hijri, 3}, {1, 1, 1403}, gregorian(20, 3, 2024), "Nowruz 1403"},
        {{Calendar::solar_hijri, 2}, {1, 1, 1403}, gregorian(20, 3, 2024), "Nowruz 1403"},
        {{Calendar::solar_hijri, 2}, {30, 12, 1403}, gregorian(20, 3, 2025), "30 Esfand 1403"},
        {{Calendar::indian_national, 1}, {1, 1, 1}, gregorian(22, 3, 79), "1 Chaitra 1 Saka"},
        {{Calendar::indian_national, 1},
         {1, 1, 1946},
         gregorian(22, 3, 2024 + 0) - 1,
         "1 Chaitra 1946 (a leap year: 21 March)"},
        {{Calendar::indian_national, 1}, {1, 1, 1947}, gregorian(22, 3, 2025), "1 Chaitra 1947"},
        {{Calendar::bahai, 2}, {1, 1, 1}, gregorian(21, 3, 1844), "Naw-Ruz 1 BE"},
        {{Calendar::bahai, 2}, {1, 20, 180}, gregorian(2, 3, 2024), "1 `Ala' 180"},
        {{Calendar::bahai, 2}, {5, 19, 180}, gregorian(1, 3, 2024), "5th of Ayyam-i-Ha 180"},
        // The end of the 13th baktun, 4 Ajaw 3 K'ank'in.
        {{Calendar::mayan, 1}, {1, 1, 13 * 400}, gregorian(21, 12, 2012), "13.0.0.0.0"},
        {{Calendar::mayan, 2}, {1, 1, 13 * 400}, gregorian(23, 12, 2012), "13.0.0.0.0"},
        {{Calendar::mayan, 1}, {1, 1, 0}, 584283, "the epoch"},
        {{Calendar::iso_week, 1}, {1, 1, 2026}, gregorian(29, 12, 2025), "2026-W01-1"},
        {{Calendar::iso_week, 1}, {4, 53, 2026}, gregorian(31, 12, 2026), "2026-W53-4"},
        {{Calendar::iso_week, 1}, {7, 52, 2027}, gregorian(2, 1, 2028), "2027-W52-7"},
        {{Calendar::iso_week, 1}, {5, 53, 2020}, gregorian(1, 1, 2021), "2020-W53-5"},
    };
    for (const Case& c : cases) {
        const DayResult r = to_day(c.v, c.date);
        EXPECT_TRUE(r.ok() && r.day == c.day) << c.what << ": " << r.day << " not " << c.day;
        const DateResult back = to_date(c.v, c.day);
        EXPECT_TRUE(back.ok() && back.date == c.date) << c.what << ": " << text(back.date);
    }
    EXPECT_EQ(era_first_day(Variant{Calendar::mayan, 1}), 584283);
    EXPECT_EQ(era_first_day(Variant{Calendar::french, 2}), gregorian(22, 9, 1792));
}

TEST(LeapRules, FromFirstPrinciples) {
    const Variant romme{Calendar::french, 2}, sh33{Calendar::solar_hijri, 2},
        sh2820{Calendar::solar_hijri, 3}, ethiopian{Calendar::ethiopian, 1},
        indian{Calendar::indian_national, 1}, bahai{Calendar::bahai, 2}, iso{Calendar::iso_week, 1};
    for (int y = -3000; y <= 9000; ++y) {
        const auto mod = [](int a, int b) { return ((a % b) + b) % b; };
        const bool r = mod(y, 4) == 0 && mod(y, 400) != 100 && mod(y, 400) != 200 &&
                       mod(y, 400) != 300 && mod(y, 4000) != 0;
        ASSERT_EQ(is_leap_year(romme, y), r) << y;
        ASSERT_EQ(is_leap_year(sh33, y), mod(25 * y + 11, 33) < 8) << y;
        ASSERT_EQ(is_leap_year(ethiopian, y), mod(y, 4) == 3) << y;
        const auto gregorianLeap = [&](int g) {
            return (mod(g, 4) == 0 && mod(g, 100) != 0) || mod(g, 400) == 0;
        };
        ASSERT_EQ(is_leap_year(indian, y), gregorianLeap(y + 78)) << y;
        ASSERT_EQ(is_leap_year(bahai, y), gregorianLeap(y + 1844)) << y;
        // A year of 53 weeks opens on a Thursday, or a Wednesday in a leap year.
        const int jan1 = weekday(gregorian(1, 1, y));
        ASSERT_EQ(is_leap_year(iso, y), jan1 == 3 || (jan1 == 2 && gregorianLeap(y))) << y;
        EXPECT_FALSE(is_leap_year(Variant{Calendar::armenian, 1}, y));
        EXPECT_FALSE(is_leap_year(Variant{Calendar::mayan, 1}, y));
    }
    // The 2820-year cycle: 683 leap years, 1029983 days, leap years 4 or 5
    // years apart.
    int leaps = 0, since = 0;
    for (int y = 475; y < 475 + 2820; ++y) {
        ++since;
        if (is_leap_year(sh2820, y)) {
            ++leaps;
            if (y > 480) {
                EXPECT_TRUE(since == 4 || since == 5) << y;
            }
            since = 0;
        }
    }
    EXPECT_EQ(leaps, 683);
    EXPECT_EQ(to_day(sh2820, Date{1, 1, 475 + 2820}).day - to_day(sh2820, Date{1, 1, 475}).day,
              1029983);
    // Years 1 of the 2820 cycle as Birashk counts them: 475 and 3295 open
    // the cycle the same way.
    EXPECT_EQ(is_leap_year(sh2820, 475 + 4), is_leap_year(sh2820, 3295 + 4));
}

// The two arithmetic Solar Hijri cycles open the years 1244 to 1403 on the
// same days, and part by a day at most over eight centuries: from 1404 the
// 2820-year cycle is late, as it is known to be against the equinox.
TEST(SolarHijri, TheCyclesAgreeOnModernYears) {
    const Variant sh33{Calendar::solar_hijri, 2}, sh2820{Calendar::solar_hijri, 3};
    for (int y = 1000; y <= 1800; ++y) {
        const Day a = to_day(sh33, Date{1, 1, y}).day, b = to_day(sh2820, Date{1, 1, y}).day;
        if (y >= 1244 && y <= 1403) {
            EXPECT_EQ(a, b) << y;
        } else {
            EXPECT_LE(std::abs(a - b), 1) << y;
        }
    }
    EXPECT_EQ(to_day(sh2820, Date{1, 1, 1404}).day - to_day(sh33, Date{1, 1, 1404}).day, -1);
}

// Amete Alem is Amete Mihret 5500 years on, the same day by day.
TEST(Ethiopian, TheErasDifferBy5500Years) {
    for (Day day = first_day; day <= last_day; day += 997) {
        const DateResult mihret = to_date(Variant{Calendar::ethiopian, 1}, day);
        const DateResult alem = to_date(Variant{Calendar::ethiopian, 2}, day);
        ASSERT_TRUE(mihret.ok() && alem.ok());
        EXPECT_EQ(alem.date, (Date{mihret.date.day, mihret.date.month, mihret.date.year + 5500}));
    }
}

}  // namespace
}  // namespace vesk::testing

namespace vesk::testing {
namespace {

// The calendar round of dates of record: the epoch 4 Ajaw 8 Kumk'u, Pakal's
// death at Palenque 9.12.11.5.18 6 Etz'nab 11 Yax, 13.0.0.0.0 of 2012 4 Ajaw
// 3 K'ank'in; and every day steps both cycles by one.
TEST(MayanRound, DatesOfRecordAndTheStep) {
    const Variant gmt{Calendar::mayan, 1};
    struct Case {
        Day day;
        int number, name, haabDay, haabMonth;
    };
    const Case cases[] = {{584283, 4, 20, 8, 18},
                          {584283 + 9 * 144000 + 12 * 7200 + 11 * 360 + 5 * 20 + 18, 6, 18, 11, 10},
                          {2456283, 4, 20, 3, 14}};
    for (const Case& c : cases) {
        const MayanRound r = mayan_round(gmt, c.day);
        EXPECT_TRUE(r.ok && r.tzolkin_number == c.number && r.tzolkin_name == c.name &&
                    r.haab_day == c.haabDay && r.haab_month == c.haabMonth)
            << c.day << ": " << r.tzolkin_number << " " << tzolkin_name(r.tzolkin_name) << " "
            << r.haab_day << " " << haab_month_name(r.haab_month);
    }
    EXPECT_EQ(tzolkin_name(18), "Etzʼnab");
    EXPECT_EQ(haab_month_name(10), "Yax");
    EXPECT_EQ(mayan_round(Variant{Calendar::mayan, 2}, 584285).tzolkin_name, 20);
    for (Day d = first_day; d < last_day; d += 9973) {
        const MayanRound a = mayan_round(gmt, d), b = mayan_round(gmt, d + 1);
        ASSERT_EQ(b.tzolkin_number, a.tzolkin_number % 13 + 1);
        ASSERT_EQ(b.tzolkin_name, a.tzolkin_name % 20 + 1);
        const int haabLength = a.haab_month == 19 ? 5 : 20;
        if (a.haab_day + 1 < haabLength) {
            ASSERT_EQ(b.haab_day, a.haab_day + 1);
        } else {
            ASSERT_EQ(b.haab_month, a.haab_month % 19 + 1);
        }
    }
    EXPECT_FALSE(mayan_round(gmt, -1).ok);
    EXPECT_FALSE(mayan_round(Variant{Calendar::gregorian, 1}, 2451545).ok);
}

TEST(Names, FrenchDaysBahaiCyclesAndWrittenDates) {
    EXPECT_EQ(french_day_name(Date{12, 11, 2}), "Duodi");
    EXPECT_EQ(french_day_name(Date{30, 1, 2}), "Décadi");
    EXPECT_EQ(french_day_name(Date{6, 13, 3}), "Fête de la Révolution");
    EXPECT_EQ(french_day_name(Date{7, 13, 3}), "");
    EXPECT_EQ(french_day_name(Date{31, 1, 3}), "");
    // 181 BE: the 10th year of the 10th Vahid of the first Kull-i-Shay'.
    const BahaiCycles b = bahai_cycles(181);
    EXPECT_TRUE(b.kull_i_shay == 1 && b.vahid == 10 && b.year_of_vahid == 10);
    EXPECT_EQ(bahai_cycles(362).kull_i_shay, 2);
    EXPECT_EQ(bahai_cycles(0).vahid, 0);
    struct Case {
        Variant v;
        Date date;
        const char* text;
    };
    const Case cases[] = {
        {{Calendar::french, 2}, {12, 11, 2}, "12 Thermidor an II"},
        {{Calendar::french, 2}, {1, 1, 4000}, "1 Vendémiaire an 4000"},
        {{Calendar::mayan, 1}, {19, 6, 9 * 400 + 12 * 20 + 11}, "9.12.11.5.18"},
        {{Calendar::mayan, 1}, {1, 1, -1}, "-1.19.19.0.0"},
        {{Calendar::iso_week, 1}, {4, 53, 2026}, "2026-W53-4"},
        {{Calendar::iso_week, 1}, {1, 1, 33}, "0033-W01-1"},
        {{Calendar::solar_hijri, 2}, {1, 1, 1403}, "1 Farvardin 1403"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_TRUE(calendar_date_text(c.v, c.date, out));
        EXPECT_EQ(out, c.text);
    }
    std::string out = "x";
    EXPECT_FALSE(calendar_date_text(Variant{Calendar::gregorian, 1}, Date{1, 1, 2000}, out));
    EXPECT_FALSE(calendar_date_text(Variant{Calendar::french, 2}, Date{7, 13, 4}, out));
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace vesk::testing
