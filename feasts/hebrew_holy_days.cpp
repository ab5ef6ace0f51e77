// The Hebrew holy days, with the fasts moved off the Sabbath.
#include <array>

#include "feasts/internal.h"
#include "vesk/holy_days.h"

namespace vesk {
inline namespace v1 {

namespace {

// Month positions of the library's Hebrew calendar.
constexpr int tishri = 1, kislev = 3, tevet = 4, shevat = 5, adar = 6, veAdar = 7, nisan = 8,
              iyar = 9, sivan = 10, tammuz = 11, av = 12;

enum class Fast : std::uint8_t { none, toSunday, toThursday };

struct HolyRow {
    std::string_view key;
    std::string_view name;
    int month;  // adar: Ve-Adar in a leap year
    int day;
    Fast fast;
};

constexpr std::array<HolyRow, hebrew_holy_day_count> rows{{
    {"rosh-hashanah", "Rosh Hashanah", tishri, 1, Fast::none},
    {"tzom-gedaliah", "Tzom Gedaliah", tishri, 3, Fast::toSunday},
    {"yom-kippur", "Yom Kippur", tishri, 10, Fast::none},
    {"sukkot", "Sukkot", tishri, 15, Fast::none},
    {"shemini-atzeret", "Shemini Atzeret", tishri, 22, Fast::none},
    {"simchat-torah", "Simchat Torah", tishri, 23, Fast::none},
    {"hanukkah", "Hanukkah", kislev, 25, Fast::none},
    {"asara-betevet", "Asara B'Tevet", tevet, 10, Fast::none},
    {"tu-bishvat", "Tu BiShvat", shevat, 15, Fast::none},
    {"taanit-esther", "Ta'anit Esther", adar, 13, Fast::toThursday},
    {"purim", "Purim", adar, 14, Fast::none},
    {"shushan-purim", "Shushan Purim", adar, 15, Fast::none},
    {"pesach", "Pesach", nisan, 15, Fast::none},
    {"lag-baomer", "Lag BaOmer", iyar, 18, Fast::none},
    {"shavuot", "Shavuot", sivan, 6, Fast::none},
    {"tzom-tammuz", "Tzom Tammuz", tammuz, 17, Fast::toSunday},
    {"tisha-bav", "Tisha B'Av", av, 9, Fast::toSunday},
}};

const HolyRow* rowOf(HebrewHolyDay h) noexcept {
    const auto i = static_cast<unsigned>(h);
    return i < rows.size() ? &rows[i] : nullptr;
}

}  // namespace

DayResult hebrew_holy_day(std::int32_t hebrew_year, HebrewHolyDay h) noexcept {
    const HolyRow* row = rowOf(h);
    if (row == nullptr) return DayResult{};
    const Variant hebrew{Calendar::hebrew, 1};
    int month = row->month;
    if (month == adar && is_leap_year(hebrew, hebrew_year)) month = veAdar;
    const DayResult d = hebrew_to_day(Date{row->day, month, hebrew_year});
    if (!d.ok()) return d;
    constexpr int saturday = 5;
    if (row->fast == Fast::toSunday && weekday(d.day) == saturday) return feasts::dayIn(d.day + 1);
    if (row->fast == Fast::toThursday && weekday(d.day) == saturday)
        return feasts::dayIn(std::int64_t{d.day} - 2);
    return d;
}

std::string_view hebrew_holy_day_name(HebrewHolyDay h) noexcept {
    const HolyRow* row = rowOf(h);
    return row ? row->name : std::string_view{};
}

std::string_view hebrew_holy_day_key(HebrewHolyDay h) noexcept {
    const HolyRow* row = rowOf(h);
    return row ? row->key : std::string_view{};
}

}  // namespace v1
}  // namespace vesk
