#include "parse/input_parse.h"

#include <gtest/gtest.h>

#include <string>

#include "parse/calendar_words.h"
#include "tools/vesk_convert/text_utils.h"
#include "vesk/vesk.h"

namespace vesk::convert {
namespace {

using C = Calendar;

struct DateCase {
    Calendar calendar;
    int variant;
    const char* text;
    Date expected;  // day, month position, astronomical year
};

ParsedInput parse(Calendar c, int variant, std::string_view text) {
    return InputParser(c).parse(text, static_cast<std::uint8_t>(variant));
}

TEST(ConvertInputTest, DatesInTheProgramsOwnSpellings) {
    const DateCase cases[] = {
        {C::hebrew, 1, "23 Tebeth 5760", {23, 4, 5760}},
        {C::julian, 1, "15 3 -43", {15, 3, -43}},
        {C::gregorian, 1, "2000-01-01", {1, 1, 2000}},
        {C::julian, 1, "-43-03-15", {15, 3, -43}},
        {C::julian, 1, "+43-03-15", {15, 3, 43}},
        {C::gregorian, 1, "  1\tjanuary   2000  ", {1, 1, 2000}},
        {C::gregorian, 1, "1 JAN 0", {1, 1, 0}},
        {C::gregorian, 1, "31 dec 22666", {31, 12, 22666}},
        {C::gregorian, 1, "2000-feb-29", {29, 2, 2000}},
        // Shown numbers: Nisan is 7, Ve-Adar 13.
        {C::hebrew, 1, "1 7 5760", {1, 8, 5760}},
        {C::hebrew, 1, "1 13 5760", {1, 7, 5760}},
        {C::hebrew, 1, "5760-13-01", {1, 7, 5760}},
        {C::hebrew, 1, "1 Ve-Adar 5760", {1, 7, 5760}},
        {C::hebrew, 1, "5760-Ve-Adar-01", {1, 7, 5760}},
        {C::hebrew, 1, "1 adar 5760", {1, 6, 5760}},  // exact beats prefix of nothing else
        // Names with blanks and marks.
        {C::islamic, 1, "12 Rabi` I 1420", {12, 3, 1420}},
        {C::islamic, 1, "12 rabi i 1420", {12, 3, 1420}},
        {C::islamic, 1, "12 Rabi` II 1420", {12, 4, 1420}},
        {C::islamic, 1, "1 dhul-h 1420", {1, 12, 1420}},
        {C::byzantine, 1, "1 Tishrin I 2300", {1, 1, 2300}},
        {C::byzantine, 1, "1 tishrin ii 2300", {1, 2, 2300}},
        {C::uighur, 1, "3 Ucunc 761", {3, 3, 761}},
        {C::uighur, 1, "3 U\xC3\xA7\xC3\xBCnc 761", {3, 3, 761}},  // UTF-8, c with cedilla too
        {C::uighur, 1, "3 Uc\xC3\xBCnc 761", {3, 3, 761}},
        {C::uighur, 1, "3 Uc\x81nc 761", {3, 3, 761}},  // code page 437 byte
        {C::uighur, 1, "1 T\xC3\x96RT\xC3\x9CNC 761", {1, 4, 761}},
        {C::uighur, 1, "1 toquzinc -5", {1, 9, -5}},
        {C::uighur, 1, "1 shun 2", {1, 13, 2}},
        // Reordering variants: names and numbers follow the variant.
        {C::byzantine, 2, "1 Aylul 2300", {1, 1, 2300}},
        {C::byzantine, 2, "1 1 2300", {1, 1, 2300}},
        {C::persian, 3, "1 Andarjah 1000", {1, 9, 1000}},
        {C::persian, 3, "1 13 1000", {1, 9, 1000}},
        {C::persian, 3, "1 9 1000", {1, 10, 1000}},
        {C::persian, 1, "1 Andarjah 1000", {1, 13, 1000}},
        {C::maliki, 1, "1 Andarjah 900", {1, 13, 900}},
        // Other forms people write.
        {C::gregorian, 1, "March 15, 2000", {15, 3, 2000}},
        {C::gregorian, 1, "15th March 2000", {15, 3, 2000}},
        {C::gregorian, 1, "1st Jan 2000", {1, 1, 2000}},
        {C::gregorian, 1, "22nd Feb. 2000", {22, 2, 2000}},
        {C::gregorian, 1, "3/Apr/1582", {3, 4, 1582}},
        {C::gregorian, 1, "Apr/3/1582", {3, 4, 1582}},
        {C::gregorian, 1, "1582/Apr/3", {3, 4, 1582}},
        {C::gregorian, 1, "3.Apr.1582", {3, 4, 1582}},
        {C::hebrew, 1, "14/Ve-Adar/5760", {14, 7, 5760}},
    };
    for (const DateCase& c : cases) {
        const ParsedInput p = parse(c.calendar, c.variant, c.text);
        ASSERT_EQ(p.kind, ParsedInput::Kind::Date) << c.text << ": " << p.error;
        EXPECT_EQ(p.date, c.expected) << c.text;
        EXPECT_EQ(p.variant, (Variant{c.calendar, static_cast<std::uint8_t>(c.variant)}));
    }
}

// Dates as historians write them: every calendar's era words and at least
// three spellings of its months, each against the day it must give. Where a
// day is written as a number it is the day of the historical record; the
// others are the library's day of the same date in the program's own
// spelling (checked against ICU by the engine's tests).
struct HistorianCase {
    Calendar calendar;
    int variant;  // the variant in force
    const char* text;
    Day day;           // the day it must give, or 0
    const char* same;  // or the program's own spelling of the same date
    int readIn = 0;    // the variant an era word chooses (0: the one in force)
};

Day dayOf(Calendar c, int variant, std::string_view text) {
    const ParsedInput p = parse(c, variant, text);
    if (p.kind != ParsedInput::Kind::Date) return -1;
    const DayResult r = to_day(p.variant, p.date);
    return r.ok() ? r.day : -r.day - 2;
}

TEST(ConvertInputTest, DatesAsHistoriansWriteThem) {
    const HistorianCase cases[] = {
        // The Ides of March, 44 BC (Julian): Julian Day 1705426.
        {C::julian, 1, "15 March 44 BC", 1705426, nullptr},
        {C::julian, 1, "15 March 44 B.C.", 1705426, nullptr},
        {C::julian, 1, "15 Mar 44 BCE", 1705426, nullptr},
        {C::julian, 1, "March 15, 44 BC", 1705426, nullptr},
        {C::julian, 1, "15 Martius 44 before Christ", 1705426, nullptr},
        {C::julian, 1, "15 March 44BC", 1705426, nullptr},
        {C::julian, 1, "-43-03-15", 1705426, nullptr},
        {C::julian, 1, "44-03-15 BC", 1705426, nullptr},
        {C::julian, 1, "15 March AD 44", 0, "15 3 44"},
        {C::julian, 1, "15 March 44 A.D.", 0, "15 3 44"},
        {C::julian, 1, "1 Ianuarius 1 CE", 1721424, nullptr},
        {C::julian, 2, "1 January 1 Spanish era", 0, "1 1 1", 2},
        {C::julian, 2, "1 January 1 AD", 1721424, nullptr, 1},  // AD names the other variant
        {C::julian, 1, "1 January 5 before the Spanish era", 0, "1 1 -4", 2},
        {C::gregorian, 1, "1 January 1 BC", 0, "1 1 0"},
        {C::gregorian, 1, "1 Jan 2000 AD", 2451545, nullptr},
        {C::gregorian, 1, "1 Januarius 2000 Anno Domini", 2451545, nullptr},
        // Rosh Hashana 5784: Saturday 16 September 2023, Julian Day 2460204.
        {C::hebrew, 1, "1 Tishri 5784 AM", 2460204, nullptr},
        {C::hebrew, 1, "1 Tishrei 5784 A.M.", 2460204, nullptr},
        {C::hebrew, 1, "1 Tisri 5784 Anno Mundi", 2460204, nullptr},
        {C::hebrew, 1, "30 Heshvan 5785", 0, "30 Marheshwan 5785"},
        {C::hebrew, 1, "30 Cheshvan 5785", 0, "30 Marheshwan 5785"},
        {C::hebrew, 1, "1 Marcheshvan 5785", 0, "1 Marheshwan 5785"},
        {C::hebrew, 1, "1 Kislev 5785", 0, "1 Kislew 5785"},
        {C::hebrew, 1, "1 Chislev 5785", 0, "1 Kislew 5785"},
        {C::hebrew, 1, "1 Tevet 5785", 0, "1 Tebeth 5785"},
        {C::hebrew, 1, "1 Teves 5785", 0, "1 Tebeth 5785"},
        {C::hebrew, 1, "1 Shevat 5785", 0, "1 Shebat 5785"},
        {C::hebrew, 1, "1 Shvat 5785", 0, "1 Shebat 5785"},
        {C::hebrew, 1, "1 Iyyar 5785", 0, "1 Iyar 5785"},
        {C::hebrew, 1, "1 Sivan 5785", 0, "1 Siwan 5785"},
        {C::hebrew, 1, "1 Av 5785", 0, "1 Ab 5785"},
        {C::hebrew, 1, "1 Elul 5785", 0, "1 Ellul 5785"},
        {C::hebrew, 1, "1 Adar I 5784", 0, "1 Adar 5784"},
        {C::hebrew, 1, "1 Adar II 5784", 0, "1 Ve-Adar 5784"},
        {C::hebrew, 1, "1 Adar Sheni 5784", 0, "1 Ve-Adar 5784"},
        // 1 Thoth of year 1 of Nabonassar: 26 February 747 BC (Julian).
        {C::egyptian, 1, "1 Thoth 1 era of Nabonassar", 1448638, nullptr},
        {C::egyptian, 1, "1 Thout 1", 1448638, nullptr},
        {C::egyptian, 1, "1 Thot 1 Nabonassar", 1448638, nullptr},
        {C::egyptian, 1, "1 Paophi 1", 0, "1 Phaophi 1"},
        {C::egyptian, 1, "1 Hathor 1", 0, "1 Athyr 1"},
        {C::egyptian, 1, "1 Khoiak 1", 0, "1 Choiak 1"},
        {C::egyptian, 1, "1 Mesore 1", 0, "1 Mesori 1"},
        {C::egyptian, 1, "5 Epagomenal days 1", 0, "5 Epagomenai 1"},
        {C::egyptian, 1, "1 Thoth 10 before the era of Nabonassar", 0, "1 1 -9"},
        {C::egyptian, 1, "1 Thoth 1 era of Philip", 0, "1 1 1", 2},
        {C::egyptian, 3, "1 Thoth 1 Hadrian", 0, "1 1 1"},
        {C::egyptian, 1, "1 Thoth 1 Antoninus", 0, "1 1 1", 4},
        {C::byzantine, 1, "1 Teshrin I 2300 AG", 0, "1 Tishrin I 2300"},
        {C::byzantine, 1, "1 Tishri I 2300 Seleucid era", 0, "1 Tishrin I 2300"},
        {C::byzantine, 1, "1 Tishreen II 2300 SE", 0, "1 Tishrin II 2300"},
        {C::byzantine, 1, "1 Kanun al-Awwal 2300", 0, "1 Kanun I 2300"},
        {C::byzantine, 1, "1 Elul 2300", 0, "1 Aylul 2300"},
        {C::byzantine, 1, "1 Eylul 2300", 0, "1 Aylul 2300"},
        {C::byzantine, 2, "1 Aylul 2300 Alexander (Aylul)", 0, "1 Aylul 2300"},
        {C::byzantine, 1, "1 Aylul 2300 Alexander (Aylul)", 0, "1 1 2300", 2},
        {C::byzantine, 1, "1 Tishrin I 5 before the era of Alexander", 0, "1 1 -4"},
        // Nayrouz 1740: 12 September 2023, Julian Day 2460200.
        {C::coptic, 1, "1 Tut 1740", 2460200, nullptr},
        {C::coptic, 1, "1 Thout 1740 AM", 2460200, nullptr, 2},
        {C::coptic, 1, "1 Tout 1740 Anno Martyrum", 2460200, nullptr, 2},
        {C::coptic, 1, "1 Thoth 1740 era of Diocletian", 2460200, nullptr},
        {C::coptic, 1, "1 Paopi 1740", 0, "1 Baba 1740"},
        {C::coptic, 1, "1 Koiak 1740", 0, "1 Kiyahk 1740"},
        {C::coptic, 1, "1 Paoni 1740", 0, "1 Ba'una 1740"},
        {C::coptic, 1, "1 Pi Kogi Enavot 1740", 0, "1 Nisa 1740"},
        {C::coptic, 1, "1 Tut 10 before the era of Diocletian", 0, "1 1 -9"},
        // The first day of the Hijra, astronomical: 15 July 622 (Julian).
        {C::islamic, 1, "1 Muharram 1 AH", 1948439, nullptr},
        {C::islamic, 1, "1 Moharram 1 A.H.", 1948439, nullptr},
        {C::islamic, 1, "1 al-Muharram 1 Hijri", 1948439, nullptr},
        {C::islamic, 3, "1 Muharram 1 AH", 1948440, nullptr},
        {C::islamic, 1, "1 Rabi al-Awwal 1445", 0, "1 Rabi` I 1445"},
        {C::islamic, 1, "1 Rabi' al-Awwal 1445", 0, "1 Rabi` I 1445"},
        {C::islamic, 1, "1 Rabi\xCA\xBF al-Awwal 1445", 0, "1 Rabi` I 1445"},
        {C::islamic, 1, "1 Rab\xC4\xAB\xCA\xBF al-Th\xC4\x81n\xC4\xAB 1445", 0, "1 Rabi` II 1445"},
        {C::islamic, 1, "1 Rabi al-Akhir 1445", 0, "1 Rabi` II 1445"},
        {C::islamic, 1, "1 Jumada I 1445", 0, "1 Jumada I 1445"},
        {C::islamic, 1, "1 Jumada al-Ula 1445", 0, "1 Jumada I 1445"},
        {C::islamic, 1, "1 Jumada al-Akhirah 1445", 0, "1 Jumada II 1445"},
        {C::islamic, 1, "1 Shaaban 1445", 0, "1 Sha`ban 1445"},
        {C::islamic, 1, "1 Ramazan 1445", 0, "1 Ramadan 1445"},
        {C::islamic, 1, "1 Dhu al-Qadah 1445", 0, "1 Dhu'l-qa`da 1445"},
        {C::islamic, 1, "10 Dhu al-Hijjah 1445", 0, "10 Dhu'l-hijja 1445"},
        {C::islamic, 1, "10 Dhul Hijjah 1445", 0, "10 Dhu'l-hijja 1445"},
        {C::islamic, 1, "10 Dh\xC5\xAB al-\xE1\xB8\xA4ijjah 1445", 0, "10 Dhu'l-hijja 1445"},
        {C::islamic, 1, "1 Muharram 5 BH", 0, "1 1 -4"},
        {C::islamic, 1, "1 Muharram 1 Hijra (civil, 15)", 0, "1 1 1", 4},
        {C::persian, 1, "1 Farwardin 1 AY", 0, "1 Farvardin 1"},
        {C::persian, 1, "1 Ordibehesht 1000 Yazdegird", 0, "1 Urdibihisht 1000"},
        {C::persian, 1, "1 Khordad 1000", 0, "1 Khurdadh 1000"},
        {C::persian, 1, "1 Mordad 1000", 0, "1 Murdadh 1000"},
        {C::persian, 1, "1 Azar 1000", 0, "1 Adhar 1000"},
        {C::persian, 1, "1 Dey 1000", 0, "1 Dai 1000"},
        {C::persian, 1, "1 Esfand 1000", 0, "1 Isfandarmadh 1000"},
        {C::persian, 3, "1 Panji 1000", 0, "1 Andarjah 1000"},
        {C::persian, 1, "1 Farvardin 1 Mutadid", 0, "1 1 1", 3},
        {C::maliki, 1, "1 Farwardin 900", 0, "1 Farvardin 900"},
        {C::maliki, 1, "1 Mehr 900 Malikshah", 0, "1 Mihr 900"},
        {C::maliki, 1, "1 Esfand 900 Jalali", 0, "1 12 900", 2},
        {C::maliki, 3, "1 Dey 900 Malikshah (Ulugh Beg)", 0, "1 Dai 900"},
        {C::uighur, 1, "1 Uchunch 761", 0, "1 Ucunc 761"},
        {C::uighur, 1, "1 Tortunch 761", 0, "1 T\xC3\xB6rt\xC3\xBCnc 761"},
        {C::uighur, 1, "1 Bir yegirminc 761", 0, "1 Biryegirminc 761"},
        {C::uighur, 1, "1 Chaqshapat 761 al-Kashi", 0, "1 Caqsapat 761", 2},
        {C::uighur, 1,
         "1 \xC3\x87"
         "aq\xC5\xA1"
         "apat 761",
         0, "1 Caqsapat 761"},
    };
    for (const HistorianCase& c : cases) {
        const ParsedInput p = parse(c.calendar, c.variant, c.text);
        ASSERT_EQ(p.kind, ParsedInput::Kind::Date) << c.text << ": " << p.error;
        const int variant = c.readIn != 0 ? c.readIn : c.variant;
        EXPECT_EQ(p.variant.number, variant) << c.text;
        const Day expected = c.same != nullptr ? dayOf(c.calendar, variant, c.same) : c.day;
        ASSERT_GE(expected, 0) << c.same;
        EXPECT_EQ(dayOf(c.calendar, c.variant, c.text), expected) << c.text;
    }
}

TEST(ConvertInputTest, DayNumbers) {
    const InputParser parser(C::day_number);
    const std::pair<const char*, Day> good[] = {
        {"0", 0}, {"9999999", 9999999}, {" 2451545 ", 2451545}, {"+12", 12}, {"0002", 2}};
    for (const auto& [text, day] : good) {
        const ParsedInput p = parser.parse(text, 1);
        ASSERT_EQ(p.kind, ParsedInput::Kind::Day) << text << ": " << p.error;
        EXPECT_EQ(p.day, day);
    }
    for (const char* bad : {"-1", "10000000", "99999999999999999999999", "-99999999999999"}) {
        const ParsedInput p = parser.parse(bad, 1);
        EXPECT_EQ(p.kind, ParsedInput::Kind::Error) << bad;
        EXPECT_EQ(p.error, "day number outside 0 to 9999999") << bad;
    }
    for (const char* bad : {"", "  ", "12a", "1 2", "2000-01-01", "0x10", "1e5", "+", "-"}) {
        const ParsedInput p = parser.parse(bad, 1);
        EXPECT_EQ(p.kind, ParsedInput::Kind::Error) << bad;
        EXPECT_FALSE(p.error.empty());
    }
}

struct BadCase {
    Calendar calendar;
    const char* text;
    const char* errorStart;
};

TEST(ConvertInputTest, RefusedInputsSayWhy) {
    const BadCase cases[] = {
        {C::gregorian, "0 1 2000", "day \"0\" out of range"},
        {C::gregorian, "32 1 2000", "day \"32\" out of range"},
        {C::gregorian, "999999999999 1 2000", "day \"999999999999\" out of range"},
        {C::gregorian, "1 13 2000",
         "month \"13\" out of range (1 to 12 in the Gregorian calendar)"},
        {C::gregorian, "1 0 2000", "month \"0\" out of range"},
        {C::hebrew, "1 14 5760", "month \"14\" out of range (1 to 13"},
        {C::gregorian, "1 Tebeth 2000", "unknown month \"Tebeth\" in the Gregorian calendar"},
        {C::gregorian, "x 1 2000", "malformed day"},
        {C::gregorian, "1th January 2000", "malformed day"},
        {C::gregorian, "1 1 20x0", "malformed year"},
        {C::gregorian, "1 1 --5", "malformed year"},
        {C::gregorian, "1 2000", "malformed date"},
        {C::gregorian, "2000-01", "malformed date"},
        {C::gregorian, "20000101", "malformed date"},
        {C::gregorian, "2000--01", "empty month"},
        {C::gregorian, "-", "malformed date"},
        {C::gregorian, "", "empty input"},
        {C::gregorian, "1/2", "malformed date (expected DAY/MONTH/YEAR with the month's name"},
        {C::gregorian, "13/4/1582",
         "the order of day and month is not written out: write 13 April 1582, or 1582-04-13"},
        {C::gregorian, "4/13/1582",
         "the order of day and month is not written out: write 13 April 1582, or 1582-04-13"},
        {C::gregorian, "4/4/1582", "the order of day and month is not written out: write 4 April"},
        {C::gregorian, "13.4.1582 AD",
         "the order of day and month is not written out: write 13 "
         "April 1582 AD, or 1582-04-13 AD"},
        {C::hebrew, "13/14/5760",
         "the order of day and month is not written out: write 14 "
         "Ve-Adar 5760, or 5760-13-14"},
        {C::gregorian, "1582/4/3",
         "write a date of numbers as YEAR-MONTH-DAY, with hyphens: "
         "1582-4-3"},
        {C::gregorian, "40/4/1582", "day \"40\" out of range"},
        {C::gregorian, "1/2/3/4", "malformed date"},
        {C::gregorian, "x/y/2000", "malformed date"},
        // Ambiguous: never a guess, and the message says what to write.
        {C::gregorian, "3/4/1582",
         "the order of day and month is unclear: write 3 April 1582 or 4 March 1582"},
        {C::gregorian, "3.4.1582 AD",
         "the order of day and month is unclear: write 3 April 1582 AD"},
        {C::hebrew, "1/7/5760",
         "the order of day and month is unclear: write 1 Nisan 5760 or 7 Tishri"},
        {C::gregorian, "1 Ju 2000", "ambiguous month \"Ju\" (June, July): write more of the name"},
        {C::hebrew, "1 Adar 5784 x", "unknown era \"x\" of the Hebrew calendar"},
        {C::islamic, "1 Rabi 1445", "ambiguous month \"Rabi\" (Rabi` I, Rabi` II)"},
        {C::byzantine, "1 Tishrin 2300", "ambiguous month \"Tishrin\" (Tishrin I, Tishrin II)"},
        {C::byzantine, "1 Kanun 2300", "ambiguous month \"Kanun\""},
        {C::gregorian, "1 January 2000 AH",
         "the era \"AH\" does not belong to the Gregorian calendar but to the Islamic calendar"},
        {C::gregorian, "1 January 2000 AM",
         "the era \"AM\" does not belong to the Gregorian calendar but to the Hebrew and Coptic "
         "calendars"},
        {C::islamic, "1 Muharram 1420 BC", "the era \"BC\" does not belong to the Islamic"},
        {C::julian, "1 March AH 44", "the era \"AH\" does not belong to the Julian calendar"},
        {C::persian, "1 Tir 1000 Yazdegird", ""},  // fits the variant in force
        {C::gregorian, "1 January 2000 foo", "unknown era \"foo\" of the Gregorian calendar"},
        {C::gregorian, "1 January -44 BC", "a year with an era takes no sign"},
        {C::gregorian, "1 January 0 BC", "an era has no year 0"},
        {C::gregorian, "1 January 0 AD", "an era has no year 0"},
        {C::uighur, "1 Aram 5 before (al-Tusi)", "unknown era"},
    };
    for (const BadCase& c : cases) {
        const ParsedInput p = parse(c.calendar, 1, c.text);
        if (std::string_view(c.errorStart).empty()) {
            EXPECT_EQ(p.kind, ParsedInput::Kind::Date) << c.text << ": " << p.error;
            continue;
        }
        EXPECT_EQ(p.kind, ParsedInput::Kind::Error) << c.text;
        EXPECT_EQ(p.error.rfind(c.errorStart, 0), 0u) << c.text << " gave: " << p.error;
    }
    // An era that fits several variants, none of them the one in force.
    const ParsedInput p = parse(C::persian, 3, "1 Tir 1000 Yazdegird");
    ASSERT_EQ(p.kind, ParsedInput::Kind::Error);
    EXPECT_EQ(p.error,
              "the era \"Yazdegird\" fits more than one variant of the Persian calendar "
              "(Yazdegird (late), Yazdegird (early)): write the variant's name, or choose it "
              "with --variant");
}

TEST(ConvertInputTest, LargeYearsGoToTheLibraryAsTheyAre) {
    const ParsedInput p = parse(C::gregorian, 1, "1 1 99999999999999");
    ASSERT_EQ(p.kind, ParsedInput::Kind::Date);
    EXPECT_EQ(p.date.year, 1000000000);
    const ParsedInput q = parse(C::gregorian, 1, "1 1 -99999999999999");
    ASSERT_EQ(q.kind, ParsedInput::Kind::Date);
    EXPECT_EQ(q.date.year, -1000000000);
    const ParsedInput r = parse(C::gregorian, 1, "1 1 99999999999999 BC");
    ASSERT_EQ(r.kind, ParsedInput::Kind::Date);
    EXPECT_EQ(r.date.year, 1 - 1000000000);
}

// No spelling of one month is a spelling of another month of the same
// calendar, in any variant, and every table names months the library has.
TEST(ConvertInputTest, SpellingTablesAreSound) {
    for (int k = 0; k < calendar_count; ++k) {
        const auto c = static_cast<Calendar>(k);
        const CalendarWords& words = calendarWords(c);
        for (const MonthSpellings& s : words.months) {
            bool named = false;
            for (int m = 1; m <= month_positions(c); ++m)
                named = named || compactKey(month_name(Variant{c, 1}, m)) == s.name;
            EXPECT_TRUE(named) << calendar_key(c) << ": " << s.name;
        }
        for (int n = 1; n <= variant_count(c); ++n) {
            const InputParser parser(c);
            for (int m = 1; m <= month_positions(c); ++m) {
                const Variant v{c, static_cast<std::uint8_t>(n)};
                const std::string name(month_name(v, m));
                if (name.empty()) continue;
                for (const MonthSpellings& s : words.months) {
                    if (s.name != compactKey(name)) continue;
                    forEachWord(s.spellings, [&](std::string_view w) {
                        const std::string text = "1 " + std::string(w) + " 1000";
                        const ParsedInput p = parser.parse(text, static_cast<std::uint8_t>(n));
                        ASSERT_EQ(p.kind, ParsedInput::Kind::Date) << text << ": " << p.error;
                        EXPECT_EQ(p.date.month, m) << calendar_key(c) << " " << n << ": " << w;
                    });
                }
            }
        }
    }
}

TEST(ConvertInputTest, ArbitraryBytesNeverBreakTheParser) {
    std::uint32_t seed = 99;
    auto next = [&seed]() { return seed = seed * 1664525u + 1013904223u; };
    const char alphabet[] = "0123456789 -+/.,\tJjaNnUuBCADH\xC3\xBC\x81\x80\xFF`'";
    std::vector<InputParser> parsers;
    for (int k = 0; k < calendar_count; ++k)
        parsers.emplace_back(static_cast<Calendar>(k));
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int length = static_cast<int>(next() % 24);
        for (int k = 0; k < length; ++k) {
            text.push_back((next() % 4) ? alphabet[next() % (sizeof alphabet - 1)]
                                        : static_cast<char>(next() >> 24));
        }
        const int k = static_cast<int>(next() % calendar_count);
        const auto c = static_cast<Calendar>(k);
        const auto variant = static_cast<std::uint8_t>(1 + next() % variant_count(c));
        const ParsedInput p = parsers[k].parse(text, variant);
        if (p.kind == ParsedInput::Kind::Error) {
            EXPECT_FALSE(p.error.empty());
        } else if (p.kind == ParsedInput::Kind::Date) {
            EXPECT_GE(p.date.day, 1);
            EXPECT_LE(p.date.day, 31);
            EXPECT_GE(p.date.month, 1);
            EXPECT_LE(p.date.month, month_positions(c));
            EXPECT_TRUE(is_valid(p.variant));
        }
    }
    // A very long line.
    const std::string longLine(1 << 20, '7');
    EXPECT_EQ(parsers[10].parse(longLine, 1).kind, ParsedInput::Kind::Error);
    EXPECT_EQ(parsers[0].parse("1 " + longLine + " 5", 1).kind, ParsedInput::Kind::Error);
}

}  // namespace
}  // namespace vesk::convert
