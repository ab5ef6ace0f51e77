// The Hebrew holy days against hebcal (proleptic Gregorian dates, the
// diaspora's calendar) for every year it reaches in the library's range: 3762
// (the year of AD 1; hebcal misprints earlier ones) to 26425, the last whole
// year of the range.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "oracle_process.h"
#include "vesk/holy_days.h"
#include "vesk/vesk.h"

namespace {

using H = vesk::HebrewHolyDay;

constexpr int firstYear = 3762, lastYear = 26425;

// hebcal's names, and the days between its day and the holy day's first.
struct Name {
    const char* text;
    H holyDay;
    int shift;
};
constexpr Name names[] = {
    {"Tzom Gedaliah", H::tzom_gedaliah, 0},
    {"Yom Kippur", H::yom_kippur, 0},
    {"Sukkot I", H::sukkot, 0},
    {"Shmini Atzeret", H::shemini_atzeret, 0},
    {"Simchat Torah", H::simchat_torah, 0},
    {"Chanukah: 1 Candle", H::hanukkah, 1},
    {"Asara B'Tevet", H::asara_betevet, 0},
    {"Tu BiShvat", H::tu_bishvat, 0},
    {"Ta'anit Esther", H::taanit_esther, 0},
    {"Purim", H::purim, 0},
    {"Shushan Purim", H::shushan_purim, 0},
    {"Pesach I", H::pesach, 0},
    {"Lag BaOmer", H::lag_baomer, 0},
    {"Shavuot I", H::shavuot, 0},
    {"Tzom Tammuz", H::tzom_tammuz, 0},
    {"Tish'a B'Av", H::tisha_bav, 0},
    {"Tish'a B'Av (observed)", H::tisha_bav, 0},
};

TEST(HebrewHolyDaysOracle, EveryYearOfHebcal) {
    if (!vesk::test::commandWorks("hebcal -g -H 5784")) GTEST_SKIP() << "hebcal is not installed";
    const std::string command = "for y in $(seq " + std::to_string(firstYear) + " " +
                                std::to_string(lastYear) +
                                "); do echo \"year $y\"; hebcal -g -H $y; done";
    const auto lines = vesk::test::commandLines(command);
    ASSERT_TRUE(lines.has_value());
    int year = 0, bad = 0;
    std::map<int, int> seen;  // by holy day
    for (const std::string& line : *lines) {
        if (line.rfind("year ", 0) == 0) {
            year = std::stoi(line.substr(5));
            continue;
        }
        int y, m, d, consumed = 0;
        if (std::sscanf(line.c_str(), "%d-%d-%d %n", &y, &m, &d, &consumed) != 3) continue;
        const std::string event = line.substr(consumed);
        for (const Name& n : names) {
            if (event != n.text) continue;
            const vesk::DayResult oracle = vesk::to_day({vesk::Calendar::gregorian, 1}, {d, m, y});
            ASSERT_TRUE(oracle.ok()) << line;
            vesk::DayResult ours = vesk::hebrew_holy_day(year, n.holyDay);
            // hebcal gives Shushan Purim on a Sabbath the Sunday after, when
            // Jerusalem holds its meal (Purim Meshulash); the date is 15 Adar.
            if (n.holyDay == H::shushan_purim && ours.ok() && vesk::weekday(ours.day) == 5)
                ++ours.day;
            const bool same = ours.ok() && ours.day == oracle.day + n.shift;
            EXPECT_TRUE(same) << year << ": " << line;
            if (!same && ++bad > 20) FAIL() << "too many differences";
            ++seen[static_cast<int>(n.holyDay)];
        }
        if (event == "Rosh Hashana " + std::to_string(year)) {
            const vesk::DayResult oracle = vesk::to_day({vesk::Calendar::gregorian, 1}, {d, m, y});
            EXPECT_EQ(vesk::hebrew_holy_day(year, H::rosh_hashanah).day, oracle.day) << line;
            ++seen[static_cast<int>(H::rosh_hashanah)];
        }
    }
    // Every holy day of every year was compared.
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(vesk::hebrew_holy_day_count));
    for (const auto& [holyDay, count] : seen)
        EXPECT_EQ(count, lastYear - firstYear + 1)
            << vesk::hebrew_holy_day_key(static_cast<H>(holyDay));
}

}  // namespace
