// The golden number, the epacts, the solar cycle, the dominical letters, the
// concurrent, the indiction, the year of Rome and the Olympiad.
#include "vesk/computus.h"

#include "feasts/internal.h"

namespace vesk {
inline namespace v1 {

namespace {

using namespace feasts;

// Every figure repeats when the year moves by a multiple of 19, 28, 15 and
// 400 years and of 300000 (the Gregorian epact's solar and lunar equations
// move by whole months of 30): the year shifted by a multiple of all of them
// is never negative, and the figures come by unsigned division by constants.
constexpr std::uint64_t cycleShift = std::uint64_t{39900000} * 54;
static_assert(cycleShift % 19 == 0 && cycleShift % 28 == 0 && cycleShift % 15 == 0 &&
              cycleShift % 400 == 0 && cycleShift % 300000 == 0);
static_assert(cycleShift > std::uint64_t{1} << 31);

constexpr std::uint64_t shifted(std::int32_t year) noexcept {
    return static_cast<std::uint64_t>(std::int64_t{year} + static_cast<std::int64_t>(cycleShift));
}

// The weekday (0 Monday) of 1 January of a shifted year. Julian: 1 January of
// year 0 is JDN 1721058, and the shift is whole 28-year cycles of weeks;
// Gregorian: JDN 1721060 and whole 400-year cycles.
constexpr int julianJanuaryWeekday(std::uint64_t u) noexcept {
    return static_cast<int>((1721058 + 365 * u + (u + 3) / 4) % 7);
}
constexpr int gregorianJanuaryWeekday(std::uint64_t u) noexcept {
    return static_cast<int>((1721060 + 365 * u + (u + 3) / 4 - (u + 99) / 100 + (u + 399) / 400) %
                            7);
}
static_assert(julianJanuaryWeekday(shifted(1)) == 5);        // 1 January AD 1: a Saturday
static_assert(gregorianJanuaryWeekday(shifted(2000)) == 5);  // 1 January 2000: a Saturday
static_assert(julianJanuaryWeekday(shifted(-1)) == 2);       // 1 January 2 BC: a Wednesday

// The letters of a year from the weekday (0 Monday) of its 1 January: A is
// 1 January, and the first Sunday's letter is the year's.
constexpr void letters(int januaryWeekday, bool leap, char out[2]) noexcept {
    const int firstSunday = (6 - januaryWeekday + 7) % 7;  // 0..6 days after 1 January
    out[0] = static_cast<char>('A' + firstSunday);
    // From the leap day the letters fall back by one.
    out[1] = leap ? static_cast<char>('A' + (firstSunday + 6) % 7) : out[0];
}

}  // namespace

ComputusFigures computus(std::int32_t year) noexcept {
    ComputusFigures f;
    const std::uint64_t u = shifted(year);
    f.year = year;
    f.golden_number = static_cast<int>(u % 19) + 1;
    const int lunarYears = f.golden_number - 1;
    f.julian_epact = (11 * lunarYears) % 30;
    const std::uint64_t century = u / 100 + 1;
    const int solar = static_cast<int>((3 * century / 4) % 30);
    const int lunar = static_cast<int>(((8 * century + 5) / 25) % 30);
    f.gregorian_epact = (11 * lunarYears - solar + lunar + 8 + 60) % 30;
    f.gregorian_epact_arabic = f.gregorian_epact == 25 && f.golden_number > 11;
    f.solar_cycle = static_cast<int>((u + 8) % 28) + 1;
    const bool julianLeap = u % 4 == 0;
    const bool gregorianLeap = julianLeap && (u % 100 != 0 || u % 400 == 0);
    const int julianJanuary = julianJanuaryWeekday(u);
    letters(julianJanuary, julianLeap, f.julian_letters);
    letters(gregorianJanuaryWeekday(u), gregorianLeap, f.gregorian_letters);
    // 24 March is day 83 (84 in a leap year) of the Julian year.
    const int march24 = (julianJanuary + 82 + (julianLeap ? 1 : 0)) % 7;
    f.concurrent = (march24 + 1) % 7 + 1;
    f.indiction = static_cast<int>((u + 2) % 15) + 1;
    const std::int64_t y = year;
    f.auc = y + 753;
    if (y >= -775) {
        f.olympiad = (y + 775) / 4 + 1;
        f.olympiad_year = static_cast<int>((y + 775) % 4) + 1;
    }
    return f;
}

int indiction(Day day, IndictionStyle style) noexcept {
    const DateResult d = fast::julian_to_date(1, day);
    if (!d.ok()) return 0;
    const int m = d.date.month, dd = d.date.day;
    bool next;
    switch (style) {
        case IndictionStyle::greek:
            next = m >= 9;
            break;
        case IndictionStyle::bede:
            next = m > 9 || (m == 9 && dd >= 24);
            break;
        case IndictionStyle::roman:
            next = m == 12 && dd >= 25;
            break;
        case IndictionStyle::january:
            next = false;
            break;
        default:
            return 0;
    }
    return static_cast<int>(floorMod(std::int64_t{d.date.year} + 2 + (next ? 1 : 0), 15)) + 1;
}

std::string_view indiction_style_key(IndictionStyle s) noexcept {
    switch (s) {
        case IndictionStyle::greek:
            return "greek";
        case IndictionStyle::bede:
            return "bede";
        case IndictionStyle::roman:
            return "roman";
        case IndictionStyle::january:
            return "january";
    }
    return {};
}

}  // namespace v1
}  // namespace vesk
