// Conversions of the arithmetic calendars beside ICU's conversions of the
// same days, so that the ratio comes from one run. Each iteration is one
// conversion of one of 4096 days spread over the range, taken in turn.
#include <benchmark/benchmark.h>
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_session.h"
#include "engine/calendar.h"

namespace {

using namespace vesk;

constexpr int DayCount = 4096;
constexpr double MillisPerDay = 86400000.0;
constexpr JulianDay UnixEpochDay = 2440588;

const char* const KindNames[] = {"Gregorian", "Julian", "Hebrew",  "Egyptian",
                                 "Byzantine", "Coptic", "Islamic", "Persian"};

std::vector<JulianDay> spreadDays(JulianDay first) {
    std::vector<JulianDay> days(DayCount);
    // A stride coprime with nothing in particular, so consecutive days fall
    // in unrelated years and months.
    const std::int64_t span = LastDay - first + 1;
    for (int i = 0; i < DayCount; ++i)
        days[i] = static_cast<JulianDay>(first + (std::int64_t{i} * 2654435761u) % span);
    return days;
}

void engineDayToDate(benchmark::State& state, CalendarKind kind, int variant) {
    SessionState s = benchSession(kind, variant);
    const auto days = spreadDays(kind == Hebrew ? 347998 : FirstDay);
    std::size_t i = 0;
    std::int32_t d = 0, m = 0, y = 0;
    for (auto _ : state) {
        dayToDate(s, kind, days[i], d, m, y);
        benchmark::DoNotOptimize(d);
        benchmark::DoNotOptimize(m);
        benchmark::DoNotOptimize(y);
        i = (i + 1) & (DayCount - 1);
    }
}

void engineDateToDay(benchmark::State& state, CalendarKind kind, int variant) {
    SessionState s = benchSession(kind, variant);
    const auto days = spreadDays(kind == Hebrew ? 347998 : FirstDay);
    std::vector<CalendarDate> dates(DayCount);
    for (int k = 0; k < DayCount; ++k)
        dayToDate(s, kind, days[k], dates[k].day, dates[k].month, dates[k].year);
    std::size_t i = 0;
    JulianDay day = 0;
    for (auto _ : state) {
        const CalendarDate& c = dates[i];
        dateToDay(s, kind, day, c.day, c.month, c.year);
        benchmark::DoNotOptimize(day);
        i = (i + 1) & (DayCount - 1);
    }
}

std::unique_ptr<icu::Calendar> icuCalendar(const std::string& which) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::TimeZone* gmt = icu::TimeZone::getGMT();
    if (which == "gregorian" || which == "julian") {
        auto g = std::make_unique<icu::GregorianCalendar>(*gmt, status);
        g->setGregorianChange(which == "gregorian" ? -std::numeric_limits<double>::max()
                                                   : std::numeric_limits<double>::max(),
                              status);
        return g;
    }
    std::unique_ptr<icu::Calendar> cal(
        icu::Calendar::createInstance(*gmt, icu::Locale(("en@calendar=" + which).c_str()), status));
    return U_SUCCESS(status) ? std::move(cal) : nullptr;
}

void icuDayToDate(benchmark::State& state, const std::string& which, JulianDay first) {
    auto cal = icuCalendar(which);
    const auto days = spreadDays(first);
    std::size_t i = 0;
    for (auto _ : state) {
        UErrorCode status = U_ZERO_ERROR;
        cal->setTime((days[i] - UnixEpochDay) * MillisPerDay, status);
        benchmark::DoNotOptimize(cal->get(UCAL_EXTENDED_YEAR, status));
        benchmark::DoNotOptimize(cal->get(UCAL_MONTH, status));
        benchmark::DoNotOptimize(cal->get(UCAL_DATE, status));
        i = (i + 1) & (DayCount - 1);
    }
}

void icuDateToDay(benchmark::State& state, const std::string& which, JulianDay first) {
    auto cal = icuCalendar(which);
    const auto days = spreadDays(first);
    struct Fields {
        std::int32_t y, m, d;
    };
    std::vector<Fields> fields(DayCount);
    for (int k = 0; k < DayCount; ++k) {
        UErrorCode status = U_ZERO_ERROR;
        cal->setTime((days[k] - UnixEpochDay) * MillisPerDay, status);
        fields[k] = {cal->get(UCAL_EXTENDED_YEAR, status), cal->get(UCAL_MONTH, status),
                     cal->get(UCAL_DATE, status)};
    }
    std::size_t i = 0;
    for (auto _ : state) {
        UErrorCode status = U_ZERO_ERROR;
        cal->clear();
        cal->set(UCAL_EXTENDED_YEAR, fields[i].y);
        cal->set(UCAL_MONTH, fields[i].m);
        cal->set(UCAL_DATE, fields[i].d);
        benchmark::DoNotOptimize(cal->getTime(status));
        i = (i + 1) & (DayCount - 1);
    }
}

const bool registered = [] {
    for (int k = Gregorian; k <= Persian; ++k) {
        const auto kind = static_cast<CalendarKind>(k);
        for (int v = 1; v <= VariantCounts[k]; ++v) {
            const std::string name = std::string(KindNames[k]) + "/" + std::to_string(v);
            benchmark::RegisterBenchmark(("DayToDate/" + name).c_str(), engineDayToDate, kind, v);
            benchmark::RegisterBenchmark(("DateToDay/" + name).c_str(), engineDateToDay, kind, v);
        }
    }
    // ICU over the same days (Islamic from its epoch: ICU refuses fields of
    // earlier years).
    const std::pair<const char*, JulianDay> icu[] = {
        {"gregorian", FirstDay},    {"julian", FirstDay},      {"hebrew", 347998},
        {"islamic-civil", 1948440}, {"islamic-tbla", 1948439}, {"coptic", FirstDay}};
    for (const auto& [which, first] : icu) {
        benchmark::RegisterBenchmark((std::string("IcuDayToDate/") + which).c_str(), icuDayToDate,
                                     std::string(which), first);
        benchmark::RegisterBenchmark((std::string("IcuDateToDay/") + which).c_str(), icuDateToDay,
                                     std::string(which), first);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
