// The holy days by their rules: the fasts off the Sabbath, the Islamic days
// of each tabular variant, the Coptic days, and the ranges.
#include "vesk/holy_days.h"

#include <gtest/gtest.h>

#include <climits>

#include "vesk/feasts.h"
#include "vesk/vesk.h"

namespace {

using vesk::Calendar;
using vesk::Date;

TEST(HebrewHolyDays, FastsLeaveTheSabbath) {
    int moved = 0, esther = 0;
    for (int y = 5000; y <= 6000; ++y) {
        for (int i = 0; i < vesk::hebrew_holy_day_count; ++i) {
            const auto h = static_cast<vesk::HebrewHolyDay>(i);
            const vesk::DayResult d = vesk::hebrew_holy_day(y, h);
            ASSERT_TRUE(d.ok()) << y << " " << vesk::hebrew_holy_day_key(h);
            const bool fast =
                h == vesk::HebrewHolyDay::tzom_gedaliah || h == vesk::HebrewHolyDay::tzom_tammuz ||
                h == vesk::HebrewHolyDay::tisha_bav || h == vesk::HebrewHolyDay::taanit_esther ||
                h == vesk::HebrewHolyDay::asara_betevet;
            if (fast) {
                EXPECT_NE(vesk::weekday(d.day), 5) << y << vesk::hebrew_holy_day_key(h);
            }
        }
        const vesk::Date av =
            vesk::to_date({Calendar::hebrew, 1},
                          vesk::hebrew_holy_day(y, vesk::HebrewHolyDay::tisha_bav).day)
                .date;
        if (av.day == 10) ++moved;
        const vesk::Date adar =
            vesk::to_date({Calendar::hebrew, 1},
                          vesk::hebrew_holy_day(y, vesk::HebrewHolyDay::taanit_esther).day)
                .date;
        if (adar.day == 11) ++esther;
    }
    EXPECT_GT(moved, 100);
    EXPECT_GT(esther, 100);
    // Purim in Adar II of a leap year: 5784 (24 March 2024).
    EXPECT_EQ(vesk::hebrew_holy_day(5784, vesk::HebrewHolyDay::purim).day,
              vesk::to_day({Calendar::gregorian, 1}, {24, 3, 2024}).day);
    EXPECT_EQ(vesk::hebrew_holy_day(0, vesk::HebrewHolyDay::rosh_hashanah).status,
              vesk::Status::too_early);
    EXPECT_EQ(vesk::hebrew_holy_day(INT_MAX, vesk::HebrewHolyDay::pesach).status,
              vesk::Status::too_late);
    EXPECT_FALSE(vesk::hebrew_holy_day(5784, static_cast<vesk::HebrewHolyDay>(99)).ok());
    EXPECT_TRUE(vesk::hebrew_holy_day_name(static_cast<vesk::HebrewHolyDay>(99)).empty());
    EXPECT_EQ(vesk::hebrew_holy_day_name(vesk::HebrewHolyDay::lag_baomer), "Lag BaOmer");
}

TEST(IslamicHolyDays, OnTheirDatesInEachVariant) {
    struct Case {
        vesk::IslamicHolyDay h;
        int month, day;
    } cases[] = {
        {vesk::IslamicHolyDay::new_year, 1, 1},        {vesk::IslamicHolyDay::ashura, 1, 10},
        {vesk::IslamicHolyDay::mawlid, 3, 12},         {vesk::IslamicHolyDay::ramadan, 9, 1},
        {vesk::IslamicHolyDay::laylat_al_qadr, 9, 27}, {vesk::IslamicHolyDay::eid_al_fitr, 10, 1},
        {vesk::IslamicHolyDay::eid_al_adha, 12, 10}};
    for (int v = 1; v <= 4; ++v) {
        for (int y : {1, 1445, 9000}) {
            for (const Case& c : cases) {
                const vesk::DayResult d = vesk::islamic_holy_day(v, y, c.h);
                ASSERT_TRUE(d.ok());
                EXPECT_EQ(
                    vesk::to_date({Calendar::islamic, static_cast<std::uint8_t>(v)}, d.day).date,
                    (Date{c.day, c.month, y}));
            }
        }
    }
    // Ramadan 1445 of the civil tables began on 11 March 2024.
    EXPECT_EQ(vesk::islamic_holy_day(4, 1445, vesk::IslamicHolyDay::ramadan).day,
              vesk::to_day({Calendar::gregorian, 1}, {11, 3, 2024}).day);
    EXPECT_FALSE(vesk::islamic_holy_day(0, 1445, vesk::IslamicHolyDay::ramadan).ok());
    EXPECT_FALSE(vesk::islamic_holy_day(5, 1445, vesk::IslamicHolyDay::ramadan).ok());
    EXPECT_FALSE(vesk::islamic_holy_day(1, 1445, static_cast<vesk::IslamicHolyDay>(7)).ok());
    EXPECT_EQ(vesk::islamic_holy_day(1, INT_MIN, vesk::IslamicHolyDay::ashura).status,
              vesk::Status::too_early);
}

TEST(CopticHolyDays, TheirDays) {
    auto gregorian = [](int y, int m, int d) {
        return vesk::to_day({Calendar::gregorian, 1}, {d, m, y}).day;
    };
    // 1740: Nayrouz 12 September 2023 (after the leap year 1739), 29 Koiak
    // 8 January 2024, 11 Tobi 20 January 2024, Easter 5 May 2024.
    EXPECT_EQ(vesk::coptic_holy_day(1740, vesk::CopticHolyDay::nayrouz).day,
              gregorian(2023, 9, 12));
    EXPECT_EQ(vesk::coptic_holy_day(1740, vesk::CopticHolyDay::christmas).day,
              gregorian(2024, 1, 8));
    EXPECT_EQ(vesk::coptic_holy_day(1740, vesk::CopticHolyDay::epiphany).day,
              gregorian(2024, 1, 20));
    EXPECT_EQ(vesk::coptic_holy_day(1740, vesk::CopticHolyDay::easter).day, gregorian(2024, 5, 5));
    // 1741: 29 Koiak is 7 January 2025 (Julian 25 December 2024).
    EXPECT_EQ(vesk::coptic_holy_day(1741, vesk::CopticHolyDay::christmas).day,
              gregorian(2025, 1, 7));
    // The Alexandrian Easter is the Julian one, every year.
    for (int y = 1; y <= 3000; ++y)
        ASSERT_EQ(vesk::coptic_holy_day(y, vesk::CopticHolyDay::easter).day,
                  vesk::easter(vesk::Reckoning::julian, y + 284).day);
    // The Ethiopian church's days on their dates of the Ethiopian calendar:
    // Enkutatash 1 Meskerem, Genna 29 Tahsas, Timkat 11 Tir; Fasika is the
    // Coptic Easter.
    const vesk::Variant ethiopian{Calendar::ethiopian, 1};
    for (int y = 1; y <= 3000; y += 7) {
        struct Case {
            vesk::CopticHolyDay h;
            int month, day;
        } cases[] = {{vesk::CopticHolyDay::nayrouz, 1, 1},
                     {vesk::CopticHolyDay::christmas, 4, 29},
                     {vesk::CopticHolyDay::epiphany, 5, 11}};
        for (const Case& c : cases) {
            const vesk::DayResult d = vesk::ethiopian_holy_day(y, c.h);
            ASSERT_TRUE(d.ok()) << y;
            EXPECT_EQ(vesk::to_date(ethiopian, d.day).date, (Date{c.day, c.month, y})) << y;
        }
        EXPECT_EQ(vesk::ethiopian_holy_day(y, vesk::CopticHolyDay::easter).day,
                  vesk::coptic_holy_day(y - 276, vesk::CopticHolyDay::easter).day);
    }
    // Enkutatash 2017 fell on 11 September 2024.
    EXPECT_EQ(vesk::ethiopian_holy_day(2017, vesk::CopticHolyDay::nayrouz).day,
              gregorian(2024, 9, 11));
    EXPECT_EQ(vesk::ethiopian_holy_day(INT_MIN, vesk::CopticHolyDay::nayrouz).status,
              vesk::Status::too_early);
    EXPECT_FALSE(vesk::coptic_holy_day(1740, static_cast<vesk::CopticHolyDay>(4)).ok());
    EXPECT_EQ(vesk::coptic_holy_day(INT_MAX, vesk::CopticHolyDay::nayrouz).status,
              vesk::Status::too_late);
    EXPECT_EQ(vesk::coptic_holy_day_key(vesk::CopticHolyDay::nayrouz), "nayrouz");
}

}  // namespace
