// Month and weekday names of other languages and scripts, read back to
// their months and weekdays: ICU's data (CLDR) is the oracle for the
// modern languages, Hebrew and Arabic script.
#include <gtest/gtest.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <fstream>
#include <sstream>
#include <string>

#include "parse/calendar_words.h"
#include "parse/language_names.h"
#include "vesk/parse.h"
#include "vesk/vesk.h"

namespace vesk {
namespace {

std::string utf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

std::vector<std::string> icuMonths(const char* locale, const char* calendar = "gregorian") {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(icu::Locale(locale), calendar, status);
    EXPECT_TRUE(U_SUCCESS(status)) << locale;
    std::vector<std::string> out;
    for (auto context : {icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::STANDALONE}) {
        int32_t count = 0;
        const icu::UnicodeString* names =
            symbols.getMonths(count, context, icu::DateFormatSymbols::WIDE);
        for (int32_t i = 0; i < count; ++i)
            out.push_back(utf8(names[i]));
    }
    return out;
}

TEST(NamesTest, ModernLanguagesReadAsIcuNamesThem) {
    for (const char* locale : {"fr", "de", "it", "es", "nl", "sv"}) {
        const std::vector<std::string> months = icuMonths(locale);
        ASSERT_EQ(months.size(), 24u) << locale;
        for (std::size_t i = 0; i < months.size(); ++i) {
            const std::string text = "1 " + months[i] + " 2000";
            for (Calendar c : {Calendar::gregorian, Calendar::julian}) {
                const ParseResult r = parse_date(c, text);
                ASSERT_TRUE(r.ok()) << locale << " " << text << ": " << r.message;
                EXPECT_EQ(r.date.month, static_cast<int>(i % 12) + 1) << locale << " " << text;
            }
        }
        UErrorCode status = U_ZERO_ERROR;
        const icu::DateFormatSymbols symbols(icu::Locale(locale), status);
        int32_t count = 0;
        const icu::UnicodeString* days = symbols.getWeekdays(count);  // [1] Sunday .. [7]
        ASSERT_EQ(count, 8);
        for (int w = 1; w <= 7; ++w) {
            // 1 January 2000 was a Saturday (ICU's 7).
            const std::string text =
                utf8(days[w]) + " " + std::to_string(w % 7 + 1) + " January 2000";
            const ParseResult r = parse_date(Calendar::gregorian, text);
            EXPECT_TRUE(r.ok()) << locale << " " << text << ": " << r.message;
            const ParseResult wrong =
                parse_date(Calendar::gregorian,
                           utf8(days[w]) + " " + std::to_string((w + 1) % 7 + 1) + " January 2000");
            EXPECT_EQ(wrong.status, ParseStatus::unreadable) << locale << " " << text;
        }
    }
}

TEST(NamesTest, HebrewAndArabicScriptReadAsIcuNamesThem) {
    // ICU's Hebrew months: Tishri .. Shevat, Adar I, Adar, Nisan .. Elul.
    const std::vector<std::string> hebrew = icuMonths("he", "hebrew");
    ASSERT_GE(hebrew.size(), 13u);
    for (int i = 0; i < 13; ++i) {
        if (i == 6) continue;  // Adar: the common year's, below
        const int position = i + 1;
        const ParseResult r = parse_date(Calendar::hebrew, "1 " + hebrew[i] + " 5784");
        ASSERT_TRUE(r.ok()) << hebrew[i] << ": " << r.message;
        EXPECT_EQ(r.date.month, position) << hebrew[i];
    }
    const ParseResult adar = parse_date(Calendar::hebrew, "1 " + hebrew[6] + " 5785");
    EXPECT_EQ(adar.date.month, 6) << hebrew[6];
    EXPECT_EQ(parse_date(Calendar::hebrew, "1 אדר ב׳ 5784").date.month, 7);
    EXPECT_EQ(parse_date(Calendar::hebrew, "1 נִיסָן 5784").date.month, 8);  // with points
    const std::vector<std::string> arabic = icuMonths("ar", "islamic");
    ASSERT_GE(arabic.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        const ParseResult r = parse_date(Calendar::islamic, "1 " + arabic[i] + " 1445");
        ASSERT_TRUE(r.ok()) << arabic[i] << ": " << r.message;
        EXPECT_EQ(r.date.month, i + 1) << arabic[i];
    }
    EXPECT_EQ(parse_date(Calendar::islamic, "1 رَجَب 1445").date.month, 7);  // with harakat
}

TEST(NamesTest, LatinOfChartersAndTheTableInTheDocumentation) {
    const struct {
        const char* text;
        int month;
    } latin[] = {{"5 Septembris 1450", 9},   {"5 mensis Maii 1450", 5}, {"1 Ianuarii 1450", 1},
                 {"1 Kal. Martii 1450", -1}, {"3 Octobris 1450", 10},   {"5 de marzo de 1750", 3},
                 {"5 di maggio 1750", 5},    {"10 Dez 1750", 12},       {"10 décembre 1750", 12}};
    for (const auto& c : latin) {
        const ParseResult r = parse_date(Calendar::julian, c.text);
        if (c.month < 0) {
            EXPECT_FALSE(r.ok()) << c.text;  // the Roman count of days is not read
            continue;
        }
        ASSERT_TRUE(r.ok()) << c.text << ": " << r.message;
        EXPECT_EQ(r.date.month, c.month) << c.text;
    }
    // Every Latin weekday, of one word or two, checks the date.
    for (const convert::LanguageNames& l : convert::languageNames()) {
        if (l.key != "la") continue;
        const ParseResult plain = parse_date(Calendar::julian, "1 Martii 1750");
        ASSERT_TRUE(plain.ok());
        for (int w = 0; w < 7; ++w) {
            convert::forEachWord(l.weekdays[static_cast<std::size_t>(w)], [&](std::string_view n) {
                const ParseResult r =
                    parse_date(Calendar::julian, std::string(n) + " 1 Martii 1750");
                EXPECT_EQ(r.ok(), w == weekday(plain.day)) << n << ": " << r.message;
            });
        }
    }
    // Every name of the table is in doc/names.md.
    std::ifstream file(std::string(VESK_SOURCE_DIR) + "/doc/names.md");
    std::stringstream buffer;
    buffer << file.rdbuf();
    const std::string doc = buffer.str();
    auto listed = [&](std::string_view forms) {
        convert::forEachWord(forms, [&](std::string_view w) {
            EXPECT_NE(doc.find(std::string(w)), std::string::npos) << w;
        });
    };
    for (const convert::LanguageNames& l : convert::languageNames()) {
        for (std::string_view m : l.months)
            listed(m);
        for (std::string_view w : l.weekdays)
            listed(w);
    }
    for (std::string_view m : convert::hebrewScriptMonths())
        listed(m);
    for (std::string_view m : convert::arabicScriptMonths())
        listed(m);
}

}  // namespace
}  // namespace vesk
