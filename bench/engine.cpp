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

#include <date/date.h>
#include <date/islamic.h>
#include <date/julian.h>

#include <cstdio>
#include <cstdlib>

#include "bench/bench_session.h"
#include "bench/peers.h"
#include "engine/calendar.h"
#include "vesk/fast.h"
#include "vesk/vesk.h"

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

// The public interface: the generic call (calendar and variant at run time)
// and the inline per-calendar functions.
void publicDayToDate(benchmark::State& state, Variant v) {
    const auto days = spreadDays(v.calendar == Calendar::hebrew ? 347998 : FirstDay);
    std::size_t i = 0;
    for (auto _ : state) {
        Variant chosen = v;  // chosen at run time: the compiler may not fold the dispatch
        benchmark::DoNotOptimize(chosen);
        benchmark::DoNotOptimize(to_date(chosen, days[i]));
        i = (i + 1) & (DayCount - 1);
    }
}

std::vector<Date> datesOf(Variant v) {
    const auto days = spreadDays(v.calendar == Calendar::hebrew ? 347998 : FirstDay);
    std::vector<Date> dates(DayCount);
    for (int k = 0; k < DayCount; ++k)
        dates[k] = to_date(v, days[k]).date;
    return dates;
}

void publicDateToDay(benchmark::State& state, Variant v) {
    const auto dates = datesOf(v);
    std::size_t i = 0;
    for (auto _ : state) {
        Variant chosen = v;
        benchmark::DoNotOptimize(chosen);
        benchmark::DoNotOptimize(to_day(chosen, dates[i]));
        i = (i + 1) & (DayCount - 1);
    }
}

// f inlined into the loop, as a caller that knows the calendar would have it.
template <class F>
void inlineDayToDate(benchmark::State& state, F f) {
    const auto days = spreadDays(FirstDay);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(days[i]));
        i = (i + 1) & (DayCount - 1);
    }
}

template <class F>
void inlineDateToDay(benchmark::State& state, Variant v, F f) {
    const auto dates = datesOf(v);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f(dates[i]));
        i = (i + 1) & (DayCount - 1);
    }
}

// A peer that disagrees with VESK on a day is not worth timing.
void requireAgreement(bool same, const char* peer) {
    if (!same) {
        std::fprintf(stderr, "peer %s disagrees with VESK\n", peer);
        std::exit(1);
    }
}

constexpr Variant GregorianV{Calendar::gregorian, 1};
constexpr Variant JulianV{Calendar::julian, 1};
constexpr Variant IslamicCivil16{Calendar::islamic, 3};

void checkPeers() {
    for (JulianDay jd : spreadDays(FirstDay)) {
        const std::int32_t n = jd - peers::UnixEpochJd;
        const Date g = to_date(GregorianV, jd).date;
        const Date j = to_date(JulianV, jd).date;
        const peers::Ymd ng = peers::neri::to_date(n), hg = peers::hinnant::civil_from_days(n);
        const peers::Ymd nj = peers::neri::julian_to_date(n);
        requireAgreement(ng.year == g.year && int(ng.month) == g.month && int(ng.day) == g.day,
                         "neri");
        requireAgreement(hg.year == g.year && int(hg.month) == g.month && int(hg.day) == g.day,
                         "hinnant");
        requireAgreement(nj.year == j.year && int(nj.month) == j.month && int(nj.day) == j.day,
                         "neri julian");
        std::int32_t back = 0;
        requireAgreement(peers::neri::to_days_checked(g.year, g.month, g.day, back) && back == n,
                         "neri to_days");
        requireAgreement(peers::hinnant::days_from_civil(g.year, g.month, g.day) == n,
                         "hinnant days_from_civil");
        requireAgreement(
            peers::neri::julian_to_days_checked(j.year, j.month, j.day, back) && back == n,
            "neri julian to_days");
        const date::sys_days sd{date::days{n}};
        const date::year_month_day ymd{sd};
        requireAgreement(int(ymd.year()) == g.year && unsigned(ymd.month()) == unsigned(g.month) &&
                             unsigned(ymd.day()) == unsigned(g.day),
                         "date library");
        const julian::year_month_day jymd{sd};
        requireAgreement(int(jymd.year()) == j.year && unsigned(jymd.month()) == unsigned(j.month) &&
                             unsigned(jymd.day()) == unsigned(j.day),
                         "date library julian");
        if (jd >= 1948440) {
            const Date i = to_date(IslamicCivil16, jd).date;
            const islamic::year_month_day iymd{sd};
            requireAgreement(int(iymd.year()) == i.year &&
                                 unsigned(iymd.month()) == unsigned(i.month) &&
                                 unsigned(iymd.day()) == unsigned(i.day),
                             "date library islamic");
        }
    }
}

