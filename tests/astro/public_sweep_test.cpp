// Every day of the astronomical calendars through the public interface
// alone: each day's date follows the previous day's by the month lengths the
// library gives for that year (month_length_in_year), comes back to its day,
// and carries the year's leap flag (is_leap_year). The months are
// astronomical, so there is no oracle of their lengths: what is checked is
// that the library's conversions and its month lengths tell one story.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/parallel_days.h"
#include "vesk/vesk.h"

namespace vesk::testing {
namespace {

std::string text(Date d) {
    return std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
}

// A year as the library describes it.
struct YearShape {
    std::int32_t year = 0;
    std::array<int, 14> length{};  // positions 1..13
    bool leap = false;
};

YearShape shapeOf(Variant v, std::int32_t year) {
    YearShape s;
    s.year = year;
    s.leap = is_leap_year(v, year);
    for (int p = 1; p <= 13; ++p)
        s.length[p] = month_length_in_year(v, p, year);
    return s;
}

// Walks a calendar a day at a time. Maliki months follow in position order,
// the extra days last. The Uighur leap month (position 13) comes once in a
// leap year, between two months or after the twelfth, where the interface
// does not say: at such a month's end the next date is either, and the
// library's date of that day chooses.
class Walk {
  public:
    Walk(Variant v, Day day, std::vector<std::string>& out) : v_(v), out_(out) {
        const DateResult r = to_date(v, day);
        date_ = r.date;
        enter(date_.year);
        regular_ = date_.month;
        if (date_.month == 13) {
            leapSeen_ = true;
            const Date before = to_date(v, day - date_.day).date;
            regular_ = before.year == date_.year ? before.month : 0;
        } else {
            // Whether the leap month has passed is not known mid-year.
            leapSeen_ = false;
            fromYearStart_ = date_.day == 1 && date_.month == 1;
        }
    }

    const Date& date() const { return date_; }
    const YearShape& shape() const { return shape_; }
    int monthLength() const { return shape_.length[date_.month]; }

    // Moves to the next day, `day`.
    void next(Day day) {
        if (date_.day < monthLength()) {
            ++date_.day;
            return;
        }
        const std::int32_t y = shape_.year;
        Date candidates[2];
        int count = 0;
        if (v_.calendar == Calendar::maliki) {
            int p = date_.month + 1;
            while (p <= 13 && shape_.length[p] == 0)
                ++p;
            candidates[count++] = p <= 13 ? Date{1, p, y} : Date{1, 1, y + 1};
        } else {
            const bool leapToCome = shape_.leap && !leapSeen_;
            if (leapToCome) candidates[count++] = Date{1, 13, y};
            // Mid-year the walk cannot tell whether the leap month has passed.
            if (regular_ < 12)
                candidates[count++] = Date{1, regular_ + 1, y};
            else if (!leapToCome || !fromYearStart_)
                candidates[count++] = Date{1, 1, y + 1};
        }
        Date chosen = candidates[0];
        if (count == 2) {
            // The library's date of the day picks one of the two.
            const Date actual = to_date(v_, day).date;
            if (actual == candidates[1]) {
                chosen = actual;
            } else if (actual != candidates[0]) {
                out_.push_back("day " + std::to_string(day) + ": " + text(actual) +
                               " follows neither " + text(candidates[0]) + " nor " +
                               text(candidates[1]));
            }
        }
        if (chosen.year != y) {
            if (fromYearStart_ && shape_.leap && !leapSeen_)
                out_.push_back(std::to_string(y) + ": a leap year without its leap month");
            enter(chosen.year);
            regular_ = 0;
            leapSeen_ = false;
            fromYearStart_ = true;
        }
        date_ = chosen;
        if (date_.month == 13)
            leapSeen_ = true;
        else
            regular_ = date_.month;
    }

  private:
    void enter(std::int32_t year) {
        shape_ = shapeOf(v_, year);
        int total = 0;
        for (int length : shape_.length)
            total += length;
        if (year_length(v_, year) != total)
            out_.push_back(std::to_string(year) + ": year_length " +
                           std::to_string(year_length(v_, year)) + ", months " +
                           std::to_string(total));
    }

    Variant v_;
    std::vector<std::string>& out_;
    Date date_;
    YearShape shape_;
    int regular_ = 0;  // the last regular month of the year passed or current
    bool leapSeen_ = false;
    bool fromYearStart_ = false;
};

std::string nameOf(const ::testing::TestParamInfo<Variant>& info) {
    std::string key(variant_key(info.param));
    for (char& c : key)
        if (c == '/' || c == '-') c = '_';
    return key;
}

class AstronomicalSweep : public ::testing::TestWithParam<Variant> {};

// Each block starts from the library's date of its first day and walks one
// day past its end, so that the blocks join. The walk is exact; the library
// is asked every VESK_SWEEP_STEP-th day and at the day past the block.
TEST_P(AstronomicalSweep, EachDayFollowsThePreviousByTheLibrarysMonths) {
    const Variant v = GetParam();
    const std::int64_t step = days::sweepStep();
    const auto failures = days::overDayBlocks(
        first_day, last_day, 250000,
        [&](std::int64_t a, std::int64_t b, std::vector<std::string>& out) {
            Walk walk(v, static_cast<Day>(a), out);
            const std::int64_t end = b < last_day ? b + 1 : b;
            for (std::int64_t wide = a; wide <= end && out.size() < 10; ++wide) {
                const auto day = static_cast<Day>(wide);
                if (wide > a) walk.next(day);
                const Date expected = walk.date();
                if (expected.day > walk.monthLength())
                    out.push_back(text(expected) + " beyond its month of " +
                                  std::to_string(walk.monthLength()));
                if ((wide - first_day) % step != 0 && wide != end) continue;
                const DateResult r = to_date(v, day);
                if (!r.ok() || r.date != expected || r.facts.leap != walk.shape().leap)
                    out.push_back("day " + std::to_string(day) + ": " + text(r.date) + " status " +
                                  std::string(status_key(r.status)) + " leap " +
                                  std::to_string(r.facts.leap) + ", walked " + text(expected) +
                                  " leap " + std::to_string(walk.shape().leap));
                const DayResult back = to_day(v, expected);
                if (!back.ok() || back.day != day)
                    out.push_back(text(expected) + ": day " + std::to_string(back.day) +
                                  " status " + std::string(status_key(back.status)) + ", walked " +
                                  std::to_string(day));
            }
        });
    for (const std::string& f : failures)
        ADD_FAILURE() << variant_key(v) << " " << f;
}

INSTANTIATE_TEST_SUITE_P(
    All, AstronomicalSweep,
    ::testing::Values(Variant{Calendar::maliki, 1}, Variant{Calendar::maliki, 2},
                      Variant{Calendar::maliki, 3}, Variant{Calendar::maliki, 4},
                      Variant{Calendar::uighur, 1}, Variant{Calendar::uighur, 2}),
    nameOf);

}  // namespace
}  // namespace vesk::testing
