// The batch conversions beside the per-call loop that writes the same
// columns and beside a copy of the same column traffic (their floor), on
// 4096, 10^6 and 10^7 random days, each kernel set the processor has.
// Counter ns_per_day: the time of one element. Ratios come from paired
// rounds pinned to one core: `make bench-batch` (bench/paired_rounds.py).
#include "vesk/batch.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "batch/kernels.h"
#include "bench/batch_copy.h"
#include "vesk/vesk.h"

namespace {

using namespace vesk;

std::vector<Day> randomDays(std::size_t n, Day first) {
    std::vector<Day> days(n);
    std::uint64_t x = 88172645463325252u;
    const auto span = static_cast<std::uint64_t>(last_day - first + 1);
    for (Day& d : days) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        d = static_cast<Day>(first + static_cast<Day>(x % span));
    }
    return days;
}

Day firstDayOf(Variant v) {
    return v.calendar == Calendar::hebrew ? 347998 : first_day;
}

// The columns of n dates, written once so that their pages exist; Hebrew's
// with its year lengths, one 2-byte column more than the copy floor's.
struct Columns {
    std::vector<std::int32_t> day, month, year;
    std::vector<Status> status;
    std::unique_ptr<bool[]> leap;
    std::vector<std::int16_t> hebrew;
    std::size_t n;
    Columns(std::size_t size, Variant v)
        : day(size, 1),
          month(size, 1),
          year(size, 1),
          status(size, Status::valid),
          leap(new bool[size]()),
          hebrew(v.calendar == Calendar::hebrew ? size : 0, 1),
          n(size) {}
    DateColumns view() {
        return DateColumns{day, month, year, status, std::span<bool>(leap.get(), n), {}, hebrew};
    }
};

void setCounter(benchmark::State& state, std::size_t n) {
    state.counters["ns_per_day"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

// isa < 0: one generic call per day; else the batch call on that set.
void dayToDate(benchmark::State& state, Variant v, int isa) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::vector<Day> days = randomDays(n, firstDayOf(v));
    Columns out(n, v), check(n, v);
    const DateColumns cols = out.view();
    Variant variant = v;
    const auto perCall = [&] {
        benchmark::DoNotOptimize(variant);
        for (std::size_t i = 0; i < n; ++i) {
            const DateResult r = to_date(variant, days[i]);
            cols.day[i] = r.date.day;
            cols.month[i] = r.date.month;
            cols.year[i] = r.date.year;
            cols.status[i] = r.status;
            cols.leap[i] = r.facts.leap;
            if (!cols.hebrew_year_length.empty())
                cols.hebrew_year_length[i] = r.facts.hebrew_year_length;
        }
    };
    const auto batched = [&] {
        batch::to_dates_on(static_cast<batch::Isa>(isa), variant, days, cols);
    };
    batch::to_dates_on(batch::Isa::baseline, v, days, check.view());
    if (isa < 0)
        perCall();
    else
        batched();
    if (out.day != check.day || out.month != check.month || out.year != check.year ||
        out.status != check.status || out.hebrew != check.hebrew) {
        state.SkipWithError("the batch differs from the single calls");
        return;
    }
    for (auto _ : state) {
        if (isa < 0)
            perCall();
        else
            batched();
        benchmark::ClobberMemory();
    }
    setCounter(state, n);
}

void dateToDay(benchmark::State& state, Variant v, int isa) {
    const auto n = static_cast<std::size_t>(state.range(0));
    Columns in(n, v);
    to_dates(v, randomDays(n, firstDayOf(v)), in.view());
    std::vector<Day> out(n, 1), check(n, 1);
    std::vector<Status> status(n), checkStatus(n);
    const DateColumnsView dates{in.day, in.month, in.year};
    Variant variant = v;
    const auto perCall = [&] {
        benchmark::DoNotOptimize(variant);
        for (std::size_t i = 0; i < n; ++i) {
            const DayResult r = to_day(variant, Date{in.day[i], in.month[i], in.year[i]});
            out[i] = r.day;
            status[i] = r.status;
        }
    };
    const auto batched = [&] {
        batch::to_days_on(static_cast<batch::Isa>(isa), variant, dates, out, status);
    };
    batch::to_days_on(batch::Isa::baseline, v, dates, check, checkStatus);
    if (isa < 0)
        perCall();
    else
        batched();
    if (out != check || status != checkStatus) {
        state.SkipWithError("the batch differs from the single calls");
        return;
    }
    for (auto _ : state) {
        if (isa < 0)
            perCall();
        else
            batched();
        benchmark::ClobberMemory();
    }
    setCounter(state, n);
}

void copyDates(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::vector<Day> days = randomDays(n, 0);
    std::vector<std::int32_t> d(n, 1), m(n, 1), y(n, 1);
    std::vector<std::int16_t> st(n, 1);
    std::vector<std::uint8_t> leap(n, 1);
    for (auto _ : state) {
        bench::copy_dates(days.data(), n, d.data(), m.data(), y.data(), st.data(), leap.data());
        benchmark::ClobberMemory();
    }
    setCounter(state, n);
}

void copyDays(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::vector<Day> a = randomDays(n, 0), b = randomDays(n, 1), c = randomDays(n, 2);
    std::vector<std::int32_t> out(n, 1);
    std::vector<std::int16_t> st(n, 1);
    for (auto _ : state) {
        bench::copy_days(a.data(), b.data(), c.data(), n, out.data(), st.data());
        benchmark::ClobberMemory();
    }
    setCounter(state, n);
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(4096)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMicrosecond);
}

const bool registered = [] {
    const Variant variants[] = {{Calendar::gregorian, 1}, {Calendar::julian, 1},
                                {Calendar::islamic, 3},   {Calendar::byzantine, 1},
                                {Calendar::coptic, 1},    {Calendar::hebrew, 1}};
    sizes(benchmark::RegisterBenchmark("DayToDate/Copy", copyDates));
    sizes(benchmark::RegisterBenchmark("DateToDay/Copy", copyDays));
    for (Variant v : variants) {
        const std::string key(variant_key(v));
        sizes(benchmark::RegisterBenchmark(("DayToDate/" + key + "/PerCall").c_str(), dayToDate, v,
                                           -1));
        sizes(benchmark::RegisterBenchmark(("DateToDay/" + key + "/PerCall").c_str(), dateToDay, v,
                                           -1));
        for (batch::Isa isa : batch::all_isas) {
            if (batch::kernel_set(isa) == nullptr || !batch::isa_supported(isa)) continue;
            const std::string name(batch::isa_name(isa));
            sizes(benchmark::RegisterBenchmark(("DayToDate/" + key + "/Batch-" + name).c_str(),
                                               dayToDate, v, static_cast<int>(isa)));
            sizes(benchmark::RegisterBenchmark(("DateToDay/" + key + "/Batch-" + name).c_str(),
                                               dateToDay, v, static_cast<int>(isa)));
        }
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
