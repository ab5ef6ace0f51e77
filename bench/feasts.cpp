// Easter and the computus figures of a year (under 50 ns together), a
// year's table of every movable feast (under 5 us), and the slower lookups
// around a day. Each iteration takes the next of 4096 years spread over the
// years 1 to 4000.
#include "vesk/feasts.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "vesk/computus.h"
#include "vesk/vesk.h"

namespace {

using namespace vesk;

constexpr int YearCount = 4096;

std::vector<std::int32_t> spreadYears() {
    std::vector<std::int32_t> years(YearCount);
    for (int i = 0; i < YearCount; ++i)
        years[i] = static_cast<std::int32_t>(1 + (std::int64_t{i} * 2654435761u) % 4000);
    return years;
}

int regionOf(std::string_view key) {
    for (int r = 1; r <= western_region_count(); ++r)
        if (western_region_key(r) == key) return r;
    return 0;
}

void BM_Easter(benchmark::State& state, Reckoning r) {
    const auto years = spreadYears();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(easter(r, years[i]));
        i = (i + 1) & (YearCount - 1);
    }
}
BENCHMARK_CAPTURE(BM_Easter, julian, Reckoning::julian);
BENCHMARK_CAPTURE(BM_Easter, gregorian, Reckoning::gregorian);

void BM_WesternEaster(benchmark::State& state) {
    const auto years = spreadYears();
    const int gb = regionOf("gb");
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(western_easter(gb, years[i]));
        i = (i + 1) & (YearCount - 1);
    }
}
BENCHMARK(BM_WesternEaster);

void BM_Computus(benchmark::State& state) {
    const auto years = spreadYears();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(computus(years[i]));
        i = (i + 1) & (YearCount - 1);
    }
}
BENCHMARK(BM_Computus);

// What a handbook's line of a year gives: Easter and the figures.
void BM_EasterAndFigures(benchmark::State& state) {
    const auto years = spreadYears();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(easter(Reckoning::gregorian, years[i]));
        benchmark::DoNotOptimize(computus(years[i]));
        i = (i + 1) & (YearCount - 1);
    }
}
BENCHMARK(BM_EasterAndFigures);

void BM_FeastYear(benchmark::State& state, Reckoning r) {
    const auto years = spreadYears();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(feast_year(r, years[i]));
        i = (i + 1) & (YearCount - 1);
    }
}
BENCHMARK_CAPTURE(BM_FeastYear, julian, Reckoning::julian);
BENCHMARK_CAPTURE(BM_FeastYear, gregorian, Reckoning::gregorian);

// The table of a year with its figures and the day of every fixed feast.
void BM_FullYearTable(benchmark::State& state) {
    const auto years = spreadYears();
    const int gb = regionOf("gb");
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(western_feast_year(gb, years[i]));
        benchmark::DoNotOptimize(computus(years[i]));
        for (int f = 0; f < fixed_feast_count(); ++f)
            benchmark::DoNotOptimize(western_fixed_feast_day(gb, years[i], f));
        i = (i + 1) & (YearCount - 1);
    }
}
BENCHMARK(BM_FullYearTable);

void BM_DayFeasts(benchmark::State& state) {
    const auto years = spreadYears();
    std::size_t i = 0;
    for (auto _ : state) {
        const Day d = to_day(Variant{Calendar::julian, 1}, Date{15, 6, years[i]}).day;
        benchmark::DoNotOptimize(day_feasts(Reckoning::julian, d));
        i = (i + 1) & (YearCount - 1);
    }
}
BENCHMARK(BM_DayFeasts);

void BM_ParseExpression(benchmark::State& state) {
    for (auto _ : state) {
        FeastExpression e;
        benchmark::DoNotOptimize(parse_feast_expression("the Monday after Michaelmas 1352", e));
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_ParseExpression);

}  // namespace

BENCHMARK_MAIN();
