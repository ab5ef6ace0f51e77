// A regional conversion beside the plain Julian and Gregorian ones, all
// through the public interface, so that the cost of the region (one table
// look-up) shows as the difference within one run. Each iteration converts
// one of 4096 days taken in turn, spread over the whole range or over the
// years 1500 to 2000 where the changes lie.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vesk/vesk.h"

namespace {

using namespace vesk;

constexpr int DayCount = 4096;
constexpr Day Day1500 = 2268933;  // 1 January 1500 (Julian)
constexpr Day Day2000 = 2451910;  // 31 December 2000 (Gregorian)

std::vector<Day> spreadDays(Day first, Day last) {
    std::vector<Day> days(DayCount);
    const std::int64_t span = std::int64_t{last} - first + 1;
    for (int i = 0; i < DayCount; ++i)
        days[i] = static_cast<Day>(first + (std::int64_t{i} * 2654435761u) % span);
    return days;
}

int regionOf(std::string_view key) {
    for (int r = 1; r <= western_region_count(); ++r)
        if (western_region_key(r) == key) return r;
    return 0;
}

void plainToDate(benchmark::State& state, Calendar c, Day first, Day last) {
    const Variant v{c, 1};
    const auto days = spreadDays(first, last);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(to_date(v, days[i]));
        i = (i + 1) & (DayCount - 1);
    }
}

void plainToDay(benchmark::State& state, Calendar c, Day first, Day last) {
    const Variant v{c, 1};
    const auto days = spreadDays(first, last);
    std::vector<Date> dates(DayCount);
    for (int k = 0; k < DayCount; ++k)
        dates[k] = to_date(v, days[k]).date;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(to_day(v, dates[i]));
        i = (i + 1) & (DayCount - 1);
    }
}

void westernToDate(benchmark::State& state, std::string_view key, Day first, Day last) {
    const int region = regionOf(key);
    const auto days = spreadDays(first, last);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(western_to_date(region, days[i]));
        i = (i + 1) & (DayCount - 1);
    }
    if (region == 0) state.SkipWithError("no such region");
}

void westernToDay(benchmark::State& state, std::string_view key, Day first, Day last) {
    const int region = regionOf(key);
    const auto days = spreadDays(first, last);
    std::vector<Date> dates(DayCount);
    for (int k = 0; k < DayCount; ++k)
        dates[k] = western_to_date(region, days[k]).value.date;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(western_to_day(region, dates[i], YearCount::january));
        i = (i + 1) & (DayCount - 1);
    }
    if (region == 0) state.SkipWithError("no such region");
}

void registerAll() {
    const struct {
        const char* name;
        Day first, last;
    } spans[] = {{"range", first_day, last_day}, {"1500-2000", Day1500, Day2000}};
    for (const auto& s : spans) {
        const std::string span = s.name;
        const Day a = s.first, b = s.last;
        for (auto [name, c] :
             {std::pair{"julian", Calendar::julian}, std::pair{"gregorian", Calendar::gregorian}}) {
            benchmark::RegisterBenchmark(("to_date/" + std::string(name) + "/" + span).c_str(),
                                         plainToDate, c, a, b);
            benchmark::RegisterBenchmark(("to_day/" + std::string(name) + "/" + span).c_str(),
                                         plainToDay, c, a, b);
        }
        for (const char* key : {"gb", "se", "ru"}) {
            benchmark::RegisterBenchmark(
                ("western_to_date/" + std::string(key) + "/" + span).c_str(), westernToDate, key, a,
                b);
            benchmark::RegisterBenchmark(
                ("western_to_day/" + std::string(key) + "/" + span).c_str(), westernToDay, key, a,
                b);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
