// The feasts' readers take any bytes: random texts, texts built of their own
// words, and every prefix of the forms they read, never reading past the
// text (checked under the sanitizers) and never accepting what they do not
// name.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "vesk/feasts.h"
#include "vesk/roman.h"

namespace {

void readAll(const std::string& text) {
    vesk::FeastExpression e;
    if (vesk::parse_feast_expression(text, e)) {
        EXPECT_TRUE(e.feast.valid()) << text;
        EXPECT_GE(e.ordinal, 1);
        (void)vesk::feast_expression_day(e, vesk::Reckoning::julian);
        (void)vesk::western_feast_expression_day(e, 1);
    }
    vesk::RomanDate r;
    std::string_view rest;
    if (vesk::parse_roman_date(text, r, rest)) {
        EXPECT_TRUE(vesk::roman_to_julian(r, true).ok()) << text;
        EXPECT_GE(rest.data(), text.data());
        EXPECT_LE(rest.data() + rest.size(), text.data() + text.size());
    }
    (void)vesk::find_fixed_feast(text);
    vesk::Movable m;
    (void)vesk::parse_movable(text, m);
}

TEST(HostileText, AnyBytes) {
    std::mt19937 rng(26);
    const std::vector<std::string> words = {
        "the",   "eve",     "of",          "Monday", "after",      "before",  "Sunday",
        "3rd",   "second",  "St",          "Saint",  "Michaelmas", "Easter",  "1352",
        "BC",    "AD",      "a.d.",        "III",    "bis",        "VI",      "Kal.",
        "Non.",  "Id.",     "Sept.",       "Mart.",  "prid.",      "in",      "crastino",
        "feria", "secunda", "post",        "octave", "(",          ")",       ",",
        ".",     "-",       "99999999999", "0",      "feast",      "Trinity", "xx"};
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int n = static_cast<int>(rng() % 12);
        for (int k = 0; k < n; ++k) {
            if (rng() % 4 == 0) {
                text.push_back(static_cast<char>(rng() % 256));
            } else {
                text += words[rng() % words.size()];
                if (rng() % 3) text += ' ';
            }
        }
        readAll(text);
    }
    // Every prefix of forms each reader takes, and texts too long to hold.
    for (const std::string full :
         {"the second Monday after Michaelmas 1352 AD", "a.d. bis VI Kal. Mart. 1352",
          "in crastino sancti Martini 1352", "pridie Idus Martias 44 BC"})
        for (std::size_t n = 0; n <= full.size(); ++n)
            readAll(full.substr(0, n));
    readAll(std::string(1000, 'x'));
    readAll("Michaelmas " + std::string(300, '1'));
    readAll(std::string(40, ' ') + "Easter 1352");
    readAll(std::string("Easter\0 1352", 12));
}

}  // namespace
