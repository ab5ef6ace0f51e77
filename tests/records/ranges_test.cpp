// The days of whole years and months, checked against the calendars' own
// month and year lengths and against the Western regions' year starts; and
// every day written as a GEDCOM date read back to itself.
#include <gtest/gtest.h>

#include <string>

#include "vesk/records.h"
#include "vesk/vesk.h"

namespace {

using vesk::Calendar;
using vesk::Variant;

std::vector<Variant> everyVariant() {
    std::vector<Variant> out;
    for (int c = 0; c < vesk::calendar_count; ++c) {
        if (static_cast<Calendar>(c) == Calendar::day_number) continue;
        for (int n = 1; n <= vesk::variant_count(static_cast<Calendar>(c)); ++n)
            out.push_back(Variant{static_cast<Calendar>(c), static_cast<std::uint8_t>(n)});
    }
    return out;
}

// Years that every variant's era reaches inside the range of days.
TEST(RecordRanges, YearsAreTheirMonthsEndToEnd) {
    for (const Variant v : everyVariant()) {
        SCOPED_TRACE(std::string(vesk::variant_key(v)));
        const std::int32_t base = vesk::to_date(v, 2300000).date.year;
        for (std::int32_t y = base; y < base + 40; ++y) {
            const vesk::DateRange year = vesk::year_range(v, y);
            ASSERT_TRUE(year.ok()) << y << ": " << year.message;
            EXPECT_EQ(year.kind, vesk::DateKind::partial);
            EXPECT_EQ(year.start.precision, vesk::Precision::year);
            EXPECT_EQ(year.last - year.first + 1, vesk::year_length(v, y)) << y;
            EXPECT_EQ(vesk::year_range(v, y + 1).first, year.last + 1) << y;
            // The months, in the order of the year's days, fill it exactly.
            int days = 0;
            for (int m = 1; m <= vesk::month_positions(v.calendar); ++m) {
                const int length = vesk::month_length_in_year(v, m, y);
                const vesk::DateRange month = vesk::month_range(v, m, y);
                if (length == 0) {
                    EXPECT_FALSE(month.ok()) << y << " month " << m;
                    EXPECT_FALSE(month.message.empty());
                    continue;
                }
                ASSERT_TRUE(month.ok()) << y << " month " << m << ": " << month.message;
                EXPECT_EQ(month.last - month.first + 1, length) << y << " month " << m;
                EXPECT_EQ(month.first, vesk::to_day(v, vesk::Date{1, m, y}).day);
                EXPECT_GE(month.first, year.first);
                EXPECT_LE(month.last, year.last);
                days += length;
            }
            EXPECT_EQ(days, year.last - year.first + 1) << y;
        }
    }
}

TEST(RecordRanges, YearsAtTheEndsOfTheRangeAreRefused) {
    const Variant g{Calendar::gregorian, 1};
    EXPECT_EQ(vesk::year_range(g, -4713).status, vesk::Status::too_early);
    EXPECT_EQ(vesk::year_range(g, 30000).status, vesk::Status::too_late);
    EXPECT_NE(vesk::year_range(g, 30000).message.find("last day"), std::string::npos);
    EXPECT_FALSE(vesk::year_range(Variant{Calendar::day_number, 1}, 1).ok());
    EXPECT_FALSE(vesk::year_range(Variant{Calendar::gregorian, 9}, 1750).ok());
    EXPECT_FALSE(vesk::month_range(g, 13, 1750).ok());
    EXPECT_FALSE(vesk::month_range(g, 0, 1750).ok());
}

TEST(RecordRanges, WesternYearsFollowEachRegionsYearStart) {
    // Great Britain began its year on 25 March until 1751 (a short year of
    // 282 days) and on 1 January from 1752.
    const int gb = 21;
    ASSERT_EQ(vesk::western_region_key(gb), "gb");
    const Variant v{Calendar::western, static_cast<std::uint8_t>(gb)};
    const vesk::DateRange y1750 = vesk::year_range(v, 1750);
    ASSERT_TRUE(y1750.ok()) << y1750.message;
    const vesk::Variant j{Calendar::julian, 1};
    EXPECT_EQ(y1750.first, vesk::to_day(j, vesk::Date{25, 3, 1750}).day);
    EXPECT_EQ(y1750.last, vesk::to_day(j, vesk::Date{24, 3, 1751}).day);
    const vesk::DateRange y1751 = vesk::year_range(v, 1751);
    EXPECT_EQ(y1751.last - y1751.first + 1, 282);
    const vesk::DateRange january = vesk::year_range(v, 1750, vesk::YearCount::january);
    EXPECT_EQ(january.first, vesk::to_day(j, vesk::Date{1, 1, 1750}).day);
    // February of the region's year 1750 lies in 1751 from 1 January; its
    // March is cut in two by Lady Day.
    const vesk::DateRange feb = vesk::month_range(v, 2, 1750, vesk::YearCount::historical);
    ASSERT_TRUE(feb.ok()) << feb.message;
    EXPECT_EQ(feb.first, vesk::to_day(j, vesk::Date{1, 2, 1751}).day);
    const vesk::DateRange march = vesk::month_range(v, 3, 1750, vesk::YearCount::historical);
    EXPECT_FALSE(march.ok());
    EXPECT_NE(march.message.find("cut in two"), std::string::npos);
    // September 1752 lost eleven days: 19 days in all.
    const vesk::DateRange sept = vesk::month_range(v, 9, 1752);
    EXPECT_EQ(sept.last - sept.first + 1, 19);

    // In every region, every year from 1400 to 1900 begins the day after the
    // one before ends, and its first day carries its number and the day
    // before the one before.
    for (int region = 1; region <= vesk::western_region_count(); ++region) {
        const Variant w{Calendar::western, static_cast<std::uint8_t>(region)};
        SCOPED_TRACE(std::string(vesk::western_region_key(region)));
        vesk::Day previousLast = vesk::year_range(w, 1399).last;
        for (std::int32_t y = 1400; y <= 1900; ++y) {
            const vesk::DateRange r = vesk::year_range(w, y);
            ASSERT_TRUE(r.ok()) << y << ": " << r.message;
            EXPECT_EQ(r.first, previousLast + 1) << y;
            EXPECT_EQ(vesk::western_to_date(region, r.first).value.historical_year, y);
            EXPECT_EQ(vesk::western_to_date(region, r.last).value.historical_year, y);
            previousLast = r.last;
        }
    }
}

TEST(RecordRanges, EveryDayWrittenInGedcomReadsBackToItself) {
    std::vector<Variant> writers = {{Calendar::gregorian, 1},
                                    {Calendar::julian, 1},
                                    {Calendar::julian, 2},
                                    {Calendar::hebrew, 1}};
    for (int region = 1; region <= vesk::western_region_count(); ++region)
        writers.push_back(Variant{Calendar::western, static_cast<std::uint8_t>(region)});
    Variant french;
    ASSERT_TRUE(vesk::parse_variant_key("french", french));
    writers.push_back(french);
    for (const Variant v : writers) {
        ASSERT_TRUE(vesk::gedcom_writes(v));
        // French years begin with year I in 1792.
        const vesk::Day from = v.calendar == french.calendar ? 2375840 : 348000;
        const vesk::Day to = v.calendar == french.calendar
                                 ? vesk::to_day(french, vesk::Date{1, 1, 2000}).day
                                 : vesk::last_day;
        for (vesk::Day d = from; d <= to; d += 997) {
            for (const auto version : {vesk::GedcomVersion::v551, vesk::GedcomVersion::v70}) {
                const std::string text = vesk::gedcom_date(v, d, version);
                ASSERT_FALSE(text.empty()) << vesk::variant_key(v) << " " << d;
                const vesk::DateRange r = vesk::read_gedcom_date(text);
                ASSERT_TRUE(r.ok()) << text << ": " << r.message;
                ASSERT_EQ(r.first, d) << text;
                ASSERT_EQ(r.last, d) << text;
            }
        }
    }
    EXPECT_FALSE(vesk::gedcom_writes(Variant{Calendar::islamic, 1}));
    EXPECT_EQ(vesk::gedcom_date(Variant{Calendar::islamic, 1}, 2451545), "");
    EXPECT_EQ(vesk::gedcom_date(Variant{Calendar::hebrew, 1}, 100), "");
}

TEST(RecordRanges, RangesAreWrittenInTheCalendarAsked) {
    const Variant g{Calendar::gregorian, 1};
    const Variant j{Calendar::julian, 1};
    const Variant gb{Calendar::western, 21};
    struct Case {
        const char* text;
        Variant to;
        const char* written;
    };
    const Case cases[] = {
        {"1750", g, "1750"},
        {"MAR 1750", g, "MAR 1750"},
        {"@#DJULIAN@ 1750", j, "@#DJULIAN@ 1750"},
        {"1750", j, "BET @#DJULIAN@ 21 DEC 1749 AND @#DJULIAN@ 20 DEC 1750"},
        {"BEF 12 MAR 1750", j, "BEF @#DJULIAN@ 1 MAR 1750"},
        {"AFT 1750", j, "AFT @#DJULIAN@ 20 DEC 1750"},
        {"ABT 12 MAR 1750", j, "ABT @#DJULIAN@ 1 MAR 1750"},
        {"@#DJULIAN@ 11 FEB 1731/32", gb, "@#DJULIAN@ 11 FEB 1731/32"},
        {"14 SEP 1752", gb, "14 SEP 1752"},
        {"@#DHEBREW@ 1 TSH 5784", g, "16 SEP 2023"},
        {"@#DJULIAN@ 15 MAR 44 B.C.", g, "13 MAR 44 B.C."},
        {"FROM 1750 TO 1752", g, "FROM 1750 TO 1752"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const vesk::DateRange r = vesk::read_gedcom_date(c.text);
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(vesk::gedcom_range(r, c.to), c.written);
    }
    const vesk::DateRange bc = vesk::read_gedcom_date("@#DJULIAN@ 15 MAR 44 B.C.");
    EXPECT_EQ(vesk::gedcom_range(bc, j, vesk::GedcomVersion::v70), "JULIAN 15 MAR 44 BCE");
}

}  // namespace
