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
#include "engine/calendar.h"

namespace {

using namespace vesk;

// A power of two: the loops step through the sample with a mask, not a
// division that would cost as much as a conversion through the tables.
constexpr std::size_t SampleSize = 4096;

std::vector<JulianDay> spreadOfDays() {
    std::vector<JulianDay> days;
    std::uint32_t x = 12345;
    for (std::size_t i = 0; i < SampleSize; ++i) {
        x = x * 1664525u + 1013904223u;
        days.push_back(static_cast<JulianDay>(x % 10000000u));
    }
    return days;
}

using DayToDate = void (*)(SessionState&, JulianDay, std::int32_t&, std::int32_t&, std::int32_t&);
using DateToDay = void (*)(SessionState&, JulianDay&, std::int32_t, std::int32_t, std::int32_t);

void benchDayToDate(benchmark::State& state, CalendarKind kind, DayToDate convert) {
    SessionState s = benchSession(kind, static_cast<int>(state.range(0)));
    const auto days = spreadOfDays();
    std::size_t i = 0;
    for (auto _ : state) {
        std::int32_t d = 0, m = 0, y = 0;
        convert(s, days[i++ % SampleSize], d, m, y);
        benchmark::DoNotOptimize(d + m + y);
    }
}

void benchDateToDay(benchmark::State& state, CalendarKind kind, DayToDate toDate,
                    DateToDay convert) {
    SessionState s = benchSession(kind, static_cast<int>(state.range(0)));
    std::vector<CalendarDate> dates;
    for (JulianDay jd : spreadOfDays()) {
        CalendarDate c;
        toDate(s, jd, c.day, c.month, c.year);
        dates.push_back(c);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const CalendarDate& c = dates[i++ % SampleSize];
        JulianDay r = 0;
        convert(s, r, c.day, c.month, c.year);
        benchmark::DoNotOptimize(r);
    }
}

void MalikiDayToDate(benchmark::State& state) {
    benchDayToDate(state, Maliki, dayToMalikiDate);
}
void MalikiDateToDay(benchmark::State& state) {
    benchDateToDay(state, Maliki, dayToMalikiDate, malikiDateToDay);
}
void UighurDayToDate(benchmark::State& state) {
    benchDayToDate(state, Uighur, dayToUighurDate);
}
void UighurDateToDay(benchmark::State& state) {
    benchDateToDay(state, Uighur, dayToUighurDate, uighurDateToDay);
}

BENCHMARK(MalikiDayToDate)->DenseRange(1, 4);
BENCHMARK(MalikiDateToDay)->DenseRange(1, 4);
BENCHMARK(UighurDayToDate)->DenseRange(1, 2);
BENCHMARK(UighurDateToDay)->DenseRange(1, 2);

#if VESK_EXTENDED_REAL

void ReferenceMalikiDayToDate(benchmark::State& state) {
    benchDayToDate(state, Maliki, referenceDayToMalikiDate);
}
void ReferenceMalikiDateToDay(benchmark::State& state) {
    benchDateToDay(state, Maliki, dayToMalikiDate, referenceMalikiDateToDay);
}
void ReferenceUighurDayToDate(benchmark::State& state) {
    benchDayToDate(state, Uighur, referenceDayToUighurDate);
}
void ReferenceUighurDateToDay(benchmark::State& state) {
    benchDateToDay(state, Uighur, dayToUighurDate, referenceUighurDateToDay);
}

BENCHMARK(ReferenceMalikiDayToDate)->DenseRange(1, 4);
BENCHMARK(ReferenceMalikiDateToDay)->DenseRange(1, 4);
BENCHMARK(ReferenceUighurDayToDate)->DenseRange(1, 2);
BENCHMARK(ReferenceUighurDateToDay)->DenseRange(1, 2);

#endif  // VESK_EXTENDED_REAL

}  // namespace

BENCHMARK_MAIN();
