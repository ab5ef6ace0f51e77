// The arithmetic calendars against their textbook formulas: the day of a
// date as the era's epoch plus whole years, leap days and months, counted
// in 64 bits with floor division, the checks in the documented order. The
// library's conversions work in 32 bits from shifted origins with clamped
// years; these formulas share none of that. Every date of a grid of years
// (all that the range reaches, a margin, the 32-bit limits) and months and
// days in and out of shape, and every day of the range through the
// formulas back.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_internal.h"
#include "session/adapter.h"
#include "tests/engine/engine_support.h"
#include "vesk/vesk.h"

namespace vesk::testing {
namespace {

constexpr std::int64_t floorDiv4(std::int64_t a) {
    return a >= 0 ? a / 4 : -((-a + 3) / 4);
}

constexpr std::int64_t floorDivBy(std::int64_t a, std::int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

constexpr bool divisible(std::int64_t a, std::int64_t b) {
    return a % b == 0;
}

constexpr int JanuaryDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

struct Textbook {
    Status status = Status::not_representable;
    std::int64_t day = 0;  // before the range check
    bool leap = false;
};

Textbook refused(Status s) {
    return Textbook{s, 0, false};
}

// A January-based Julian or Gregorian date, from the day before 1/1/1.
Textbook julianMonths(std::int64_t epoch, std::int64_t y, int m, int d, bool gregorian) {
    const bool leap =
        gregorian ? divisible(y, 4) && (!divisible(y, 100) || divisible(y, 400)) : divisible(y, 4);
    const int length = JanuaryDays[m] + (m == 2 && leap);
    if (m == 2 && d == 29 && !leap) return refused(Status::not_leap_year);
    if (d > length) return refused(Status::day_beyond_month);
    std::int64_t day = epoch + 365 * (y - 1) + floorDiv4(y - 1) + d;
    if (gregorian) day += -floorDivBy(y - 1, 100) + floorDivBy(y - 1, 400);
    for (int k = 1; k < m; ++k)
        day += JanuaryDays[k] + (k == 2 && leap);
    return Textbook{Status::valid, day, leap};
}

constexpr std::int64_t Epochs[8][4] = {
    {1721425, 0, 0, 0},                    // Gregorian
    {1721423, 1707543, 0, 0},              // Julian
    {347997, 0, 0, 0},                     // Hebrew
    {1448637, 1603397, 1763632, 1771297},  // Egyptian
    {1607738, 1607708, 0, 0},              // Byzantine
    {1825029, 1825029, 1710706, 1603322},  // Coptic
    {1948438, 1948438, 1948439, 1948439},  // Islamic
    {1952062, 1952062, 2048117, 0},        // Persian
};

// Months of 30 days and a short month at position `extra` of 5 days, 6 in a
// leap year.
Textbook thirtyDayMonths(std::int64_t start, int extra, bool leap, int m, int d,
                         bool leapDayRefusedByName) {
    const int length = m == extra ? 5 + leap : 30;
    if (leapDayRefusedByName && m == extra && d == 6 && !leap)
        return refused(Status::not_leap_year);
    if (d > length) return refused(Status::day_beyond_month);
    std::int64_t day = start + d;
    for (int k = 1; k < m; ++k)
        day += k == extra ? 5 + leap : 30;
    return Textbook{Status::valid, day, leap};
}

Textbook hebrewTextbook(std::int64_t y, int m, int d) {
    if (y <= 0) return refused(Status::too_early);
    const std::int64_t start = hebrewNewYear(static_cast<std::int32_t>(y));
    const std::int64_t length = hebrewNewYear(static_cast<std::int32_t>(y + 1)) - start;
    const bool leap = length > 355;
    // Tishri, Marheshwan, Kislew, Tebet, Shebat, Adar (Adar I), Ve-Adar, Nisan..Elul.
    const int lengths[14] = {0,
                             30,
                             length % 10 == 5 ? 30 : 29,
                             length % 10 == 3 ? 29 : 30,
                             29,
                             30,
                             leap ? 30 : 29,
                             leap ? 29 : 0,
                             30,
                             29,
                             30,
                             29,
                             30,
                             29};
    if (m == 7 && !leap) return refused(Status::month_absent);
    if (m == 2 && d == 30 && lengths[2] == 29) return refused(Status::heshvan_short);
    if (m == 3 && d == 30 && lengths[3] == 29) return refused(Status::kislev_short);
    if (d > lengths[m]) return refused(Status::day_beyond_month);
    std::int64_t day = start + d;
    for (int k = 1; k < m; ++k)
        day += lengths[k];
    return Textbook{Status::valid, day, leap};
}

Textbook textbook(Variant v, Date date) {
    const int k = static_cast<int>(v.calendar), n = v.number;
    const std::int64_t y = date.year;
    const int m = date.month, d = date.day;
    if (d < 1 || m < 1 || m > month_positions(v.calendar))
        return refused(Status::not_representable);
    const std::int64_t epoch = Epochs[k][n - 1];
    switch (v.calendar) {
        case Calendar::gregorian:
            return julianMonths(epoch, y, m, d, true);
        case Calendar::julian:  // the Spanish era: year y is y - 38 AD
            return n == 1 ? julianMonths(epoch, y, m, d, false)
                          : julianMonths(Epochs[1][0], y - 38, m, d, false);
        case Calendar::hebrew:
            return hebrewTextbook(y, m, d);
        case Calendar::egyptian:
            return thirtyDayMonths(epoch + 365 * (y - 1), 13, false, m, d, false);
        case Calendar::coptic: {
            const std::int64_t shift = n == 3 ? 0 : n == 4 ? 2 : 1;  // y + shift divisible by 4
            const bool leap = divisible(y + shift + 4000000000LL, 4);
            const std::int64_t leapsBefore = floorDiv4(y - 1 + shift);
            return thirtyDayMonths(epoch + 365 * (y - 1) + leapsBefore, 13, leap, m, d, true);
        }
        case Calendar::persian: {
            const bool leap = n == 3 && divisible(y + 3 + 4000000000LL, 4);
            const std::int64_t leapsBefore = n == 3 ? floorDiv4(y + 2) : 0;
            return thirtyDayMonths(epoch + 365 * (y - 1) + leapsBefore, n == 1 ? 13 : 9, leap, m, d,
                                   false);
        }
        case Calendar::islamic: {
            const std::int64_t c = (n == 1 || n == 3) ? 14 : 15;
            const auto leapsBefore = [c](std::int64_t year) {
                return floorDivBy(11 * (year - 1) + c, 30);
            };
            const bool leap = leapsBefore(y + 1) - leapsBefore(y) == 1;
            const int length = m == 12 ? 29 + leap : m % 2 == 1 ? 30 : 29;
            if (m == 12 && d == 30 && !leap) return refused(Status::not_leap_year);
            if (d > length) return refused(Status::day_beyond_month);
            return Textbook{Status::valid,
                            epoch + 354 * (y - 1) + leapsBefore(y) + 29 * (m - 1) + m / 2 + d,
                            leap};
        }
        case Calendar::byzantine: {
            // Position 1 is October (variant 1) or September of Julian year
            // y - 312; the months from January on lie in y - 311.
            const int opening = n == 1 ? 10 : 9;
            const int julianMonth = (opening + m - 2) % 12 + 1;
            const std::int64_t julianYear = y - 312 + (julianMonth < opening);
            const bool leap = divisible(y + 1 + 4000000000LL, 4);
            if (julianMonth == 2 && d == 29 && !leap) return refused(Status::not_leap_year);
            const Textbook t = julianMonths(Epochs[1][0], julianYear, julianMonth, d, false);
            return Textbook{t.status, t.day, leap};
        }
        default:
            return refused(Status::not_representable);
    }
}

Status withRange(const Textbook& t) {
    if (t.status != Status::valid) return t.status;
    return t.day < first_day  ? Status::too_early
           : t.day > last_day ? Status::too_late
                              : Status::valid;
}

std::vector<Variant> inlineAndHebrewVariants() {
    std::vector<Variant> all;
    for (const CalendarVariant& cv : arithmeticVariants())
        all.push_back(
            Variant{static_cast<Calendar>(cv.kind), static_cast<std::uint8_t>(cv.variant)});
    return all;
}

std::string nameOf(const ::testing::TestParamInfo<Variant>& info) {
    std::string key(variant_key(info.param));
    for (char& c : key)
        if (c == '/' || c == '-') c = '_';
    return key;
}

class Textbooks : public ::testing::TestWithParam<Variant> {};

// Every year the range reaches with a margin, and the years at the 32-bit
// limits, with months and days in and out of shape.
TEST_P(Textbooks, DatesGiveTheFormulasDayAndStatus) {
    const Variant v = GetParam();
    std::vector<std::int64_t> years;
    for (std::int64_t y = -7000; y <= 27000; y += sweepStep())
        years.push_back(y);
    for (std::int64_t y :
         {std::int64_t{std::numeric_limits<std::int32_t>::min()},
          std::int64_t{std::numeric_limits<std::int32_t>::min()} + 1, std::int64_t{-2000000001},
          std::int64_t{2000000001}, std::int64_t{std::numeric_limits<std::int32_t>::max()} - 1,
          std::int64_t{std::numeric_limits<std::int32_t>::max()}})
        years.push_back(y);
    int failures = 0;
    for (std::int64_t y : years) {
        // The formula's new years are exact to year 5879000.
        if (v.calendar == Calendar::hebrew && y > 5879000) continue;
        for (int m = -1; m <= 15; ++m) {
            for (int d : {std::numeric_limits<int>::min(), -1, 0, 1, 2, 5, 6, 7, 28, 29, 30, 31, 32,
                          std::numeric_limits<int>::max()}) {
                const Date date{d, m, static_cast<std::int32_t>(y)};
                const Textbook t = textbook(v, date);
                const DayResult r = to_day(v, date);
                const Status expected = withRange(t);
                if (r.status != expected || (r.ok() && r.day != t.day)) {
                    ADD_FAILURE() << d << "/" << m << "/" << y << ": " << status_key(r.status)
                                  << " " << r.day << ", formula " << status_key(expected) << " "
                                  << t.day;
                    if (++failures > 10) return;
                }
            }
        }
    }
}

// Every day's date, read back by the formulas, is that day; its year's leap
// flag is the formula's.
TEST_P(Textbooks, EveryDaysDateIsTheFormulasDate) {
    const Variant v = GetParam();
    const std::int64_t first = v.calendar == Calendar::hebrew ? 347998 : first_day;
    const auto failures = parallelOverDays(
        first, last_day, [&](std::int64_t a, std::int64_t b, std::vector<std::string>& out) {
            for (std::int64_t day = a; day <= b; day += sweepStep()) {
                const DateResult r = to_date(v, static_cast<Day>(day));
                const Textbook t = textbook(v, r.date);
                if (!r.ok() || t.status != Status::valid || t.day != day || t.leap != r.facts.leap)
                    out.push_back(std::to_string(day) + ": " + std::to_string(r.date.day) + "/" +
                                  std::to_string(r.date.month) + "/" + std::to_string(r.date.year) +
                                  " gives " + std::to_string(t.day));
            }
        });
    for (const std::string& f : failures)
        ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(All, Textbooks, ::testing::ValuesIn(inlineAndHebrewVariants()), nameOf);

}  // namespace
}  // namespace vesk::testing
