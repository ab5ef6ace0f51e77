// Answers questions about the library's public interface, one line per
// line of standard input, so that the Python tests can compare the module
// with the C++ calls it wraps:
//   date <variant-key> <day>            -> status day month year leap hebrew-year-length
//   day <variant-key> <d> <m> <y>       -> status day | sentence
//   jump <variant-key> <day> <unit> <n> -> status day day month year
//   names <variant-key>                 -> calendar name | variant name | month names...
//   cycle <day> <year>                  -> the eight places
//   key <text>                          -> the variant key the text names
//   unit <text>                         -> the unit's number
// An unknown key or command gives "?".
#include <iostream>
#include <sstream>
#include <string>

#include "vesk/vesk.h"

namespace {

void answer(const std::string& line) {
    std::istringstream in(line);
    std::string command, key;
    in >> command;
    if (command == "cycle") {
        long long day = 0, year = 0;
        in >> day >> year;
        const vesk::UighurCycleResult c =
            vesk::uighur_cycle(static_cast<vesk::Day>(day), static_cast<std::int32_t>(year));
        std::cout << c.cycle_year << ' ' << c.yuan << ' ' << c.day_cycle << ' ' << c.day_stem << ' '
                  << c.day_branch << ' ' << c.animal << ' ' << c.year_stem << ' ' << c.year_branch
                  << '\n';
        return;
    }
    in >> key;
    if (command == "unit") {
        vesk::Unit u{};
        if (vesk::parse_unit_key(key, u))
            std::cout << static_cast<int>(u) << '\n';
        else
            std::cout << "?\n";
        return;
    }
    vesk::Variant v;
    if (!vesk::parse_variant_key(key, v)) {
        std::cout << "?\n";
        return;
    }
    if (command == "key") {
        std::cout << vesk::variant_key(v) << '\n';
    } else if (command == "date") {
        long long day = 0;
        in >> day;
        const vesk::DateResult r = vesk::to_date(v, static_cast<vesk::Day>(day));
        std::cout << static_cast<int>(r.status) << ' ' << r.date.day << ' ' << r.date.month << ' '
                  << r.date.year << ' ' << r.facts.leap << ' ' << r.facts.hebrew_year_length
                  << '\n';
    } else if (command == "day") {
        long long d = 0, m = 0, y = 0;
        in >> d >> m >> y;
        const vesk::Date date{static_cast<std::int32_t>(d), static_cast<std::int32_t>(m),
                              static_cast<std::int32_t>(y)};
        const vesk::DayResult r = vesk::to_day(v, date);
        std::string sentence;
        vesk::refusal_message(v, r.status, date, sentence);
        std::cout << static_cast<int>(r.status) << ' ' << r.day << " | " << sentence << '\n';
    } else if (command == "jump") {
        long long day = 0, unit = 0, count = 0;
        in >> day >> unit >> count;
        const vesk::Day from = static_cast<vesk::Day>(day);
        const vesk::JumpResult r =
            vesk::jump(v, from, vesk::to_date(v, from).date, static_cast<vesk::Unit>(unit),
                       static_cast<std::int32_t>(count));
        std::cout << static_cast<int>(r.status) << ' ' << r.day << ' ' << r.date.day << ' '
                  << r.date.month << ' ' << r.date.year << '\n';
    } else if (command == "names") {
        std::cout << vesk::calendar_name(v.calendar) << '|' << vesk::variant_name(v);
        for (int m = 1; m <= vesk::month_positions(v.calendar); ++m)
            std::cout << '|' << vesk::month_name(v, m);
        std::cout << '\n';
    } else {
        std::cout << "?\n";
    }
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line))
        answer(line);
    return 0;
}
