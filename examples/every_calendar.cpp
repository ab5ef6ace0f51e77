// Converts one day (a Julian Day Number, or a Gregorian date d m y) into
// every calendar of VESK, through the installed library.
//
//   every_calendar 2451545
//   every_calendar 15 3 -43
#include <vesk/vesk.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    vesk::Day day = 2451545;
    if (argc == 2) {
        day = static_cast<vesk::Day>(std::strtol(argv[1], nullptr, 10));
    } else if (argc == 4) {
        const vesk::Date date{static_cast<std::int32_t>(std::strtol(argv[1], nullptr, 10)),
                              static_cast<std::int32_t>(std::strtol(argv[2], nullptr, 10)),
                              static_cast<std::int32_t>(std::strtol(argv[3], nullptr, 10))};
        const vesk::Variant gregorian{vesk::Calendar::gregorian, 1};
        const vesk::DayResult r = vesk::to_day(gregorian, date);
        if (!r.ok()) {
            std::string why;
            vesk::refusal_message(gregorian, r.status, date, why);
            std::fprintf(stderr, "every_calendar: %s\n",
                         why.empty() ? "no such date" : why.c_str());
            return 1;
        }
        day = r.day;
    } else if (argc != 1) {
        std::fputs("usage: every_calendar [DAY | D M Y]\n", stderr);
        return 2;
    }
    std::printf("day %d, a %.*s\n", day,
                static_cast<int>(vesk::weekday_name(vesk::weekday(day)).size()),
                vesk::weekday_name(vesk::weekday(day)).data());
    for (int k = 0; k < vesk::calendar_count; ++k) {
        const auto calendar = static_cast<vesk::Calendar>(k);
        for (int n = 1; n <= vesk::variant_count(calendar); ++n) {
            const vesk::Variant v{calendar, static_cast<std::uint8_t>(n)};
            const vesk::DateResult r = vesk::to_date(v, day);
            const std::string key(vesk::variant_key(v));
            if (!r.ok()) {
                std::printf("%-28s -\n", key.c_str());
                continue;
            }
            if (calendar == vesk::Calendar::day_number) {
                std::printf("%-28s %d\n", key.c_str(), r.date.day);
                continue;
            }
            const std::string month(vesk::month_name(v, r.date.month));
            std::printf("%-28s %d %s %d%s\n", key.c_str(), r.date.day, month.c_str(), r.date.year,
                        r.facts.leap ? " (leap year)" : "");
        }
    }
    return 0;
}
