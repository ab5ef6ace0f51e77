// Every date a refusal tells its reader to write, fed back, is read, and
// names the day the message gives it: a region's date reads back to a day
// that the region wrote so.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "parse/western_words.h"
#include "vesk/parse.h"
#include "vesk/vesk.h"

namespace vesk {
namespace {

std::string_view trimmed(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '('))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == ')'))
        t.remove_suffix(1);
    return t;
}

bool looksLikeDate(std::string_view t) {
    if (t.empty() || t.find("--") != t.npos) return false;
    const auto blanks = std::count(t.begin(), t.end(), ' ');
    const bool digitsFirst = t.front() >= '0' && t.front() <= '9';
    return digitsFirst &&
           (blanks >= 2 || (blanks == 0 && std::count(t.begin(), t.end(), '-') == 2));
}

// The dates after "write", and the readings "it is ..." of a message.
std::vector<std::string> suggestions(const std::string& message) {
    std::vector<std::string> out;
    auto add = [&](std::string_view list) {
        std::size_t from = 0;
        for (;;) {
            std::size_t cut = list.find(" or ", from);
            const std::size_t stop = cut == list.npos ? list.size() : cut;
            std::string_view item = list.substr(from, stop - from);
            if (item.ends_with(",")) item.remove_suffix(1);
            if (const std::size_t colon = item.rfind(": "); colon != item.npos)
                item.remove_prefix(colon + 2);
            item = trimmed(item);
            if (looksLikeDate(item)) out.emplace_back(item);
            if (cut == list.npos) break;
            from = cut + 4;
        }
    };
    for (std::size_t at = message.find("write "); at != std::string::npos;
         at = message.find("write ", at + 1)) {
        std::string_view rest = std::string_view(message).substr(at + 6);
        rest = rest.substr(0, rest.find(';'));
        add(rest);
    }
    for (std::size_t at = message.find(" it is "); at != std::string::npos;
         at = message.find(" it is ", at + 1)) {
        std::string_view rest = std::string_view(message).substr(at + 7);
        rest = rest.substr(0, std::min(rest.find(';'), rest.find(", read")));
        add(rest);
    }
    return out;
}

// "10 February 1750/51": a day as region writes it.
std::string writtenByRegion(int region, Day day) {
    const WesternDateResult w = western_to_date(region, day);
    if (!w.ok()) return "?";
    const Variant v{Calendar::western, static_cast<std::uint8_t>(region)};
    std::string text = std::to_string(w.value.date.day) + " " +
                       std::string(month_name(Variant{Calendar::julian, 1}, w.value.date.month)) +
                       " ";
    (void)v;
    convert::appendWrittenYear(text, w.value.historical_year, w.value.date.year, false);
    return text;
}

int feedBack(Variant v, const std::string& text, const ParseOptions& options) {
    const ParseResult r = parse_date(v, text, options);
    if (r.ok() || r.status != ParseStatus::unreadable) return 0;
    int checked = 0;
    for (const std::string& s : suggestions(r.message)) {
        const ParseResult back = parse_date(v, s, options);
        EXPECT_TRUE(back.ok()) << text << " -> " << r.message << "\n  suggested " << s << ": "
                               << back.message;
        ++checked;
        // A plain date of a region: the day is the one the region wrote so.
        if (back.ok() && v.calendar == Calendar::western && back.variant == v &&
            s.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", s.find(' ', s.find(' ') + 1)) ==
                std::string::npos) {
            EXPECT_EQ(writtenByRegion(v.number, back.day), s) << text << " -> " << r.message;
        }
    }
    return checked;
}

TEST(SuggestionTest, WesternRefusalsLeadToTheirDays) {
    int checked = 0;
    const char* months[] = {"January", "February", "March", "June", "September"};
    for (int region = 1; region <= western_region_count(); ++region) {
        const Variant v{Calendar::western, static_cast<std::uint8_t>(region)};
        for (int year = 1500; year <= 1930; year += 3) {
            for (const char* month : months) {
                for (int day : {1, 10, 24, 29}) {
                    const std::string date = std::to_string(day) + " " + month + " ";
                    const std::string y = std::to_string(year);
                    const std::string next = std::to_string(year + 1);
                    for (const std::string& text :
                         {date + y, date + y + "/" + next.substr(2), date + y + " O.S.",
                          date + y + "/" + next.substr(2) + " O.S.", date + y + " N.S."})
                        checked += feedBack(v, text, {});
                }
            }
        }
    }
    // The grid holds refusals with suggestions in plenty.
    EXPECT_GT(checked, 1000);
}

TEST(SuggestionTest, NumbersAloneLeadToTheirDays) {
    int checked = 0;
    for (int a = 1; a <= 31; a += 2) {
        for (int b = 1; b <= 13; ++b) {
            for (const char* sep : {"/", ".", "-"}) {
                for (const char* year : {"1605", "44"}) {
                    const std::string text =
                        std::to_string(a) + sep + std::to_string(b) + sep + year;
                    for (const Calendar c : {Calendar::gregorian, Calendar::hebrew})
                        checked += feedBack(Variant{c, 1}, text, {});
                    ParseOptions century;
                    century.has_century = true;
                    century.century = 1900;
                    checked += feedBack(Variant{Calendar::gregorian, 1}, text, century);
                }
            }
        }
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace vesk
