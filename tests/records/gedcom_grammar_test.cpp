// The GEDCOM date grammar of both versions: every keyword, escape and month
// code read to the days it names, and the malformed forms with the sentence
// each gets. Days of Gregorian dates come from std::chrono, of Julian dates
// from the textbook formula: neither is the library's code.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "vesk/records.h"
#include "vesk/vesk.h"

namespace {

using vesk::DateKind;
using vesk::Day;

Day greg(int y, unsigned m, unsigned d) {
    using namespace std::chrono;
    return static_cast<Day>(
        sys_days(year_month_day{year{y}, month{m}, day{d}}).time_since_epoch().count() + 2440588);
}

// Julian calendar, astronomical year (Meeus, Astronomical Algorithms, ch. 7).
Day jul(int y, int m, int d) {
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    const long long a = 1461LL * (y + 4716);
    return static_cast<Day>((a >= 0 ? a / 4 : (a - 3) / 4) + (306 * (m + 1)) / 10 + d - 1524);
}

struct Case {
    const char* text;
    DateKind kind;
    Day first;
    Day last;
    bool openStart = false;
    bool openEnd = false;
};

TEST(GedcomGrammar, EveryKeywordAndEscapeNamesItsDays) {
    const Day lo = vesk::first_day, hi = vesk::last_day;
    const Case cases[] = {
        {"15 MAR 1750", DateKind::exact, greg(1750, 3, 15), greg(1750, 3, 15)},
        {"1750", DateKind::partial, greg(1750, 1, 1), greg(1750, 12, 31)},
        {"MAR 1750", DateKind::partial, greg(1750, 3, 1), greg(1750, 3, 31)},
        {"FEB 2000", DateKind::partial, greg(2000, 2, 1), greg(2000, 2, 29)},
        {"FEB 1900", DateKind::partial, greg(1900, 2, 1), greg(1900, 2, 28)},
        {"ABT 1750", DateKind::approximate, greg(1750, 1, 1), greg(1750, 12, 31)},
        {"CAL 1750", DateKind::calculated, greg(1750, 1, 1), greg(1750, 12, 31)},
        {"EST MAR 1750", DateKind::estimated, greg(1750, 3, 1), greg(1750, 3, 31)},
        {"BEF 12 MAR 1750", DateKind::before, lo, greg(1750, 3, 11), true},
        {"BEF 1750", DateKind::before, lo, greg(1749, 12, 31), true},
        {"AFT 1750", DateKind::after, greg(1751, 1, 1), hi, false, true},
        {"AFT MAR 1750", DateKind::after, greg(1750, 4, 1), hi, false, true},
        {"BET 1750 AND 1752", DateKind::between, greg(1750, 1, 1), greg(1752, 12, 31)},
        {"BET 3 MAR 1750 AND JUN 1750", DateKind::between, greg(1750, 3, 3), greg(1750, 6, 30)},
        {"FROM 1 JAN 1750 TO 3 MAR 1751", DateKind::from_to, greg(1750, 1, 1), greg(1751, 3, 3)},
        {"FROM 1750", DateKind::from, greg(1750, 1, 1), hi, false, true},
        {"TO 1750", DateKind::to, lo, greg(1750, 12, 31), true},
        {"INT 1750 (in the year of the great frost)", DateKind::interpreted, greg(1750, 1, 1),
         greg(1750, 12, 31)},
        // Escapes of 5.5.1 and calendar words of 7.0, any letter case.
        {"@#DGREGORIAN@ 15 MAR 1750", DateKind::exact, greg(1750, 3, 15), greg(1750, 3, 15)},
        {"@#DJULIAN@ 15 MAR 44 B.C.", DateKind::exact, jul(-43, 3, 15), jul(-43, 3, 15)},
        {"JULIAN 15 MAR 44 BCE", DateKind::exact, jul(-43, 3, 15), jul(-43, 3, 15)},
        {"julian 15 mar 44 bce", DateKind::exact, jul(-43, 3, 15), jul(-43, 3, 15)},
        {"GREGORIAN 1 JAN 1 BCE", DateKind::exact, greg(0, 1, 1), greg(0, 1, 1)},
        {"@#DJULIAN@ 1750", DateKind::partial, jul(1750, 1, 1), jul(1750, 12, 31)},
        {"@#DJULIAN@ FEB 1700", DateKind::partial, jul(1700, 2, 1), jul(1700, 2, 29)},
        {"@#DHEBREW@ 1 TSH 5784", DateKind::exact, greg(2023, 9, 16), greg(2023, 9, 16)},
        {"HEBREW 1 TSH 5784", DateKind::exact, greg(2023, 9, 16), greg(2023, 9, 16)},
        // 5784 is a leap year: ADR is the first Adar, ADS Adar Sheni.
        {"@#DHEBREW@ ADR 5784", DateKind::partial, greg(2024, 2, 10), greg(2024, 3, 10)},
        {"@#DHEBREW@ ADS 5784", DateKind::partial, greg(2024, 3, 11), greg(2024, 4, 8)},
        {"@#DHEBREW@ ADR 5783", DateKind::partial, greg(2023, 2, 22), greg(2023, 3, 22)},
        {"@#DHEBREW@ 5784", DateKind::partial, greg(2023, 9, 16), greg(2024, 10, 2)},
        // The dual year is the later one.
        {"11 FEB 1731/32", DateKind::exact, greg(1732, 2, 11), greg(1732, 2, 11)},
        {"@#DJULIAN@ 11 FEB 1731/32", DateKind::exact, jul(1732, 2, 11), jul(1732, 2, 11)},
        {"@#DJULIAN@ 1731/32", DateKind::partial, jul(1732, 1, 1), jul(1732, 3, 24)},
        {"@#DJULIAN@ 1 JAN 1699/00", DateKind::exact, jul(1700, 1, 1), jul(1700, 1, 1)},
        {"ABT @#DJULIAN@ 1 MAR 1700", DateKind::approximate, jul(1700, 3, 1), jul(1700, 3, 1)},
        {"BET @#DJULIAN@ 1750 AND 1752", DateKind::between, jul(1750, 1, 1), greg(1752, 12, 31)},
        {"  1750  ", DateKind::partial, greg(1750, 1, 1), greg(1750, 12, 31)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const vesk::DateRange r = vesk::read_gedcom_date(c.text);
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.first, c.first);
        EXPECT_EQ(r.last, c.last);
        EXPECT_EQ(r.open_start, c.openStart);
        EXPECT_EQ(r.open_end, c.openEnd);
        EXPECT_TRUE(r.message.empty());
    }
}

TEST(GedcomGrammar, PhrasesAreKeptAsTextAndNameNoDay) {
    const vesk::DateRange alone = vesk::read_gedcom_date("(at the time of the flood)");
    EXPECT_FALSE(alone.ok());
    EXPECT_EQ(alone.kind, DateKind::phrase);
    EXPECT_EQ(alone.phrase, "at the time of the flood");
    EXPECT_EQ(vesk::gedcom_range(alone, vesk::Variant{}), "(at the time of the flood)");

    const vesk::DateRange interpreted = vesk::read_gedcom_date("INT 12 MAR 1750 (Lady Day eve)");
    ASSERT_TRUE(interpreted.ok());
    EXPECT_EQ(interpreted.phrase, "Lady Day eve");
    EXPECT_EQ(vesk::gedcom_range(interpreted, vesk::Variant{}), "INT 12 MAR 1750 (Lady Day eve)");
}

TEST(GedcomGrammar, EveryMonthCodeOfEveryCalendar) {
    const char* gregorian[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                               "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    for (int m = 1; m <= 12; ++m) {
        const std::string text = std::string("1 ") + gregorian[m - 1] + " 1999";
        const vesk::DateRange r = vesk::read_gedcom_date(text);
        ASSERT_TRUE(r.ok()) << text;
        EXPECT_EQ(r.first, greg(1999, static_cast<unsigned>(m), 1)) << text;
        const vesk::DateRange j = vesk::read_gedcom_date("@#DJULIAN@ " + text);
        EXPECT_EQ(j.first, jul(1999, m, 1)) << text;
    }
    // Hebrew codes in the library's month positions, in a leap year.
    const char* hebrew[] = {"TSH", "CSH", "KSL", "TVT", "SHV", "ADR", "ADS",
                            "NSN", "IYR", "SVN", "TMZ", "AAV", "ELL"};
    const vesk::Variant h{vesk::Calendar::hebrew, 1};
    for (int m = 1; m <= 13; ++m) {
        const std::string text = std::string("@#DHEBREW@ 1 ") + hebrew[m - 1] + " 5784";
        const vesk::DateRange r = vesk::read_gedcom_date(text);
        ASSERT_TRUE(r.ok()) << text << ": " << r.message;
        EXPECT_EQ(r.first, vesk::to_day(h, vesk::Date{1, m, 5784}).day) << text;
        EXPECT_EQ(vesk::gedcom_date(h, r.first), text) << text;
    }
    // The French Republican months and the complementary days, by the
    // library's first French variant; year III was sextile.
    vesk::Variant french;
    ASSERT_TRUE(vesk::parse_variant_key("french", french));
    const char* frenchCodes[] = {"VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
                                 "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};
    for (int m = 1; m <= 13; ++m) {
        const std::string text = std::string("@#DFRENCH R@ 1 ") + frenchCodes[m - 1] + " 3";
        const vesk::DateRange r = vesk::read_gedcom_date(text);
        ASSERT_TRUE(r.ok()) << text << ": " << r.message;
        EXPECT_EQ(r.first, vesk::to_day(french, vesk::Date{1, m, 3}).day) << text;
        EXPECT_EQ(vesk::gedcom_date(french, r.first), text);
        const vesk::DateRange month =
            vesk::read_gedcom_date(std::string("FRENCH_R ") + frenchCodes[m - 1] + " 3");
        EXPECT_EQ(month.last - month.first + 1, m == 13 ? 6 : 30) << text;
    }
    EXPECT_EQ(vesk::read_gedcom_date("@#DFRENCH R@ 12 THER 2").first, greg(1794, 7, 30));
    EXPECT_EQ(vesk::read_gedcom_date("@#DFRENCH R@ 2").first, greg(1793, 9, 22));
    EXPECT_FALSE(vesk::read_gedcom_date("@#DFRENCH R@ 6 COMP 2").ok()) << "year II was common";
    EXPECT_FALSE(vesk::read_gedcom_date("@#DFRENCH R@ 1 VEND 2 B.C.").ok());
    // Adar Sheni of a common year is no month.
    const vesk::DateRange absent = vesk::read_gedcom_date("@#DHEBREW@ 1 ADS 5783");
    EXPECT_EQ(absent.status, vesk::Status::month_absent);
    EXPECT_FALSE(absent.message.empty());
}

struct Refusal {
    const char* text;
    const char* says;  // a piece of the sentence
};

TEST(GedcomGrammar, MalformedFormsAreRefusedWithWhatToWrite) {
    const Refusal refusals[] = {
        {"", "empty date"},
        {"@#DROMAN@ 1 JAN 700", "@#DJULIAN@"},
        {"@#DUNKNOWN@ 1750", "phrase in parentheses"},
        {"_MAYAN 9 BAKTUN", "GREGORIAN, JULIAN, HEBREW and FRENCH_R"},
        {"@#DMAYAN@ 1 2 3", "GREGORIAN, JULIAN, HEBREW and FRENCH_R"},
        {"1 TSH 5784", "write the escape @#DHEBREW@"},
        {"@#DHEBREW@ 1 JAN 5784", "the date without an escape"},
        {"@#DHEBREW@ 1 TSH 5784 B.C.", "counts its years from its own era"},
        {"0", "no year 0"},
        {"MAR", "needs one after it"},
        {"15 MARCH 1750", "no month code"},
        {"15 3 1750", "months are written as codes"},
        {"1750 MAR 15", "not a day of the month"},
        {"15 MAR AD", "is not a year"},
        {"ABT", "at least a year"},
        {"BET 1750", "needs AND"},
        {"BET 1752 AND 1750", "the earlier first"},
        {"AND 1750", "BET 1750 AND 1752"},
        {"1750 TO 1752", "FROM 1750 TO 1752"},
        {"1731/33", "write 1731/32"},
        {"1731/2", "last two digits"},
        {"44/45 B.C.", "B.C. years have none"},
        {"INT 1750", "INT 1750 (about"},
        {"1750 (a phrase)", "stands alone or after INT"},
        {"(unclosed", "must end with"},
        {"(closed) 1750", "nothing may follow"},
        {"@#DJULIAN 1750", "ends with \"@\""},
        {"1 2 MAR 1750", "day, month code and year"},
        {"123 MAR 1750", "not a day of the month"},
        {"31 FEB 1750", "28 days"},
        {"BEF @#DJULIAN@ 1 JAN 4713 B.C.", "no day VESK converts lies before"},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(c.text);
        const vesk::DateRange r = vesk::read_gedcom_date(c.text);
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
        EXPECT_EQ(r.first, 0);
        EXPECT_EQ(r.last, 0);
    }
}

TEST(GedcomGrammar, HostileBytesNeverCrash) {
    std::string text;
    for (int i = 0; i < 4000; ++i) {
        text.push_back(static_cast<char>((i * 7919) % 256));
        (void)vesk::read_gedcom_date(text.substr(i % 97));
    }
    for (const char* s :
         {"@#D", "@#D@", "(", ")", "BET AND", "FROM TO", "TO", "FROM", "/", "1/", "/32",
          "99999999999 MAR 1750", "1 JAN 999999999", "BET 1 AND 2 AND 3", "@#DFRENCH R@"}) {
        const vesk::DateRange r = vesk::read_gedcom_date(s);
        if (!r.ok()) {
            EXPECT_FALSE(r.message.empty()) << s;
        }
    }
}

}  // namespace