// Hinnant's date library refuses the Islamic years before 1 (and ICU too);
// its days start at the epoch.
std::vector<JulianDay> islamicDays() {
    return spreadDays(1948440);
}

void registerPeers() {
    checkPeers();
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("Peer/Neri/Gregorian/DayToDate", [](benchmark::State& st) { inlineDayToDate(st, [](JulianDay jd) { return peers::neri::to_date(jd - peers::UnixEpochJd); }); });
    RegisterBenchmark("Peer/Hinnant/Gregorian/DayToDate", [](benchmark::State& st) { inlineDayToDate(st, [](JulianDay jd) {
                          return peers::hinnant::civil_from_days(jd - peers::UnixEpochJd);
                      }); });
    RegisterBenchmark("Peer/DateLib/Gregorian/DayToDate", [](benchmark::State& st) { inlineDayToDate(st, [](JulianDay jd) {
                          return date::year_month_day{
                              date::sys_days{date::days{jd - peers::UnixEpochJd}}};
                      }); });
    RegisterBenchmark("Peer/Neri/Julian/DayToDate", [](benchmark::State& st) { inlineDayToDate(st, [](JulianDay jd) { return peers::neri::julian_to_date(jd - peers::UnixEpochJd); }); });
    RegisterBenchmark("Peer/DateLib/Julian/DayToDate", [](benchmark::State& st) { inlineDayToDate(st, [](JulianDay jd) {
                          return julian::year_month_day{
                              date::sys_days{date::days{jd - peers::UnixEpochJd}}};
                      }); });
    RegisterBenchmark("Peer/DateLib/Islamic/DayToDate", [](benchmark::State& state) {
        const auto days = islamicDays();
        std::size_t i = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(
                islamic::year_month_day{date::sys_days{date::days{days[i] - peers::UnixEpochJd}}});
            i = (i + 1) & (DayCount - 1);
        }
    });
    RegisterBenchmark("Peer/Neri/Gregorian/DateToDay", [](benchmark::State& st) { inlineDateToDay(st, GregorianV, [](Date d) {
                          std::int32_t n = 0;
                          return peers::neri::to_days_checked(d.year, d.month, d.day, n) ? n : -1;
                      }); });
    RegisterBenchmark("Peer/Hinnant/Gregorian/DateToDay", [](benchmark::State& st) { inlineDateToDay(st, GregorianV, [](Date d) {
                          return peers::hinnant::days_from_civil(d.year, d.month, d.day);
                      }); });
    RegisterBenchmark("Peer/DateLib/Gregorian/DateToDay", [](benchmark::State& st) { inlineDateToDay(st, GregorianV, [](Date d) {
                          const date::year_month_day ymd{date::year{d.year},
                                                         date::month(unsigned(d.month)),
                                                         date::day(unsigned(d.day))};
                          return ymd.ok() ? date::sys_days{ymd}.time_since_epoch().count() : -1;
                      }); });
    RegisterBenchmark("Peer/Neri/Julian/DateToDay", [](benchmark::State& st) { inlineDateToDay(st, JulianV, [](Date d) {
                          std::int32_t n = 0;
                          return peers::neri::julian_to_days_checked(d.year, d.month, d.day, n) ? n
                                                                                               : -1;
                      }); });
    RegisterBenchmark("Peer/DateLib/Julian/DateToDay", [](benchmark::State& st) { inlineDateToDay(st, JulianV, [](Date d) {
                          const julian::year_month_day ymd{julian::year{d.year},
                                                           julian::month(unsigned(d.month)),
                                                           julian::day(unsigned(d.day))};
                          return ymd.ok() ? date::sys_days{ymd}.time_since_epoch().count() : -1;
                      }); });
    RegisterBenchmark("Peer/DateLib/Islamic/DateToDay", [](benchmark::State& state) {
        std::vector<Date> dates;
        for (JulianDay jd : islamicDays())
            dates.push_back(to_date(IslamicCivil16, jd).date);
        std::size_t i = 0;
        for (auto _ : state) {
            const Date& d = dates[i];
            const islamic::year_month_day ymd{islamic::year{d.year}, islamic::month(unsigned(d.month)),
                                              islamic::day(unsigned(d.day))};
            benchmark::DoNotOptimize(ymd.ok() ? date::sys_days{ymd}.time_since_epoch().count()
                                              : -1);
            i = (i + 1) & (DayCount - 1);
        }
    });
    // The Islamic peers run from the epoch; VESK over the same days.
    RegisterBenchmark("Public/islamic/civil-16/DayToDate/FromEpoch", [](benchmark::State& state) {
        const auto days = islamicDays();
        std::size_t i = 0;
        for (auto _ : state) {
            Variant chosen = IslamicCivil16;
            benchmark::DoNotOptimize(chosen);
            benchmark::DoNotOptimize(to_date(chosen, days[i]));
            i = (i + 1) & (DayCount - 1);
        }
    });
    RegisterBenchmark("Public/islamic/civil-16/DateToDay/FromEpoch", [](benchmark::State& state) {
        std::vector<Date> dates;
        for (JulianDay jd : islamicDays())
            dates.push_back(to_date(IslamicCivil16, jd).date);
        std::size_t i = 0;
        for (auto _ : state) {
            Variant chosen = IslamicCivil16;
            benchmark::DoNotOptimize(chosen);
            benchmark::DoNotOptimize(to_day(chosen, dates[i]));
            i = (i + 1) & (DayCount - 1);
        }
    });
    RegisterBenchmark("Inline/Gregorian/DayToDate", [](benchmark::State& st) { inlineDayToDate(st, [](JulianDay jd) { return fast::gregorian_to_date(jd); }); });
    RegisterBenchmark("Inline/Gregorian/DateToDay", [](benchmark::State& st) { inlineDateToDay(st, GregorianV, [](Date d) { return fast::gregorian_to_day(d); }); });
    RegisterBenchmark("Inline/Julian/DayToDate", [](benchmark::State& st) { inlineDayToDate(st, [](JulianDay jd) { return fast::julian_to_date(1, jd); }); });
    RegisterBenchmark("Inline/Julian/DateToDay", [](benchmark::State& st) { inlineDateToDay(st, JulianV,
                      [](Date d) { return fast::julian_to_day(1, d); }); });
}

const bool registered = [] {
    for (int k = Gregorian; k <= Persian; ++k) {
        for (int v = 1; v <= VariantCounts[k]; ++v) {
            const Variant pv{static_cast<Calendar>(k), static_cast<std::uint8_t>(v)};
            const std::string key(variant_key(pv));
            benchmark::RegisterBenchmark(("Public/" + key + "/DayToDate").c_str(), publicDayToDate,
                                         pv);
            benchmark::RegisterBenchmark(("Public/" + key + "/DateToDay").c_str(), publicDateToDay,
                                         pv);
        }
    }
    registerPeers();
    for (int k = Gregorian; k <= Persian; ++k) {
        const auto kind = static_cast<CalendarKind>(k);
        for (int v = 1; v <= VariantCounts[k]; ++v) {
            const std::string name = std::string(KindNames[k]) + "/" + std::to_string(v);
            benchmark::RegisterBenchmark(("Session/DayToDate/" + name).c_str(), engineDayToDate,
                                         kind, v);
            benchmark::RegisterBenchmark(("Session/DateToDay/" + name).c_str(), engineDateToDay,
                                         kind, v);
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
