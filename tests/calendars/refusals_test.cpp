// Every refusal of the calendars of the library only: its status and its
// sentence.
#include <gtest/gtest.h>

#include <string>

#include "vesk/vesk.h"

namespace vesk::testing {
namespace {

struct Refusal {
    Variant v;
    Date date;
    Status status;
    const char* sentence;  // empty: none
};

TEST(Refusals, EachHasItsStatusAndSentence) {
    const Variant romme{Calendar::french, 2}, sh33{Calendar::solar_hijri, 2},
        sh2820{Calendar::solar_hijri, 3}, ethiopian{Calendar::ethiopian, 1},
        armenian{Calendar::armenian, 1}, mayan{Calendar::mayan, 1},
        indian{Calendar::indian_national, 1}, bahai{Calendar::bahai, 2}, iso{Calendar::iso_week, 1};
    const Refusal cases[] = {
        {romme,
         {6, 13, 2},
         Status::not_leap_year,
         "Year II is not sextile: the sansculottides have only 5 days."},
        {romme, {7, 13, 4}, Status::day_beyond_month, "The month Sansculottides has only 6 days."},
        {romme, {31, 1, 2}, Status::day_beyond_month, "The month Vendémiaire has only 30 days."},
        {romme, {1, 14, 2}, Status::not_representable, ""},
        {romme, {0, 1, 2}, Status::not_representable, ""},
        {romme, {1, 1, 30000}, Status::too_late, "This date is too late."},
        {romme, {1, 1, -8000}, Status::too_early, "This date is too early."},
        {sh33,
         {30, 12, 1402},
         Status::not_leap_year,
         "Since 1402 is not a leap year, Esfand has only 29 days."},
        {sh2820,
         {30, 12, 1403},
         Status::not_leap_year,
         "Since 1403 is not a leap year, Esfand has only 29 days."},
        {sh33, {32, 1, 1403}, Status::day_beyond_month, "The month Farvardin has only 31 days."},
        {sh33, {31, 7, 1403}, Status::day_beyond_month, "The month Mehr has only 30 days."},
        {ethiopian,
         {6, 13, 2016},
         Status::not_leap_year,
         "Since 2016 is not a leap year, Pagume has only 5 days."},
        {ethiopian, {7, 13, 2015}, Status::day_beyond_month, "The month Pagume has only 6 days."},
        {armenian, {6, 13, 1000}, Status::day_beyond_month, "The month Aweleacʻ has only 5 days."},
        {mayan,
         {21, 1, 5000},
         Status::day_beyond_month,
         "A uinal has only 20 days (kins 0 to 19)."},
        {mayan, {1, 19, 5000}, Status::not_representable, ""},
        {indian,
         {31, 1, 1945},
         Status::not_leap_year,
         "Since 1945 is not a leap year, Chaitra has only 30 days."},
        {indian, {32, 2, 1945}, Status::day_beyond_month, "The month Vaishakha has only 31 days."},
        {bahai,
         {5, 19, 179},
         Status::not_leap_year,
         "Since 179 is not a leap year, Ayyám-i-Há has only 4 days."},
        {bahai, {20, 1, 179}, Status::day_beyond_month, "The month Bahá has only 19 days."},
        {iso,
         {1, 53, 2025},
         Status::month_absent,
         "Week 53 does not occur in 2025, a year of 52 weeks."},
        {iso,
         {8, 1, 2025},
         Status::day_beyond_month,
         "A week has only 7 days (1 Monday to 7 Sunday)."},
        {iso, {1, 54, 2026}, Status::not_representable, ""},
    };
    for (const Refusal& c : cases) {
        const DayResult r = to_day(c.v, c.date);
        EXPECT_EQ(r.status, c.status) << variant_key(c.v) << " " << c.sentence;
        std::string sentence;
        EXPECT_EQ(refusal_message(c.v, r.status, c.date, sentence), *c.sentence != '\0');
        EXPECT_EQ(sentence, c.sentence) << variant_key(c.v);
    }
}

// Days outside the range are no dates, and extreme fields are refused, not
// overflowed.
TEST(Refusals, ExtremeValuesAreRefused) {
    for (int c = static_cast<int>(Calendar::french); c < all_calendar_count; ++c) {
        for (int n = 1; n <= variant_count(static_cast<Calendar>(c)); ++n) {
            const Variant v{static_cast<Calendar>(c), static_cast<std::uint8_t>(n)};
            EXPECT_EQ(to_date(v, -1).status, Status::not_representable) << variant_key(v);
            EXPECT_EQ(to_date(v, last_day + 1).status, Status::not_representable);
            EXPECT_EQ(to_day(v, Date{1, 1, INT32_MAX}).status, Status::too_late);
            EXPECT_EQ(to_day(v, Date{1, 1, INT32_MIN}).status, Status::too_early);
            // A year an equinox table does not serve is refused before its days.
            if (year_length(v, 1) > 0) {
                EXPECT_EQ(to_day(v, Date{INT32_MAX, 1, 1}).status, Status::day_beyond_month);
            }
            EXPECT_EQ(to_day(v, Date{1, INT32_MIN, 1}).status, Status::not_representable);
            EXPECT_EQ(month_length(v, 0, false), 0);
            EXPECT_EQ(month_length_in_year(v, month_positions(v.calendar) + 1, 2000), 0);
            EXPECT_FALSE(is_leap_year(Variant{v.calendar, 9}, 2000));
        }
    }
    EXPECT_FALSE(is_valid(Variant{Calendar::french, 3}));
    EXPECT_EQ(variant_count(Calendar::western), western_region_count());
}

}  // namespace
}  // namespace vesk::testing
