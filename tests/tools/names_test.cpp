// Month and weekday names in other languages, both ways: read through
// parse_date and written by vesk-convert --language. ICU's names and its
// calendars are the referee where it has them; the Latin of charters and
// the spellings ICU lacks come from the table of cases.
#include <gtest/gtest.h>
#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "parse/language_names.h"
#include "parse/name_lookup.h"
#include "parse/text_keys.h"
#include "tests/tools/convert_harness.h"
#include "vesk/parse.h"
#include "vesk/vesk.h"

namespace vesk::convert {
namespace {

using C = Calendar;
using namespace harness;

constexpr const char* Modern[] = {"fr", "de", "it", "es", "nl", "sv"};

std::string utf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

// ICU's names of one locale and calendar ("he@calendar=hebrew").
struct IcuNames {
    explicit IcuNames(const char* locale) {
        UErrorCode e = U_ZERO_ERROR;
        format = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString("d MMMM y"),
                                                         icu::Locale(locale), e);
        EXPECT_TRUE(U_SUCCESS(e)) << locale;
        const icu::DateFormatSymbols* s = format->getDateFormatSymbols();
        for (auto width : {icu::DateFormatSymbols::WIDE, icu::DateFormatSymbols::ABBREVIATED}) {
            for (auto context :
                 {icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::STANDALONE}) {
                std::int32_t n = 0;
                const icu::UnicodeString* m = s->getMonths(n, context, width);
                std::vector<std::string> names;
                for (std::int32_t i = 0; i < n; ++i)
                    names.push_back(utf8(m[i]));
                months.push_back(names);
                const icu::UnicodeString* d = s->getWeekdays(n, context, width);
                names.clear();
                for (std::int32_t i = 1; i < n; ++i)  // ICU counts from Sunday, at 1
                    names.push_back(utf8(d[i]));
                weekdays.push_back(names);
            }
        }
    }
    std::unique_ptr<icu::SimpleDateFormat> format;
    // [0] the wide format names, then wide stand-alone, abbreviated ...
    std::vector<std::vector<std::string>> months, weekdays;
};

// ICU's Julian Day Number of a date of its calendar (month from 0).
Day icuDay(icu::Calendar& cal, int year, int month, int day) {
    cal.clear();
    cal.set(year, month, day);
    UErrorCode e = U_ZERO_ERROR;
    const std::int32_t jd = cal.get(UCAL_JULIAN_DAY, e);
    EXPECT_TRUE(U_SUCCESS(e));
    return jd;
}

std::unique_ptr<icu::Calendar> icuCalendar(const char* locale) {
    UErrorCode e = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> cal(icu::Calendar::createInstance(
        icu::TimeZone::createTimeZone("UTC"), icu::Locale(locale), e));
    EXPECT_TRUE(U_SUCCESS(e)) << locale;
    return cal;
}

// ICU's Gregorian calendar, proleptic (julian = false) or Julian throughout.
std::unique_ptr<icu::GregorianCalendar> icuRoman(bool julian) {
    UErrorCode e = U_ZERO_ERROR;
    auto cal = std::make_unique<icu::GregorianCalendar>(icu::TimeZone::createTimeZone("UTC"), e);
    const double change = julian ? std::numeric_limits<double>::max() : -1e300;
    cal->setGregorianChange(change, e);
    EXPECT_TRUE(U_SUCCESS(e));
    return cal;
}

// Every wide and abbreviated month name ICU gives reads as its day, in the
// Julian and the Gregorian calendar; ICU's own calendars give the day.
TEST(NamesTest, IcuMonthNamesOfModernLanguagesRead) {
    const auto gregorian = icuRoman(false);
    const auto julian = icuRoman(true);
    for (const char* locale : Modern) {
        const IcuNames icu(locale);
        for (const std::vector<std::string>& names : icu.months) {
            ASSERT_EQ(names.size(), 12u) << locale;
            for (int m = 0; m < 12; ++m) {
                const std::string text = "15 " + names[m] + " 1700";
                const ParseResult g = parse_date(C::gregorian, text);
                const ParseResult j = parse_date(C::julian, text);
                ASSERT_TRUE(g.ok()) << locale << " " << text << ": " << g.message;
                ASSERT_TRUE(j.ok()) << locale << " " << text << ": " << j.message;
                EXPECT_EQ(g.day, icuDay(*gregorian, 1700, m, 15)) << locale << " " << text;
                EXPECT_EQ(j.day, icuDay(*julian, 1700, m, 15)) << locale << " " << text;
            }
        }
    }
}

// The Hebrew months in Hebrew script: ICU's names against ICU's calendar,
// in a common year (5783) and a leap year (5784). The library's Adar is the
// first Adar of leap years, so ICU's plain Adar of leap years (its second)
// is read under the name ICU writes for it, "אדר ב׳".
TEST(NamesTest, HebrewMonthsInHebrewScriptRead) {
    const IcuNames icu("he@calendar=hebrew");
    const auto cal = icuCalendar("he@calendar=hebrew");
    const std::vector<std::string>& wide = icu.months[0];
    ASSERT_EQ(wide.size(), 14u);
    for (int year : {5783, 5784}) {
        const bool leap = year == 5784;
        for (int m = 0; m < 13; ++m) {
            if (m == 5 && !leap) continue;  // Adar I
            const std::string& name = m == 6 && leap ? wide[13] : wide[static_cast<std::size_t>(m)];
            const std::string text = "15 " + name + " " + std::to_string(year);
            const ParseResult r = parse_date(C::hebrew, text);
            ASSERT_TRUE(r.ok()) << text << ": " << r.message;
            EXPECT_EQ(r.day, icuDay(*cal, year, m, 15)) << text;
        }
    }
    // ICU's abbreviations are its other spellings (חשון, סיון).
    for (int m : {1, 9}) {
        const std::string text = "1 " + icu.months[2][static_cast<std::size_t>(m)] + " 5784";
        EXPECT_EQ(parse_date(C::hebrew, text).day, icuDay(*cal, 5784, m, 1)) << text;
    }
}

// The Islamic months in Arabic script, against ICU's civil reckoning (the
// library's islamic/civil-16).
TEST(NamesTest, IslamicMonthsInArabicScriptRead) {
    const IcuNames icu("ar@calendar=islamic-civil");
    const auto cal = icuCalendar("ar@calendar=islamic-civil");
    const Variant civil{C::islamic, 3};
    ASSERT_EQ(variant_key(civil), "islamic/civil-16");
    for (const std::vector<std::string>& names : icu.months) {
        ASSERT_EQ(names.size(), 12u);
        for (int m = 0; m < 12; ++m) {
            const std::string text = "15 " + names[static_cast<std::size_t>(m)] + " 1445";
            const ParseResult r = parse_date(civil, text);
            ASSERT_TRUE(r.ok()) << text << ": " << r.message;
            EXPECT_EQ(r.day, icuDay(*cal, 1445, m, 15)) << text;
        }
    }
}

// ICU's weekday names, wide and abbreviated, in every language it has.
TEST(NamesTest, IcuWeekdayNamesRead) {
    for (const char* locale : {"fr", "de", "it", "es", "nl", "sv", "en", "he", "ar"}) {
        const IcuNames icu(locale);
        for (const std::vector<std::string>& names : icu.weekdays) {
            ASSERT_EQ(names.size(), 7u) << locale;
            for (int i = 0; i < 7; ++i) {
                const int expected = (i + 6) % 7;  // ICU from Sunday, ours from Monday
                EXPECT_EQ(weekdayOf(names[static_cast<std::size_t>(i)]), expected)
                    << locale << " " << names[static_cast<std::size_t>(i)];
                // The names written are ICU's wide ones.
                const std::optional<Language> l = findLanguage(locale);
                if (&names == &icu.weekdays[0] && l && *l != Language::en) {
                    EXPECT_EQ(weekdayNameIn(*l, expected), names[static_cast<std::size_t>(i)]);
                }
            }
        }
    }
}

struct ReadCase {
    Calendar calendar;
    const char* text;
    const char* english;  // the same date in the library's names
};

// What people write beyond ICU's names: marks and case left out, the
// abbreviations of each language, the Latin of charters, the words around a
// month, the scripts with their points and vowel signs.
TEST(NamesTest, SpellingsBeyondIcuRead) {
    const ReadCase cases[] = {
        {C::gregorian, "5 décembre 1800", "5 December 1800"},
        {C::gregorian, "5 decembre 1800", "5 December 1800"},
        {C::gregorian, "5 DÉCEMBRE 1800", "5 December 1800"},
        {C::gregorian, "5 déc. 1800", "5 December 1800"},
        {C::gregorian, "5 Dez 1800", "5 December 1800"},
        {C::gregorian, "5 Dez. 1800", "5 December 1800"},
        {C::gregorian, "Dez 5, 1800", "5 December 1800"},
        {C::gregorian, "5 März 1800", "5 March 1800"},
        {C::gregorian, "5 Marz 1800", "5 March 1800"},
        {C::gregorian, "5 Maerz 1800", "5 March 1800"},
        {C::gregorian, "5 Mär 1800", "5 March 1800"},
        {C::gregorian, "5 Mrz 1800", "5 March 1800"},
        {C::gregorian, "5 mrt 1800", "5 March 1800"},
        {C::gregorian, "5 Jänner 1800", "5 January 1800"},
        {C::gregorian, "5 Jaenner 1800", "5 January 1800"},
        {C::gregorian, "5 Sept. 1800", "5 September 1800"},
        {C::gregorian, "5 setiembre 1800", "5 September 1800"},
        {C::gregorian, "5 de mayo de 1800", "5 May 1800"},
        {C::gregorian, "5 di maggio 1800", "5 May 1800"},
        {C::gregorian, "5 aout 1800", "5 August 1800"},
        {C::gregorian, "5 augusti 1800", "5 August 1800"},
        {C::gregorian, "5 lug 1800", "5 July 1800"},
        {C::julian, "5 Septembris 1500", "5 September 1500"},
        {C::julian, "5 mensis Maii 1500", "5 May 1500"},
        {C::julian, "5 mense Iunii 1500", "5 June 1500"},
        {C::julian, "5 Ianuarii 1500", "5 January 1500"},
        {C::julian, "5 Januarii 1500", "5 January 1500"},
        {C::julian, "5 Aprilis 1500", "5 April 1500"},
        {C::julian, "5 Augusti 1500", "5 August 1500"},
        {C::julian, "5 Octobris 1500", "5 October 1500"},
        {C::julian, "5 Decembris 1500", "5 December 1500"},
        {C::julian, "5 Martii 1500", "5 March 1500"},
        {C::julian, "5 Iulii 1500", "5 July 1500"},
        {C::gregorian, "5 Novembris 1700", "5 November 1700"},
        {C::hebrew, "15 ניסן 5784", "15 Nisan 5784"},
        {C::hebrew, "15 נִיסָן 5784", "15 Nisan 5784"},
        {C::hebrew, "1 תשרי 5784", "1 Tishri 5784"},
        {C::hebrew, "1 אדר א׳ 5784", "1 Adar 5784"},
        {C::hebrew, "1 אדר א' 5784", "1 Adar 5784"},
        {C::hebrew, "1 אדר ב׳ 5784", "1 Ve-Adar 5784"},
        {C::hebrew, "1 אדר שני 5784", "1 Ve-Adar 5784"},
        {C::hebrew, "1 מרחשוון 5784", "1 Marheshwan 5784"},
        {C::hebrew, "1 מנחם אב 5784", "1 Ab 5784"},
        {C::islamic, "1 رجب 1445", "1 Rajab 1445"},
        {C::islamic, "1 رَجَب 1445", "1 Rajab 1445"},
        {C::islamic, "1 رمضان 1445", "1 Ramadan 1445"},
        {C::islamic, "1 ربيع الثاني 1445", "1 Rabi` II 1445"},
        {C::islamic, "1 ربيع الاول 1445", "1 Rabi` I 1445"},
        {C::islamic, "1 جمادى الاولى 1445", "1 Jumada I 1445"},
        {C::islamic, "1 جمادي الآخرة 1445", "1 Jumada II 1445"},
        {C::islamic, "1 ذي الحجة 1445", "1 Dhu'l-hijja 1445"},
        {C::islamic, "1 ذو القعدة 1445", "1 Dhu'l-qa`da 1445"},
    };
    for (const ReadCase& c : cases) {
        const ParseResult r = parse_date(c.calendar, c.text);
        const ParseResult e = parse_date(c.calendar, c.english);
        ASSERT_TRUE(e.ok()) << c.english << ": " << e.message;
        ASSERT_TRUE(r.ok()) << c.text << ": " << r.message;
        EXPECT_EQ(r.day, e.day) << c.text;
    }
}

// The regions of the Western calendar read the names as the Julian and
// Gregorian calendars do, double years and style marks too, and write them.
TEST(NamesTest, WesternRegionsReadAndWriteTheNames) {
    const char* cases[][2] = {
        {"5 décembre 1800", "5 December 1800"},
        {"10 Februarii 1750/51", "10 February 1750/51"},
        {"15 März 1760", "15 March 1760"},
        {"1 mensis Ianuarii 1750/51", "1 January 1750/51"},
    };
    for (const auto& [text, english] : cases) {
        const RunResult r = run({"--from", "western/gb", "--to", "jd", text});
        const RunResult e = run({"--from", "western/gb", "--to", "jd", english});
        ASSERT_EQ(e.code, 0) << english << ": " << e.err;
        EXPECT_EQ(r.out, e.out) << text << ": " << r.err;
    }
    const RunResult written = run(
        {"--language", "de", "--from", "western/gb", "--to", "western/gb", "10 February 1750/51"});
    EXPECT_EQ(written.out, "10 Februar 1750/51\n") << written.err;
}

// A name of one calendar is no month of another; a shortened name that fits
// two months of different languages is refused with both; the words around
// a month are dropped only around one.
TEST(NamesTest, WhatIsNoMonthStaysRefused) {
    const ReadCase refused[] = {
        {C::hebrew, "1 décembre 5784", "unknown month"},
        {C::gregorian, "1 ניסן 2000", "unknown month"},
        {C::gregorian, "1 رجب 2000", "unknown month"},
        {C::islamic, "1 ניסן 1445", "unknown month"},
        {C::coptic, "1 Dezember 1700", "unknown month"},
        {C::gregorian, "1 jui 2000", "ambiguous month \"jui\" (June, July)"},
        {C::gregorian, "1 mensis 2000", "unknown month"},
        {C::hebrew, "1 אד 5784", "unknown month"},  // script names are read whole
    };
    for (const ReadCase& c : refused) {
        const ParseResult r = parse_date(c.calendar, c.text);
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_NE(r.message.find(c.english), std::string::npos) << c.text << ": " << r.message;
    }
}

// The English names read as they did before the other languages: every
// start of an English name or its abbreviation names its month where no
// other English month starts so, and is refused as ambiguous where one
// does.
TEST(NamesTest, EnglishNamesAndTheirStartsReadAsBefore) {
    for (C calendar : {C::gregorian, C::julian}) {
        const NameIndex index(calendar);
        std::vector<std::string> english;
        for (int m = 1; m <= 12; ++m)
            english.emplace_back(month_name(Variant{calendar, 1}, m));
        for (int m = 1; m <= 12; ++m) {
            const std::string& name = english[static_cast<std::size_t>(m - 1)];
            for (std::size_t n = 1; n <= name.size(); ++n) {
                const std::string start = name.substr(0, n);
                int fits = 0;
                for (const std::string& other : english)
                    fits += compactKey(other).starts_with(compactKey(start));
                // Sextilis, the Latin August, is read too.
                if (start == "S" || start == "Se") ++fits;
                const NameMatch found = index.month(1, start);
                if (fits == 1 || start == name) {
                    EXPECT_EQ(found.value, m) << start << ": " << found.error;
                } else {
                    EXPECT_EQ(found.value, -1) << start;
                    EXPECT_NE(found.error.find("ambiguous"), std::string::npos)
                        << start << ": " << found.error;
                }
            }
        }
    }
}

struct WeekdayCase {
    const char* text;
    int weekday;  // 0 Monday
};

// The weekday words ICU lacks: Latin, the other abbreviations, and the
// forms with "day" before the name in the scripts.
TEST(NamesTest, WeekdayWordsBeyondIcu) {
    const WeekdayCase cases[] = {
        {"feria secunda", 0}, {"Feria II", 0},     {"dies Lunae", 0}, {"feria tertia", 1},
        {"feria quarta", 2},  {"Feria quinta", 3}, {"dies Iovis", 3}, {"feria sexta", 4},
        {"Sabbato", 5},       {"sabbatum", 5},     {"Dominica", 6},   {"die dominica", 6},
        {"Sonnabend", 5},     {"Mittwoch", 2},     {"mercoledi", 2},  {"MIERCOLES", 2},
        {"sabado", 5},        {"lordag", 5},       {"Thurs", 3},      {"Tues", 1},
        {"יום שבת", 5},       {"יום ו", 4},        {"يوم الجمعة", 4}, {"الإثنين", 0},
    };
    for (const WeekdayCase& c : cases)
        EXPECT_EQ(weekdayOf(c.text), c.weekday) << c.text;
    for (const char* no : {"", "March", "Mars", "feria", "dies", "Mond", "mensis", "1800", "יום"})
        EXPECT_FALSE(weekdayOf(no).has_value()) << no;
}

// --language: the month and weekday names of text, JSON, CSV and templates
// are ICU's, and --from reads every one of them back to its day.
TEST(NamesTest, ConverterWritesIcuNamesThatReadBack) {
    for (const char* code : Modern) {
        const IcuNames icu(code);
        for (int m = 0; m < 12; ++m) {
            // The 3rd of each month of 2001: every weekday comes round.
            const std::string iso =
                "2001-" + std::string(m < 9 ? "0" : "") + std::to_string(m + 1) + "-03";
            const ParseResult day = parse_date(C::gregorian, iso);
            ASSERT_TRUE(day.ok());
            const std::string jd = std::to_string(day.day);
            const RunResult t = run({"--language", code, "--calendars", "gregorian,julian",
                                     "--format", "%A|%d %B %Y", jd});
            ASSERT_EQ(t.code, 0) << t.err;
            const std::vector<std::string> l = lines(t.out);
            ASSERT_EQ(l.size(), 2u);
            const std::string wd =
                icu.weekdays[0][static_cast<std::size_t>((weekday(day.day) + 1) % 7)];
            EXPECT_EQ(l[0], wd + "|3 " + icu.months[0][static_cast<std::size_t>(m)] + " 2001");
            for (std::size_t k = 0; k < 2; ++k) {
                const std::string date = l[k].substr(l[k].find('|') + 1);
                const RunResult back = run({"--from", k == 0 ? "gregorian" : "julian", date});
                ASSERT_EQ(back.code, 0) << date << ": " << back.err;
                EXPECT_NE(back.out.find("Julian Day Number " + jd + "\n"), std::string::npos)
                    << date;
            }
            const RunResult json =
                run({"--language", code, "--format", "json", "--calendars", "gregorian", jd});
            EXPECT_NE(json.out.find("\"weekday\": \"" + wd + "\""), std::string::npos) << json.out;
            EXPECT_NE(json.out.find("\"monthName\": \"" +
                                    icu.months[0][static_cast<std::size_t>(m)] + "\""),
                      std::string::npos)
                << json.out;
            const RunResult csv =
                run({"--language", code, "--format", "csv", "--calendars", "gregorian", jd});
            const std::vector<std::string> cells = csvFields(lines(csv.out).at(1));
            EXPECT_EQ(cells.at(2), wd);
            EXPECT_EQ(cells.at(9), icu.months[0][static_cast<std::size_t>(m)]);
            const RunResult text = run({"--language", code, "--calendars", "gregorian", jd});
            EXPECT_EQ(lines(text.out).at(0), wd + ", Julian Day Number " + jd);
            EXPECT_NE(lines(text.out).at(1).find(" 3 " +
                                                 icu.months[0][static_cast<std::size_t>(m)] + " ["),
                      std::string::npos)
                << text.out;
        }
    }
}

// --language he and ar: the Hebrew and Islamic months as ICU writes them,
// read back; the other calendars keep the library's names.
TEST(NamesTest, ConverterWritesHebrewAndArabicScript) {
    struct ScriptCase {
        const char* code;
        const char* locale;
        const char* calendar;  // --to
    };
    for (const ScriptCase& s :
         {ScriptCase{"he", "he@calendar=hebrew", "hebrew"},
          ScriptCase{"ar", "ar@calendar=islamic-civil", "islamic/civil-16"}}) {
        const auto cal = icuCalendar(s.locale);
        const IcuNames icu(s.locale);
        const bool hebrew = std::string_view(s.code) == "he";
        const int year = hebrew ? 5784 : 1445;
        for (int m = 0; m < (hebrew ? 13 : 12); ++m) {
            const Day day = icuDay(*cal, year, m, 10);
            // ICU writes the Adar of leap years (its month 6) as Adar II.
            const std::size_t name = hebrew && m == 6 ? 13u : static_cast<std::size_t>(m);
            const std::string& expected = icu.months[0][name];
            const RunResult r =
                run({"--language", s.code, "--to", s.calendar, std::to_string(day)});
            ASSERT_EQ(r.code, 0) << r.err;
            EXPECT_EQ(r.out, "10 " + expected + " " + std::to_string(year) + "\n");
            const RunResult back =
                run({"--from", s.calendar, "--to", "jd", r.out.substr(0, r.out.size() - 1)});
            EXPECT_EQ(back.out, std::to_string(day) + "\n") << r.out << back.err;
        }
        if (hebrew) {
            // Adar of a common year is plain Adar; of a leap year the first,
            // in every format.
            const std::string common = std::to_string(icuDay(*cal, 5783, 6, 1));
            const std::string leap = std::to_string(icuDay(*cal, 5784, 5, 1));
            EXPECT_EQ(run({"--language", "he", "--to", "hebrew", common}).out, "1 אדר 5783\n");
            const RunResult json = run(
                {"--language", "he", "--format", "json", "--calendars", "hebrew", common, leap});
            EXPECT_NE(json.out.find("\"month\": 6, \"monthNumber\": 6, \"monthName\": \"אדר\""),
                      std::string::npos)
                << json.out;
            EXPECT_NE(json.out.find("\"month\": 6, \"monthNumber\": 6, \"monthName\": \"אדר א׳\""),
                      std::string::npos)
                << json.out;
            const RunResult csv =
                run({"--language", "he", "--format", "csv", "--calendars", "hebrew", leap});
            EXPECT_EQ(csvFields(lines(csv.out).at(1)).at(9), "אדר א׳");
            const RunResult text = run({"--language", "he", "--calendars", "hebrew", common, leap});
            const std::vector<std::string> l = lines(text.out);
            ASSERT_EQ(l.size(), 5u);
            // The year length stays in its column whatever the name's width.
            EXPECT_NE(l[1].find(" 1 אדר [6] 5783"), std::string::npos) << l[1];
            EXPECT_NE(l[4].find(" 1 אדר א׳ [6] 5784"), std::string::npos) << l[4];
            const auto column = [](const std::string& line, const char* text) {
                std::size_t n = 0;
                for (std::size_t k = 0; k < line.find(text); ++k)
                    n += (static_cast<unsigned char>(line[k]) & 0xC0) != 0x80;
                return n;
            };
            EXPECT_EQ(column(l[1], "355"), column(l[4], "383")) << text.out;
        }
        const IcuNames weekdays(s.code);
        const RunResult other = run({"--language", s.code, "--calendars", "gregorian", "2451545"});
        EXPECT_EQ(lines(other.out).at(0), weekdays.weekdays[0][6] + ", Julian Day Number 2451545");
        EXPECT_NE(other.out.find(" 1 January [1] 2000"), std::string::npos) << other.out;
    }
}

TEST(NamesTest, UnknownLanguageIsAUsageError) {
    const RunResult r = run({"--language", "pt", "2451545"});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("unknown language \"pt\" (en, fr, de, la, it, es, nl, sv"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(run({"--language"}).code, 2);
    const RunResult twice = run({"--language", "fr", "--language", "de", "2451545"});
    EXPECT_EQ(twice.code, 2);
    EXPECT_NE(twice.err.find("option --language given twice"), std::string::npos) << twice.err;
    // English is the library's wording, byte for byte.
    EXPECT_EQ(run({"--language", "en", "2451545"}).out, run({"2451545"}).out);
    EXPECT_EQ(run({"--language", "EN", "--format", "json", "2451545"}).out,
              run({"--format", "json", "2451545"}).out);
}

// Latin output writes the genitive of dates and the ferial weekdays.
TEST(NamesTest, LatinWritesTheGenitive) {
    const RunResult r = run({"--language", "la", "--from", "julian", "--calendars", "julian",
                             "--format", "%A, %d %B %Y", "15 March 1500"});
    ASSERT_EQ(r.code, 0) << r.err;
    const ParseResult day = parse_date(C::julian, "15 March 1500");
    EXPECT_EQ(r.out,
              std::string(weekdayNameIn(Language::la, weekday(day.day))) + ", 15 Martii 1500\n");
    EXPECT_EQ(weekdayOf(weekdayNameIn(Language::la, weekday(day.day))), weekday(day.day));
    for (int m = 1; m <= 12; ++m) {
        const std::string_view english = month_name(Variant{C::julian, 1}, m);
        const std::string_view latin = monthNameIn(Language::la, C::julian, english);
        const LanguageMonth back = languageMonth(C::julian, latin);
        EXPECT_EQ(back.english, english) << latin;
    }
}

// doc/names.md lists every name the tables write.
TEST(NamesTest, TheNamesPageListsEveryNameWritten) {
    std::ifstream file(std::string(VESK_SOURCE_DIR) + "/doc/names.md");
    std::stringstream page;
    page << file.rdbuf();
    ASSERT_FALSE(page.str().empty());
    for (Language l : {Language::fr, Language::de, Language::la, Language::it, Language::es,
                       Language::nl, Language::sv, Language::he, Language::ar}) {
        for (int d = 0; d < 7; ++d)
            EXPECT_NE(page.str().find(std::string(weekdayNameIn(l, d))), std::string::npos);
        for (C c : {C::julian, C::hebrew, C::islamic}) {
            for (int m = 1; m <= month_positions(c); ++m) {
                const std::string_view name = monthNameIn(l, c, month_name(Variant{c, 1}, m));
                if (name.empty()) continue;
                EXPECT_NE(page.str().find("| " + std::string(name) + " "), std::string::npos)
                    << name;
            }
        }
    }
}

}  // namespace
}  // namespace vesk::convert
