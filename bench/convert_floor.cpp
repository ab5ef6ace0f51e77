// The least a program must do to write what vesk-convert writes for the
// Gregorian calendar over a range: the batch call, std::to_chars and 64 KiB
// writes, nothing else. Its time is the floor the converter's formats are
// measured against (bench/convert_rounds.sh); its bytes must equal the
// converter's. Usage: convert_floor template|csv|json|text FIRST LAST
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "vesk/batch.h"

namespace {

constexpr std::size_t WriteSize = 64 * 1024;
constexpr std::size_t Block = 1024;

constexpr std::array<std::string_view, 7> Weekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                      "Friday", "Saturday", "Sunday"};
constexpr std::array<std::string_view, 13> Months = {
    "",     "January", "February",  "March",   "April",    "May",     "June",
    "July", "August",  "September", "October", "November", "December"};

struct Out {
    std::vector<char> bytes = std::vector<char>(WriteSize + 4096);
    char* p = bytes.data();

    void text(std::string_view s) {
        std::memcpy(p, s.data(), s.size());
        p += s.size();
    }
    void ch(char c) { *p++ = c; }
    void number(long long v) { p = std::to_chars(p, p + 20, v).ptr; }
    // Writes out what is held once it is 64 KiB.
    bool rowDone(bool last = false) {
        const std::size_t n = static_cast<std::size_t>(p - bytes.data());
        if (n < WriteSize && !last) return true;
        for (std::size_t done = 0; done < n;) {
            const ssize_t w = ::write(1, bytes.data() + done, n - done);
            if (w <= 0) return false;
            done += static_cast<std::size_t>(w);
        }
        p = bytes.data();
        return true;
    }
};

std::string_view weekdayOf(long long day) {
    return Weekdays[static_cast<std::size_t>(((day % 7) + 7) % 7)];
}

void csvRow(Out& o, long long day, int d, int m, int y, bool leap) {
    o.number(day);
    o.ch(',');
    o.number(day);
    o.ch(',');
    o.text(weekdayOf(day));
    o.text(",Valid,,anno-domini,");
    o.number(d);
    o.ch(',');
    o.number(m);
    o.ch(',');
    o.number(m);
    o.ch(',');
    o.text(Months[static_cast<std::size_t>(m)]);
    o.ch(',');
    o.number(y);
    o.ch(',');
    o.number(y <= 0 ? 1 - y : y);
    o.text(y <= 0 ? ",1,before Christ," : ",0,Anno Domini,");
    o.ch(leap ? '1' : '0');
    o.ch('\n');
}

void jsonRow(Out& o, long long day, int d, int m, int y, bool leap) {
    o.text("{\"input\": \"");
    o.number(day);
    o.text("\", \"jd\": ");
    o.number(day);
    o.text(", \"weekday\": \"");
    o.text(weekdayOf(day));
    o.text(
        "\", \"dates\": [{\"calendar\": \"gregorian\", \"variant\": \"anno-domini\", "
        "\"variantNumber\": 1, \"calendarName\": \"Gregorian\", \"variantName\": \"Anno "
        "Domini\", \"representable\": true, \"day\": ");
    o.number(d);
    o.text(", \"month\": ");
    o.number(m);
    o.text(", \"monthNumber\": ");
    o.number(m);
    o.text(", \"monthName\": \"");
    o.text(Months[static_cast<std::size_t>(m)]);
    o.text("\", \"year\": ");
    o.number(y);
    o.text(", \"eraYear\": ");
    o.number(y <= 0 ? 1 - y : y);
    o.text(y <= 0 ? ", \"beforeEra\": true, \"era\": \"before Christ\""
                  : ", \"beforeEra\": false, \"era\": \"Anno Domini\"");
    o.text(leap ? ", \"leap\": true}]}\n" : ", \"leap\": false}]}\n");
}

void textRow(Out& o, long long day, int d, int m, int y, bool leap, bool first) {
    if (!first) o.ch('\n');
    o.text(weekdayOf(day));
    o.text(", Julian Day Number ");
    o.number(day);
    o.text("\n  Gregorian          ");
    char* line = o.p - 21;
    if (d < 10) o.ch(' ');
    o.number(d);
    o.ch(' ');
    o.text(Months[static_cast<std::size_t>(m)]);
    o.text(" [");
    o.number(m);
    o.text("] ");
    o.number(y <= 0 ? 1 - y : y);
    o.text(y <= 0 ? "  before Christ" : "  Anno Domini");
    if (leap) {
        while (o.p - line < 77)
            o.ch(' ');
        o.text("\xC3\xB7");
    }
    o.ch('\n');
}

void templateRow(Out& o, int d, int m, int y) {
    o.number(y);
    o.ch('-');
    o.number(m);
    o.ch('-');
    o.number(d);
    o.ch('\n');
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: convert_floor template|csv|json|text FIRST LAST\n", stderr);
        return 2;
    }
    const std::string_view mode = argv[1];
    const long long first = std::atoll(argv[2]), last = std::atoll(argv[3]);
    const int kind = mode == "template" ? 0 : mode == "csv" ? 1 : mode == "json" ? 2 : 3;
    const vesk::Variant gregorian{vesk::Calendar::gregorian, 1};
    std::vector<vesk::Day> days(Block);
    std::vector<std::int32_t> dd(Block), mm(Block), yy(Block);
    std::vector<vesk::Status> status(Block);
    std::unique_ptr<bool[]> leap(new bool[Block]);
    Out o;
    if (kind == 1)
        o.text(
            "input,jd,weekday,status,error,gregorian_variant,gregorian_day,gregorian_month,"
            "gregorian_month_number,gregorian_month_name,gregorian_year,gregorian_era_year,"
            "gregorian_before_era,gregorian_era,gregorian_leap\n");
    bool firstRow = true;
    for (long long from = first; from <= last; from += Block) {
        const std::size_t n = static_cast<std::size_t>(std::min<long long>(Block, last - from + 1));
        for (std::size_t i = 0; i < n; ++i)
            days[i] = static_cast<vesk::Day>(from + static_cast<long long>(i));
        vesk::to_dates(gregorian, std::span(days.data(), n),
                       vesk::DateColumns{std::span(dd.data(), n),
                                         std::span(mm.data(), n),
                                         std::span(yy.data(), n),
                                         std::span(status.data(), n),
                                         std::span(leap.get(), n),
                                         {},
                                         {}});
        for (std::size_t i = 0; i < n; ++i) {
            const long long day = days[i];
            switch (kind) {
                case 0:
                    templateRow(o, dd[i], mm[i], yy[i]);
                    break;
                case 1:
                    csvRow(o, day, dd[i], mm[i], yy[i], leap[i]);
                    break;
                case 2:
                    jsonRow(o, day, dd[i], mm[i], yy[i], leap[i]);
                    break;
                default:
                    textRow(o, day, dd[i], mm[i], yy[i], leap[i], firstRow);
                    break;
            }
            firstRow = false;
            if (!o.rowDone()) return 1;
        }
    }
    return o.rowDone(true) ? 0 : 1;
}
