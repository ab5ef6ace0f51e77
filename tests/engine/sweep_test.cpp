// Every day of the range in every arithmetic calendar and variant against a
// successor function written here from each calendar's published rules:
// month lengths, leap rule and month order. The date of each block's first
// day is counted from the era's first day by whole years and months of the
// same rules, and the rest of the block is walked a day at a time, so that
// nothing of the library enters what it is compared with.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/parallel_days.h"
#include "vesk/vesk.h"

namespace vesk::testing {
namespace {

using Year = std::int64_t;

constexpr Year floorMod(Year a, Year b) {
    const Year r = a % b;
    return r < 0 ? r + b : r;
}

constexpr Year floorDiv(Year a, Year b) {
    return (a - floorMod(a, b)) / b;
}

// A year of a calendar: the days of each month position (0 where the year
// lacks it), whether it is a leap year, and its days.
struct YearShape {
    std::array<int, 15> length{};  // positions 1..13; 0 and 14 stay 0
    bool leap = false;
    int days = 0;
};

YearShape finished(YearShape s) {
    for (int length : s.length)
        s.days += length;
    return s;
}

bool julianLeap(Year y) {
    return floorMod(y, 4) == 0;
}

// The Gregorian reform (1582): centuries are leap years only when divisible
// by 400.
bool gregorianLeap(Year y) {
    return floorMod(y, 4) == 0 && (floorMod(y, 100) != 0 || floorMod(y, 400) == 0);
}

// The Roman months from January, February 29 days in a leap year.
constexpr int RomanMonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

YearShape romanYear(bool leap, int opening) {
    YearShape s;
    s.leap = leap;
    for (int p = 1; p <= 12; ++p) {
        const int month = (opening + p - 2) % 12 + 1;
        s.length[p] = RomanMonthDays[month] + (month == 2 && leap);
    }
    return finished(s);
}

// Twelve months of 30 days and the extra days (5, 6 in a leap year) at
// position `extra`: the Egyptian, Coptic and Persian years.
YearShape thirtyDayYear(int extra, bool leap) {
    YearShape s;
    s.leap = leap;
    for (int p = 1; p <= 13; ++p)
        s.length[p] = p == extra ? 5 + leap : 30;
    return finished(s);
}

// The tabular Islamic year: months of 30 and 29 days by turns, Dhu al-Hijja
// 30 days in the 11 leap years of 30. With c = 14 the leap years are 2, 5,
// 7, 10, 13, 16, 18, 21, 24, 26, 29 of the cycle; with c = 15, 15 in place
// of 16.
YearShape islamicYear(Year y, Year c) {
    YearShape s;
    s.leap = floorMod(11 * y + c, 30) < 11;
    for (int p = 1; p <= 12; ++p)
        s.length[p] = p % 2 == 1 ? 30 : 29;
    s.length[12] += s.leap;
    return finished(s);
}

// The Hebrew new year by the molad of Tishri and its postponements, in
// Reingold and Dershowitz's form (Calendrical Calculations,
// hebrew-calendar-elapsed-days and hebrew-year-length-correction): days
// from 1 Tishri AM 1 (day 347998) to 1 Tishri of year y.
Year hebrewElapsedDays(Year y) {
    const Year months = floorDiv(235 * y - 234, 19);
    const Year parts = 12084 + 13753 * months;
    const Year days = 29 * months + floorDiv(parts, 25920);
    return floorMod(3 * (days + 1), 7) < 3 ? days + 1 : days;
}

Year hebrewNewYear(Year y) {
    const Year before = hebrewElapsedDays(y - 1), at = hebrewElapsedDays(y),
               after = hebrewElapsedDays(y + 1);
    const Year delay = after - at == 356 ? 2 : at - before == 382 ? 1 : 0;
    return 347998 + at + delay;
}

// Tishri, Marheshwan (30 in a complete year), Kislew (29 in a deficient
// year), Tebet, Shebat, Adar (Adar I: 30 in a leap year), Ve-Adar (leap
// years only), Nisan, Iyyar, Siwan, Tammuz, Ab, Elul. Leap years are 3, 6,
// 8, 11, 14, 17, 19 of the 19-year cycle.
YearShape hebrewYear(Year y) {
    const auto days = static_cast<int>(hebrewNewYear(y + 1) - hebrewNewYear(y));
    YearShape s;
    s.leap = floorMod(7 * y + 1, 19) < 7;
    s.length = {0,
                30,
                days % 10 == 5 ? 30 : 29,
                days % 10 == 3 ? 29 : 30,
                29,
                30,
                s.leap ? 30 : 29,
                s.leap ? 29 : 0,
                30,
                29,
                30,
                29,
                30,
                29,
                0};
    s = finished(s);
    return s;
}

struct Rules {
    Variant v;
    Day yearOne;  // the first day of year 1 of the era
    YearShape (*year)(Year y);
};

void PrintTo(const Rules& r, std::ostream* os) {
    *os << variant_key(r.v);
}

// Years are astronomical; the day of year 1 is the era's epoch as the
// chronologies give it.
const Rules AllRules[] = {
    // 1 January 1.
    {{Calendar::gregorian, 1}, 1721426, [](Year y) { return romanYear(gregorianLeap(y), 1); }},
    // 1 January 1; every fourth year a leap year.
    {{Calendar::julian, 1}, 1721424, [](Year y) { return romanYear(julianLeap(y), 1); }},
    // The Spanish era counts from 1 January 38 BC (year y is y - 38 AD).
    {{Calendar::julian, 2}, 1707544, [](Year y) { return romanYear(julianLeap(y - 38), 1); }},
    // 1 Tishri AM 1, 7 October 3761 BC.
    {{Calendar::hebrew, 1}, 347998, hebrewYear},
    // The wandering year of 365 days: 1 Thoth of Nabonassar (26 February
    // 747 BC), of Philip (12 November 324 BC), of the eras named for
    // Hadrian and Antoninus.
    {{Calendar::egyptian, 1}, 1448638, [](Year) { return thirtyDayYear(13, false); }},
    {{Calendar::egyptian, 2}, 1603398, [](Year) { return thirtyDayYear(13, false); }},
    {{Calendar::egyptian, 3}, 1763633, [](Year) { return thirtyDayYear(13, false); }},
    {{Calendar::egyptian, 4}, 1771298, [](Year) { return thirtyDayYear(13, false); }},
    // The Julian year of the Seleucid era from 1 October (Tishrin I) or
    // 1 September (Aylul) 312 BC; February of year y lies in year y - 311.
    {{Calendar::byzantine, 1}, 1607739, [](Year y) { return romanYear(julianLeap(y - 311), 10); }},
    {{Calendar::byzantine, 2}, 1607709, [](Year y) { return romanYear(julianLeap(y - 311), 9); }},
    // The Alexandrian year: the sixth extra day in the year before the
    // Julian leap year. Diocletian and the Martyrs from 29 August 284
    // (leap years 3 mod 4), Augustus from 30 BC (0 mod 4), Philip from
    // 324 BC (2 mod 4).
    {{Calendar::coptic, 1}, 1825030, [](Year y) { return thirtyDayYear(13, floorMod(y, 4) == 3); }},
    {{Calendar::coptic, 2}, 1825030, [](Year y) { return thirtyDayYear(13, floorMod(y, 4) == 3); }},
    {{Calendar::coptic, 3}, 1710707, [](Year y) { return thirtyDayYear(13, floorMod(y, 4) == 0); }},
    {{Calendar::coptic, 4}, 1603323, [](Year y) { return thirtyDayYear(13, floorMod(y, 4) == 2); }},
    // 1 Muharram 1: Thursday 15 July 622 (astronomical epoch) or Friday
    // 16 July (civil).
    {{Calendar::islamic, 1}, 1948439, [](Year y) { return islamicYear(y, 14); }},
    {{Calendar::islamic, 2}, 1948439, [](Year y) { return islamicYear(y, 15); }},
    {{Calendar::islamic, 3}, 1948440, [](Year y) { return islamicYear(y, 14); }},
    {{Calendar::islamic, 4}, 1948440, [](Year y) { return islamicYear(y, 15); }},
    // Yazdegird from 16 June 632, Andarjah after the twelfth month (late)
    // or the eighth (early); al-Mu'tadid's year from 895 with the Julian
    // leap day after its eighth month, leap years 1 mod 4.
    {{Calendar::persian, 1}, 1952063, [](Year) { return thirtyDayYear(13, false); }},
    {{Calendar::persian, 2}, 1952063, [](Year) { return thirtyDayYear(9, false); }},
    {{Calendar::persian, 3}, 2048118, [](Year y) { return thirtyDayYear(9, floorMod(y, 4) == 1); }},
};

// The rules' date of a day, walked on a day at a time.
class Walk {
  public:
    Walk(const Rules& rules, std::int64_t target) : rules_(rules) {
        enter(1);
        std::int64_t start = rules.yearOne;
        while (target < start) {
            enter(year_ - 1);
            start -= shape_.days;
        }
        while (target >= start + shape_.days) {
            start += shape_.days;
            enter(year_ + 1);
        }
        month_ = 1;
        while (shape_.length[month_] == 0 || target >= start + shape_.length[month_]) {
            start += shape_.length[month_];
            ++month_;
        }
        day_ = static_cast<int>(target - start) + 1;
    }

