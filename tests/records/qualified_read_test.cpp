// Qualified, partial and ranged dates as people write them outside GEDCOM,
// in several calendars, with the days each names; refusals say what to
// write, and what they say to write reads.
#include <gtest/gtest.h>

#include <string>

#include "vesk/records.h"
#include "vesk/vesk.h"

namespace {

using vesk::Calendar;
using vesk::DateKind;
using vesk::Day;
using vesk::Variant;

Variant key(const char* k) {
    Variant v;
    EXPECT_TRUE(vesk::parse_variant_key(k, v)) << k;
    return v;
}

Day dayOf(const char* variant, int d, int m, int y) {
    const vesk::DayResult r = vesk::to_day(key(variant), vesk::Date{d, m, y});
    EXPECT_TRUE(r.ok()) << variant << " " << d << "." << m << "." << y;
    return r.day;
}

struct Case {
    const char* variant;
    const char* text;
    DateKind kind;
    Day first;
    Day last;
};

TEST(QualifiedDates, EachFormNamesItsDays) {
    const Day lo = vesk::first_day, hi = vesk::last_day;
    const Day y1750 = dayOf("gregorian", 1, 1, 1750), e1750 = dayOf("gregorian", 31, 12, 1750);
    const Case cases[] = {
        {"gregorian", "1750", DateKind::partial, y1750, e1750},
        {"gregorian", "March 1750", DateKind::partial, dayOf("gregorian", 1, 3, 1750),
         dayOf("gregorian", 31, 3, 1750)},
        {"gregorian", "Mar 1750", DateKind::partial, dayOf("gregorian", 1, 3, 1750),
         dayOf("gregorian", 31, 3, 1750)},
        {"gregorian", "1750-03", DateKind::partial, dayOf("gregorian", 1, 3, 1750),
         dayOf("gregorian", 31, 3, 1750)},
        {"gregorian", "44 BC", DateKind::partial, dayOf("gregorian", 1, 1, -43),
         dayOf("gregorian", 31, 12, -43)},
        {"gregorian", "c. 1200", DateKind::approximate, dayOf("gregorian", 1, 1, 1200),
         dayOf("gregorian", 31, 12, 1200)},
        {"gregorian", "ca. 1200", DateKind::approximate, dayOf("gregorian", 1, 1, 1200),
         dayOf("gregorian", 31, 12, 1200)},
        {"gregorian", "circa 1200", DateKind::approximate, dayOf("gregorian", 1, 1, 1200),
         dayOf("gregorian", 31, 12, 1200)},
        {"gregorian", "About 15 March 1750", DateKind::approximate, dayOf("gregorian", 15, 3, 1750),
         dayOf("gregorian", 15, 3, 1750)},
        {"gregorian", "1750?", DateKind::approximate, y1750, e1750},
        {"gregorian", "ABT 1750", DateKind::approximate, y1750, e1750},
        {"gregorian", "calculated 1750", DateKind::calculated, y1750, e1750},
        {"gregorian", "est. 1750", DateKind::estimated, y1750, e1750},
        {"gregorian", "before 12 March 1750", DateKind::before, lo,
         dayOf("gregorian", 11, 3, 1750)},
        {"gregorian", "after 1750", DateKind::after, e1750 + 1, hi},
        {"gregorian", "between 1750 and 1752", DateKind::between, y1750,
         dayOf("gregorian", 31, 12, 1752)},
        {"gregorian", "bet 1750 & 1752", DateKind::between, y1750,
         dayOf("gregorian", 31, 12, 1752)},
        {"gregorian", "1750-1752", DateKind::between, y1750, dayOf("gregorian", 31, 12, 1752)},
        {"gregorian", "1750 - 1752", DateKind::between, y1750, dayOf("gregorian", 31, 12, 1752)},
        {"gregorian", "1750\u20131752", DateKind::between, y1750, dayOf("gregorian", 31, 12, 1752)},
        {"gregorian", "from 1750 to 1752", DateKind::from_to, y1750,
         dayOf("gregorian", 31, 12, 1752)},
        {"gregorian", "from 3 May 1750", DateKind::from, dayOf("gregorian", 3, 5, 1750), hi},
        {"gregorian", "until 1750", DateKind::to, lo, e1750},
        {"gregorian", "2000-01-01", DateKind::exact, 2451545, 2451545},
        // The region's own year, and the double year.
        {"western/gb", "1750", DateKind::partial, dayOf("julian", 25, 3, 1750),
         dayOf("julian", 24, 3, 1751)},
        {"western/gb", "1750/51", DateKind::partial, dayOf("julian", 1, 1, 1751),
         dayOf("julian", 24, 3, 1751)},
        {"western/gb", "February 1750/51", DateKind::partial, dayOf("julian", 1, 2, 1751),
         dayOf("julian", 28, 2, 1751)},
        {"western/gb", "March 1750/51", DateKind::partial, dayOf("julian", 1, 3, 1751),
         dayOf("julian", 24, 3, 1751)},
        {"western/gb", "c. 1760", DateKind::approximate, dayOf("gregorian", 1, 1, 1760),
         dayOf("gregorian", 31, 12, 1760)},
        // Other calendars, their era words and month names.
        {"hebrew", "5784", DateKind::partial, dayOf("hebrew", 1, 1, 5784),
         dayOf("hebrew", 29, 13, 5784)},
        {"hebrew", "Adar 5784", DateKind::partial, dayOf("hebrew", 1, 6, 5784),
         dayOf("hebrew", 30, 6, 5784)},
        {"hebrew", "Ve-Adar 5784", DateKind::partial, dayOf("hebrew", 1, 7, 5784),
         dayOf("hebrew", 29, 7, 5784)},
        {"hebrew", "c. 5784 AM", DateKind::approximate, dayOf("hebrew", 1, 1, 5784),
         dayOf("hebrew", 29, 13, 5784)},
        {"islamic/civil-16", "Ramadan 1445", DateKind::partial,
         dayOf("islamic/civil-16", 1, 9, 1445), dayOf("islamic/civil-16", 30, 9, 1445)},
        {"french", "an II", DateKind::partial, dayOf("french", 1, 1, 2), dayOf("french", 5, 13, 2)},
        {"french", "Thermidor an II", DateKind::partial, dayOf("french", 1, 11, 2),
         dayOf("french", 30, 11, 2)},
        {"french", "c. an III", DateKind::approximate, dayOf("french", 1, 1, 3),
         dayOf("french", 6, 13, 3)},
        {"julian", "1582", DateKind::partial, dayOf("julian", 1, 1, 1582),
         dayOf("julian", 31, 12, 1582)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + " " + c.text);
        const vesk::DateRange r = vesk::read_record_date(key(c.variant), c.text);
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.first, c.first);
        EXPECT_EQ(r.last, c.last);
    }
}

