// Digests of the conversions that tools/test-arm64.sh compares between an
// x86-64 and an arm64 build, beyond vesk-convert's day to date: the days of
// a grid of fields for every variant (the Western regions included), and
// the dates of a range of days and their days back through the single calls
// and the batch kernels. Each line holds one digest per way of computing;
// the batch's must equal the single call's here too (else exit 1). The last
// line counts the others, so that a cut output cannot pass for a whole one.
//   arch_probe grid
//   arch_probe days FIRST LAST STEP WESTERN_STEP   (every STEP-th day; the
//   Western regions every WESTERN_STEP-th)
#include <algorithm>
#include <cinttypes>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "vesk/batch.h"
#include "vesk/vesk.h"
#include "vesk/western.h"

namespace {

using namespace vesk;

struct Digest {
    std::uint64_t h = 1469598103934665603u;
    void add(std::int64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= static_cast<std::uint64_t>(v >> (8 * i)) & 0xFFu;
            h *= 1099511628211u;
        }
    }
};

std::vector<Variant> variants() {
    std::vector<Variant> out;
    for (int c = 0; c < calendar_count; ++c)
        for (int n = 1; n <= variant_count(static_cast<Calendar>(c)); ++n)
            out.push_back(Variant{static_cast<Calendar>(c), static_cast<std::uint8_t>(n)});
    for (int r = 1; r <= western_region_count(); ++r)
        out.push_back(Variant{Calendar::western, static_cast<std::uint8_t>(r)});
    return out;
}

long lines = 0;
bool same = true;

void line(const char* what, Variant v, std::int64_t at, const std::vector<Digest>& d) {
    std::printf("%s %d/%d %" PRId64, what, static_cast<int>(v.calendar), v.number, at);
    for (const Digest& x : d)
        std::printf(" %016" PRIx64, x.h);
    std::printf("\n");
    ++lines;
}

void grid() {
    std::vector<std::int32_t> days = {INT_MIN, -1, 0, 1, 5, 6, 7, 28, 29, 30, 31, 32, INT_MAX};
    std::vector<std::int32_t> years = {INT_MIN, -10001, -6001, -4751, -4713, -1,    0,     1,
                                       4,       100,    1582,  1900,  2000,  22666, 24001, INT_MAX};
    for (std::int32_t y = 1990; y < 2010; ++y)
        years.push_back(y);
    for (Variant v : variants())
        for (std::int32_t y : years) {
            std::vector<std::int32_t> d, m, yy;
            for (std::int32_t month = -1; month <= 14; ++month)
                for (std::int32_t day : days) {
                    d.push_back(day);
                    m.push_back(month);
                    yy.push_back(y);
                }
            std::vector<Day> out(d.size());
            std::vector<Status> st(d.size());
            if (to_days(v, DateColumnsView{d, m, yy}, out, st) != Status::valid) same = false;
            Digest single, batch;
            for (std::size_t i = 0; i < d.size(); ++i) {
                const DayResult r = to_day(v, Date{d[i], m[i], yy[i]});
                single.add(static_cast<int>(r.status));
                single.add(r.day);
                batch.add(static_cast<int>(st[i]));
                batch.add(out[i]);
            }
            same = same && single.h == batch.h;
            line("grid", v, y, {single, batch});
        }
}

void days(std::int64_t first, std::int64_t last, std::int64_t everyStep, std::int64_t westernStep) {
    constexpr std::int64_t Block = 1 << 20;
    for (Variant v : variants()) {
        const std::int64_t step = v.calendar == Calendar::western ? westernStep : everyStep;
        for (std::int64_t a = first; a <= last; a += Block) {
            std::vector<Day> in;
            for (std::int64_t x = a; x <= last && x < a + Block; x += step)
                in.push_back(static_cast<Day>(x));
            const std::size_t n = in.size();
            std::vector<std::int32_t> d(n), m(n), y(n);
            std::vector<Status> st(n), backSt(n);
            std::vector<Day> back(n);
            std::unique_ptr<bool[]> leap(new bool[n]);
            std::vector<std::int16_t> length(n);
            if (to_dates(v, in,
                         DateColumns{d, m, y, st, std::span<bool>(leap.get(), n), {}, length}) !=
                    Status::valid ||
                to_days(v, DateColumnsView{d, m, y}, back, backSt) != Status::valid)
                same = false;
            Digest single, batch, singleBack, batchBack;
            for (std::size_t i = 0; i < n; ++i) {
                const DateResult r = to_date(v, in[i]);
                for (std::int64_t x :
                     {std::int64_t{static_cast<int>(r.status)}, std::int64_t{r.date.day},
                      std::int64_t{r.date.month}, std::int64_t{r.date.year},
                      std::int64_t{r.facts.leap}, std::int64_t{r.facts.hebrew_year_length}})
                    single.add(x);
                for (std::int64_t x :
                     {std::int64_t{static_cast<int>(st[i])}, std::int64_t{d[i]}, std::int64_t{m[i]},
                      std::int64_t{y[i]}, std::int64_t{leap[i]}, std::int64_t{length[i]}})
                    batch.add(x);
                const DayResult b = to_day(v, r.date);
                singleBack.add(static_cast<int>(b.status));
                singleBack.add(b.day);
                batchBack.add(static_cast<int>(backSt[i]));
                batchBack.add(back[i]);
            }
            same = same && single.h == batch.h && singleBack.h == batchBack.h;
            line("days", v, a, {single, batch, singleBack, batchBack});
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "grid" && argc == 2) {
        grid();
    } else if (mode == "days" && argc == 6) {
        days(std::atoll(argv[2]), std::atoll(argv[3]), std::max(1LL, std::atoll(argv[4])),
             std::max(1LL, std::atoll(argv[5])));
    } else {
        std::fprintf(stderr, "usage: arch_probe grid | days FIRST LAST STEP WESTERN_STEP\n");
        return 2;
    }
    std::printf("lines %ld\n", lines);
    if (!same) std::fprintf(stderr, "arch_probe: the batch calls differ from the single calls\n");
    return same ? 0 : 1;
}