    void next() {
        if (day_ < shape_.length[month_]) {
            ++day_;
            return;
        }
        day_ = 1;
        do
            ++month_;
        while (month_ <= 13 && shape_.length[month_] == 0);
        if (month_ > 13) {
            enter(year_ + 1);
            month_ = 1;
        }
    }

    Date date() const { return Date{day_, month_, static_cast<std::int32_t>(year_)}; }
    const YearShape& shape() const { return shape_; }
    bool firstOfYear() const { return day_ == 1 && month_ == 1; }

  private:
    void enter(Year y) {
        year_ = y;
        shape_ = rules_.year(y);
    }

    const Rules& rules_;
    Year year_ = 1;
    YearShape shape_;
    int month_ = 1, day_ = 1;
};

std::string text(Date d) {
    return std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
}

Day firstDayOf(Variant v) {
    return v.calendar == Calendar::hebrew ? 347998 : first_day;
}

// The library's year against the rules' year, on its first day.
void checkYear(Variant v, Year y, const YearShape& s, std::vector<std::string>& out) {
    const auto year = static_cast<std::int32_t>(y);
    if (is_leap_year(v, year) != s.leap || year_length(v, year) != s.days)
        out.push_back("year " + std::to_string(y) + ": leap " +
                      std::to_string(is_leap_year(v, year)) + " days " +
                      std::to_string(year_length(v, year)));
    // Hebrew month_length is that of the regular year only.
    const bool regular = v.calendar != Calendar::hebrew || s.days % 10 == 4;
    for (int p = 0; p <= month_positions(v.calendar) + 1; ++p) {
        const int length = month_length_in_year(v, p, year);
        const int plain = regular ? month_length(v, p, s.leap) : s.length[p];
        if (length != s.length[p] || plain != s.length[p])
            out.push_back("year " + std::to_string(y) + " month " + std::to_string(p) + ": " +
                          std::to_string(length) + " and " + std::to_string(plain) + " days, not " +
                          std::to_string(s.length[p]));
    }
}

std::string nameOf(const ::testing::TestParamInfo<Rules>& info) {
    std::string key(variant_key(info.param.v));
    for (char& c : key)
        if (c == '/' || c == '-') c = '_';
    return key;
}

class SuccessorSweep : public ::testing::TestWithParam<Rules> {};

// Each day's date, leap flag and Hebrew year length as the rules have them,
// and the date back to the day; each year's lengths from its first day.
// Under VESK_SWEEP_STEP the walk stays exact and every STEP-th day is
// compared.
TEST_P(SuccessorSweep, EveryDayIsTheRulesDateAndComesBack) {
    const Rules& rules = GetParam();
    const Variant v = rules.v;
    const Day first = firstDayOf(v);
    const std::int64_t step = days::sweepStep();
    const auto failures = days::overDayBlocks(
        first, last_day, 250000,
        [&](std::int64_t a, std::int64_t b, std::vector<std::string>& out) {
            Walk walk(rules, a);
            for (std::int64_t day = a; day <= b && out.size() < 10; ++day, walk.next()) {
                const Date expected = walk.date();
                if (walk.firstOfYear()) checkYear(v, expected.year, walk.shape(), out);
                if ((day - first) % step != 0) continue;
                const DateResult r = to_date(v, static_cast<Day>(day));
                const bool hebrewLength = v.calendar != Calendar::hebrew ||
                                          r.facts.hebrew_year_length == walk.shape().days;
                if (!r.ok() || r.date != expected || r.facts.leap != walk.shape().leap ||
                    !hebrewLength)
                    out.push_back("day " + std::to_string(day) + ": " + text(r.date) + " status " +
                                  std::string(status_key(r.status)) + " leap " +
                                  std::to_string(r.facts.leap) + " length " +
                                  std::to_string(r.facts.hebrew_year_length) + ", rules " +
                                  text(expected) + " leap " + std::to_string(walk.shape().leap) +
                                  " length " + std::to_string(walk.shape().days));
                const DayResult back = to_day(v, expected);
                if (!back.ok() || back.day != day)
                    out.push_back(text(expected) + ": day " + std::to_string(back.day) +
                                  " status " + std::string(status_key(back.status)) + ", rules " +
                                  std::to_string(day));
            }
        });
    for (const std::string& f : failures)
        ADD_FAILURE() << variant_key(v) << " " << f;
}

// The days just outside the range, and the rules' dates of the days next to
// its ends, are refused.
TEST_P(SuccessorSweep, TheDaysBeyondTheRangeAreRefused) {
    const Rules& rules = GetParam();
    const Variant v = rules.v;
    const Day first = firstDayOf(v);
    for (Day day : {first - 3, first - 1, last_day + 1, last_day + 3})
        EXPECT_EQ(to_date(v, day).status, Status::not_representable) << day;
    const Date before = Walk(rules, first - 1).date();
    const Date after = Walk(rules, std::int64_t{last_day} + 1).date();
    EXPECT_EQ(to_day(v, before).status, Status::too_early) << text(before);
    EXPECT_EQ(to_day(v, after).status, Status::too_late) << text(after);
}

INSTANTIATE_TEST_SUITE_P(All, SuccessorSweep, ::testing::ValuesIn(AllRules), nameOf);

// Day Number is the day itself, to and from, and nothing beyond the range.
TEST(DayNumberSweep, EveryDayIsItsOwnNumber) {
    const Variant v{Calendar::day_number, 1};
    const std::int64_t step = days::sweepStep();
    const auto failures = days::overDayBlocks(
        first_day, last_day, 250000,
        [&](std::int64_t a, std::int64_t b, std::vector<std::string>& out) {
            for (std::int64_t wide = a + (step - a % step) % step; wide <= b && out.size() < 10;
                 wide += step) {
                const auto day = static_cast<Day>(wide);
                const DateResult r = to_date(v, day);
                const DayResult back = to_day(v, Date{day, 0, 0});
                if (!r.ok() || r.date != Date{day, 0, 0} || !back.ok() || back.day != day)
                    out.push_back("day " + std::to_string(day) + ": " + text(r.date) + " back " +
                                  std::to_string(back.day));
            }
        });
    for (const std::string& f : failures)
        ADD_FAILURE() << f;
    for (Day day : {first_day - 3, first_day - 1, last_day + 1, last_day + 3})
        EXPECT_EQ(to_date(v, day).status, Status::not_representable) << day;
}

// The rules themselves: every arithmetic variant has a table entry, and the
// Hebrew years are the six lengths, leap years the long ones.
TEST(SuccessorRules, CoverEveryVariantAndHebrewYearsHaveTheirSixLengths) {
    int count = 0;
    for (int c = 0; c <= static_cast<int>(Calendar::persian); ++c)
        for (int n = 1; n <= variant_count(static_cast<Calendar>(c)); ++n) {
            const Variant v{static_cast<Calendar>(c), static_cast<std::uint8_t>(n)};
            bool found = false;
            for (const Rules& r : AllRules)
                found = found || r.v == v;
            EXPECT_TRUE(found) << variant_key(v);
            ++count;
        }
    EXPECT_EQ(count, static_cast<int>(std::size(AllRules)));
    for (Year y = 1; y <= 30000; ++y) {
        const YearShape s = hebrewYear(y);
        const int kind = s.days - (s.leap ? 383 : 353);
        ASSERT_TRUE(kind >= 0 && kind <= 2) << y << ": " << s.days << " days";
    }
}

}  // namespace
}  // namespace vesk::testing