TEST(QualifiedDates, RefusalsSayWhatToWriteAndThatReads) {
    struct Refusal {
        const char* variant;
        const char* text;
        const char* suggestion;  // what the sentence says to write; "" when none reads
    };
    const Refusal refusals[] = {
        {"gregorian", "1750-52", "1750-1752"},
        {"western/gb", "February 1750", "February 1750/51"},
        {"western/gb", "April 1750/51", "April 1751"},
        {"gregorian", "between 1750", ""},
        {"gregorian", "between 1752 and 1750", ""},
        {"gregorian", "", ""},
        {"gregorian", "junk", ""},
        {"gregorian", "2000-02-30", ""},
        {"gregorian", "1750/52", "1750/51"},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(std::string(c.variant) + " " + c.text);
        const vesk::DateRange r = vesk::read_record_date(key(c.variant), c.text);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.message.empty());
        EXPECT_EQ(r.first, 0);
        if (*c.suggestion) {
            EXPECT_NE(r.message.find(c.suggestion), std::string::npos) << r.message;
            EXPECT_TRUE(vesk::read_record_date(key(c.variant), c.suggestion).ok()) << c.suggestion;
        }
    }
    // With the count of the year stated, the month reads.
    vesk::ParseOptions january;
    january.has_year_count = true;
    january.year_count = vesk::YearCount::january;
    const vesk::DateRange feb = vesk::read_record_date(key("western/gb"), "February 1750", january);
    ASSERT_TRUE(feb.ok()) << feb.message;
    EXPECT_EQ(feb.first, dayOf("julian", 1, 2, 1750));
}

}  // namespace
