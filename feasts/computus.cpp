// The golden number, the epacts, the solar cycle, the dominical letters, the
// concurrent, the indiction, the year of Rome and the Olympiad.
#include "vesk/computus.h"

#include "feasts/internal.h"

namespace vesk {

namespace {

using namespace feasts;

constexpr bool julianLeap(std::int64_t y) noexcept {
    return floorMod(y, 4) == 0;
}
constexpr bool gregorianLeap(std::int64_t y) noexcept {
    return floorMod(y, 4) == 0 && (floorMod(y, 100) != 0 || floorMod(y, 400) == 0);
}

// Days from an epoch to 1 January of year y; only their weekday is used, so
// any epoch will do. Julian: 1 January of year 0 is a Thursday (JDN 1721058).
constexpr int julianJanuaryWeekday(std::int64_t y) noexcept {
    const std::int64_t days = 365 * y + floorDiv(y + 3, 4);  // leap days before year y
    return static_cast<int>(floorMod(1721058 + days, 7));
}
constexpr int gregorianJanuaryWeekday(std::int64_t y) noexcept {
    const std::int64_t days =
        365 * y + floorDiv(y + 3, 4) - floorDiv(y + 99, 100) + floorDiv(y + 399, 400);
    return static_cast<int>(floorMod(1721060 + days, 7));  // 1 January 0 Gregorian
}
static_assert(julianJanuaryWeekday(1) == 5);        // 1 January AD 1 Julian: a Saturday
static_assert(gregorianJanuaryWeekday(2000) == 5);  // 1 January 2000: a Saturday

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
    const std::int64_t y = year;
    f.year = year;
    f.golden_number = static_cast<int>(floorMod(y, 19)) + 1;
    f.julian_epact = static_cast<int>((11 * (f.golden_number - 1)) % 30);
    const std::int64_t century = floorDiv(y, 100) + 1;
    const std::int64_t solar = floorDiv(3 * century, 4), lunar = floorDiv(8 * century + 5, 25);
    f.gregorian_epact =
        static_cast<int>(floorMod(11 * (f.golden_number - 1) - solar + lunar + 8, 30));
    f.gregorian_epact_arabic = f.gregorian_epact == 25 && f.golden_number > 11;
    f.solar_cycle = static_cast<int>(floorMod(y + 8, 28)) + 1;
    letters(julianJanuaryWeekday(y), julianLeap(y), f.julian_letters);
    letters(gregorianJanuaryWeekday(y), gregorianLeap(y), f.gregorian_letters);
    // 24 March is day 83 (84 in a leap year) of the Julian year.
    const int march24 = (julianJanuaryWeekday(y) + 82 + (julianLeap(y) ? 1 : 0)) % 7;
    f.concurrent = (march24 + 1) % 7 + 1;
    f.indiction = static_cast<int>(floorMod(y + 2, 15)) + 1;
    f.auc = y + 753;
    if (y >= -775) {
        f.olympiad = floorDiv(y + 775, 4) + 1;
        f.olympiad_year = static_cast<int>(floorMod(y + 775, 4)) + 1;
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

}  // namespace vesk
