// Maliki and Uighur conversions in each variant, both directions, over a
// spread of days across the whole range: through the tables, and (where the
// build has the extended real) through the computations they replace.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "astro/maliki.h"
#include "astro/uighur.h"
#include "astro/uighur_reference.h"
#include "bench/bench_session.h"
#include "session/adapter.h"
#include "vesk/vesk.h"

namespace {

using namespace vesk;

// A power of two: the loops step through the sample with a mask, not a
// division that would cost as much as a conversion through the tables.
constexpr std::size_t SampleSize = 4096;

std::vector<Day> spreadOfDays() {
    std::vector<Day> days;
    std::uint32_t x = 12345;
    for (std::size_t i = 0; i < SampleSize; ++i) {
        x = x * 1664525u + 1013904223u;
        days.push_back(static_cast<Day>(x % 10000000u));
    }
    return days;
}

using DayToDate = DateResult (*)(int, Day);
using DateToDay = DayResult (*)(int, Date);

void benchDayToDate(benchmark::State& state, DayToDate convert) {
    const int variant = static_cast<int>(state.range(0));
    const auto days = spreadOfDays();
    std::size_t i = 0;
    for (auto _ : state) {
        const DateResult r = convert(variant, days[i++ % SampleSize]);
        benchmark::DoNotOptimize(r.date.day + r.date.month + r.date.year);
    }
}

void benchDateToDay(benchmark::State& state, DayToDate toDate, DateToDay convert) {
    const int variant = static_cast<int>(state.range(0));
    std::vector<Date> dates;
    for (Day jd : spreadOfDays())
        dates.push_back(toDate(variant, jd).date);
    std::size_t i = 0;
    for (auto _ : state) {
        const DayResult r = convert(variant, dates[i++ % SampleSize]);
        benchmark::DoNotOptimize(r.day);
    }
}

void MalikiDayToDate(benchmark::State& state) {
    benchDayToDate(state, malikiToDate);
}
void MalikiDateToDay(benchmark::State& state) {
    benchDateToDay(state, malikiToDate, malikiToDay);
}
void UighurDayToDate(benchmark::State& state) {
    benchDayToDate(state, uighurToDate);
}
void UighurDateToDay(benchmark::State& state) {
    benchDateToDay(state, uighurToDate, uighurToDay);
}

BENCHMARK(MalikiDayToDate)->DenseRange(1, 4);
BENCHMARK(MalikiDateToDay)->DenseRange(1, 4);
BENCHMARK(UighurDayToDate)->DenseRange(1, 2);
BENCHMARK(UighurDateToDay)->DenseRange(1, 2);

// The same through the public generic calls, as every caller reaches them.
DateResult publicMaliki(int variant, Day day) {
    return to_date(Variant{Calendar::maliki, static_cast<std::uint8_t>(variant)}, day);
}
DayResult publicMalikiDay(int variant, Date date) {
    return to_day(Variant{Calendar::maliki, static_cast<std::uint8_t>(variant)}, date);
}
DateResult publicUighur(int variant, Day day) {
    return to_date(Variant{Calendar::uighur, static_cast<std::uint8_t>(variant)}, day);
}
DayResult publicUighurDay(int variant, Date date) {
    return to_day(Variant{Calendar::uighur, static_cast<std::uint8_t>(variant)}, date);
}
void PublicMalikiDayToDate(benchmark::State& state) {
    benchDayToDate(state, publicMaliki);
}
void PublicMalikiDateToDay(benchmark::State& state) {
    benchDateToDay(state, publicMaliki, publicMalikiDay);
}
void PublicUighurDayToDate(benchmark::State& state) {
    benchDayToDate(state, publicUighur);
}
void PublicUighurDateToDay(benchmark::State& state) {
    benchDateToDay(state, publicUighur, publicUighurDay);
}
BENCHMARK(PublicMalikiDayToDate)->DenseRange(1, 4);
BENCHMARK(PublicMalikiDateToDay)->DenseRange(1, 4);
BENCHMARK(PublicUighurDayToDate)->DenseRange(1, 2);
BENCHMARK(PublicUighurDateToDay)->DenseRange(1, 2);

#if VESK_EXTENDED_REAL

void ReferenceMalikiDayToDate(benchmark::State& state) {
    benchDayToDate(state, referenceMalikiToDate);
}
void ReferenceMalikiDateToDay(benchmark::State& state) {
    benchDateToDay(state, malikiToDate, referenceMalikiToDay);
}
void ReferenceUighurDayToDate(benchmark::State& state) {
    benchDayToDate(state, referenceUighurToDate);
}
void ReferenceUighurDateToDay(benchmark::State& state) {
    benchDateToDay(state, uighurToDate, referenceUighurToDay);
}

BENCHMARK(ReferenceMalikiDayToDate)->DenseRange(1, 4);
BENCHMARK(ReferenceMalikiDateToDay)->DenseRange(1, 4);
BENCHMARK(ReferenceUighurDayToDate)->DenseRange(1, 2);
BENCHMARK(ReferenceUighurDateToDay)->DenseRange(1, 2);

#endif  // VESK_EXTENDED_REAL

}  // namespace

BENCHMARK_MAIN();
