// Conversions of the arithmetic calendars beside the published algorithms
// and ICU, over the same days in one run, so that each ratio comes from one
// run. Every benchmark converts the same 4096 days spread over the range (or
// their dates) into an array, one conversion after another; the counter
// per_conversion is the time of one conversion. The file is compiled without
// vectorization: each conversion is measured as the scalar code a caller of
// one conversion runs. Run with --benchmark_enable_random_interleaving and
// repetitions for ratios (`make bench-engine`).
#include <benchmark/benchmark.h>
#include <date/date.h>
#include <date/islamic.h>
#include <date/julian.h>
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "bench/bench_session.h"
#include "bench/peers.h"
#include "session/adapter.h"
#include "vesk/fast.h"
#include "vesk/vesk.h"

namespace {

using namespace vesk;

constexpr int DayCount = 4096;
constexpr double MillisPerDay = 86400000.0;
constexpr Day UnixEpochDay = 2440588;
constexpr Day HebrewFirstDay = 347998;
// Hinnant's date library and ICU refuse the Islamic years before 1.
constexpr Day IslamicEpochDay = 1948440;

const char* const KindNames[] = {"Gregorian", "Julian", "Hebrew",  "Egyptian",
                                 "Byzantine", "Coptic", "Islamic", "Persian"};

std::vector<Day> spreadDays(Day first) {
    std::vector<Day> days(DayCount);
    // A stride coprime with nothing in particular, so consecutive days fall
    // in unrelated years and months.
    const std::int64_t span = last_day - first + 1;
    for (int i = 0; i < DayCount; ++i)
        days[i] = static_cast<Day>(first + (std::int64_t{i} * 2654435761u) % span);
    return days;
}

Day firstDayOf(Variant v) {
    return v.calendar == Calendar::hebrew ? HebrewFirstDay : first_day;
}

std::vector<Date> datesOf(Variant v, const std::vector<Day>& days) {
    std::vector<Date> dates(days.size());
    for (std::size_t k = 0; k < days.size(); ++k)
        dates[k] = to_date(v, days[k]).date;
    return dates;
}

// An array at a fixed place within its pages. Where the heap put an input
// array against the results moved one conversion's time by a quarter
// between runs of unchanged code; each array kind has its own offset.
template <class T>
class Placed {
  public:
    Placed(const std::vector<T>& from, std::size_t offset)
        : memory_(static_cast<std::byte*>(
              std::aligned_alloc(PageSize, roundToPage(offset + from.size() * sizeof(T))))),
          data_(reinterpret_cast<T*>(memory_.get() + offset)) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (!memory_) throw std::bad_alloc();
        std::uninitialized_copy(from.begin(), from.end(), data_);
    }
    T& operator[](std::size_t k) { return data_[k]; }
    const T& operator[](std::size_t k) const { return data_[k]; }
    T* data() { return data_; }

  private:
    static constexpr std::size_t PageSize = 4096;
    static std::size_t roundToPage(std::size_t n) {
        return (n + PageSize - 1) / PageSize * PageSize;
    }
    struct Free {
        void operator()(std::byte* p) const { std::free(p); }
    };
    std::unique_ptr<std::byte, Free> memory_;
    T* data_;
};

// Byte offsets within a page, apart by cache lines.
constexpr std::size_t InputOffset = 1088;
constexpr std::size_t VariantOffset = 3264;
constexpr std::size_t ResultOffset = 2176;

template <class T>
Placed<T> placed(const std::vector<T>& from) {
    return Placed<T>(from, InputOffset);
}

// f(k) converts the k-th input; its results go to an array that the
// compiler must write.
template <class F>
void batch(benchmark::State& state, F f) {
    // Some peers' results have no default value.
    using Result = decltype(f(std::size_t{0}));
    Placed<Result> out(std::vector<Result>(DayCount, f(0)), ResultOffset);
    benchmark::DoNotOptimize(out.data());
    for (auto _ : state) {
        for (std::size_t k = 0; k < DayCount; ++k)
            out[k] = f(k);
        benchmark::ClobberMemory();
    }
    state.counters["per_conversion"] = benchmark::Counter(
        DayCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

Placed<Variant> variantsOf(Variant v) {
    return Placed<Variant>(std::vector<Variant>(DayCount, v), VariantOffset);
}

// The public interface's generic call: each conversion reads its variant
// from memory beside its day, as a caller converting a table of dates of
// several calendars does, so that nothing folds the dispatch.
void publicDayToDate(benchmark::State& state, Variant v, Day first) {
    const auto days = placed(spreadDays(first));
    const auto variants = variantsOf(v);
    batch(state, [&](std::size_t k) { return to_date(variants[k], days[k]); });
}

void publicDateToDay(benchmark::State& state, Variant v, Day first) {
    const auto dates = placed(datesOf(v, spreadDays(first)));
    const auto variants = variantsOf(v);
    batch(state, [&](std::size_t k) { return to_day(variants[k], dates[k]); });
}

// The calendars of the library only, on the days each serves: the whole
// range, or for the equinox variants the years of their tables.
std::vector<Day> servedDays(Variant v) {
    Day first = first_day, last = last_day;
    while (!to_date(v, first).ok() && first < last_day)
        first += 1000;
    while (!to_date(v, last).ok() && last > first)
        last -= 1000;
    while (first > first_day && to_date(v, first - 1).ok())
        --first;
    while (last < last_day && to_date(v, last + 1).ok())
        ++last;
    std::vector<Day> days(DayCount);
    const std::int64_t span = last - first + 1;
    for (int i = 0; i < DayCount; ++i)
        days[i] = static_cast<Day>(first + (std::int64_t{i} * 2654435761u) % span);
    return days;
}

void addedDayToDate(benchmark::State& state, Variant v) {
    const auto days = placed(servedDays(v));
    const auto variants = variantsOf(v);
    batch(state, [&](std::size_t k) { return to_date(variants[k], days[k]); });
}

void addedDateToDay(benchmark::State& state, Variant v) {
    const auto dates = placed(datesOf(v, servedDays(v)));
    const auto variants = variantsOf(v);
    batch(state, [&](std::size_t k) { return to_day(variants[k], dates[k]); });
}

// f inlined into the loop, as a caller that knows the calendar has it.
template <class F>
void inlineDayToDate(benchmark::State& state, Day first, F f) {
    const auto days = placed(spreadDays(first));
    batch(state, [&](std::size_t k) { return f(days[k]); });
}

template <class F>
void inlineDateToDay(benchmark::State& state, Variant v, Day first, F f) {
    const auto dates = placed(datesOf(v, spreadDays(first)));
    batch(state, [&](std::size_t k) { return f(dates[k]); });
}

// The screens' path: the session adapter over the same conversions.
void engineDayToDate(benchmark::State& state, Calendar kind, int variant) {
    SessionState s = benchSession(kind, variant);
    const auto days = placed(spreadDays(kind == Calendar::hebrew ? HebrewFirstDay : first_day));
    batch(state, [&](std::size_t k) {
        Date c{};
        dayToDate(s, kind, days[k], c.day, c.month, c.year);
        return c;
    });
}

void engineDateToDay(benchmark::State& state, Calendar kind, int variant) {
    SessionState s = benchSession(kind, variant);
    const auto days = spreadDays(kind == Calendar::hebrew ? HebrewFirstDay : first_day);
    std::vector<Date> read(DayCount);
    for (int k = 0; k < DayCount; ++k)
        dayToDate(s, kind, days[k], read[k].day, read[k].month, read[k].year);
    auto dates = placed(read);
    batch(state, [&](std::size_t k) {
        Day day = 0;
        dateToDay(s, kind, day, dates[k].day, dates[k].month, dates[k].year);
        return day;
    });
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

struct IcuFields {
    std::int32_t y, m, d;
};

void icuDayToDate(benchmark::State& state, const std::string& which, Day first) {
    auto cal = icuCalendar(which);
    const auto days = spreadDays(first);
    batch(state, [&](std::size_t k) {
        UErrorCode status = U_ZERO_ERROR;
        cal->setTime((days[k] - UnixEpochDay) * MillisPerDay, status);
        return IcuFields{cal->get(UCAL_EXTENDED_YEAR, status), cal->get(UCAL_MONTH, status),
                         cal->get(UCAL_DATE, status)};
    });
}

void icuDateToDay(benchmark::State& state, const std::string& which, Day first) {
    auto cal = icuCalendar(which);
    const auto days = spreadDays(first);
    std::vector<IcuFields> fields(DayCount);
    for (int k = 0; k < DayCount; ++k) {
        UErrorCode status = U_ZERO_ERROR;
        cal->setTime((days[k] - UnixEpochDay) * MillisPerDay, status);
        fields[k] = {cal->get(UCAL_EXTENDED_YEAR, status), cal->get(UCAL_MONTH, status),
                     cal->get(UCAL_DATE, status)};
    }
    batch(state, [&](std::size_t k) {
        UErrorCode status = U_ZERO_ERROR;
        cal->clear();
        cal->set(UCAL_EXTENDED_YEAR, fields[k].y);
        cal->set(UCAL_MONTH, fields[k].m);
        cal->set(UCAL_DATE, fields[k].d);
        return cal->getTime(status);
    });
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

bool sameDate(const peers::Ymd& p, const Date& d) {
    return p.year == d.year && static_cast<int>(p.month) == d.month &&
           static_cast<int>(p.day) == d.day;
}

template <class Ymd>
bool sameLibraryDate(const Ymd& p, const Date& d) {
    return static_cast<int>(p.year()) == d.year && unsigned(p.month()) == unsigned(d.month) &&
           unsigned(p.day()) == unsigned(d.day);
}

bool sameResult(const DateResult& a, const DateResult& b) {
    return a.status == b.status && a.date == b.date && a.facts.leap == b.facts.leap;
}

bool sameResult(const DayResult& a, const DayResult& b) {
    return a.status == b.status && a.day == b.day;
}

// The same-work peers against VESK on the range's ends and on every field
// near the edges, statuses included.
void checkSameWorkEdges() {
    for (Day jd : {-1, 0, 1, last_day - 1, last_day, last_day + 1}) {
        requireAgreement(
            sameResult(peers::same_work::gregorian_to_date(jd), to_date(GregorianV, jd)),
            "neri same work at the ends");
        requireAgreement(sameResult(peers::same_work::julian_to_date(jd), to_date(JulianV, jd)),
                         "neri julian same work at the ends");
    }
    for (std::int32_t y : {-100000, -4751, -4750, -4714, -4713, -1, 0, 1, 1900, 2000, 22666, 22667,
                           24000, 24001, 100000})
        for (std::int32_t m = -1; m <= 13; ++m)
            for (std::int32_t d = -1; d <= 32; ++d) {
                const Date date{d, m, y};
                requireAgreement(
                    sameResult(peers::same_work::gregorian_to_day(date), to_day(GregorianV, date)),
                    "neri same work to_day");
                requireAgreement(
                    sameResult(peers::same_work::julian_to_day(date), to_day(JulianV, date)),
                    "neri julian same work to_day");
            }
}

void checkPeers() {
    checkSameWorkEdges();
    for (Day jd : spreadDays(first_day)) {
        const std::int32_t n = jd - peers::UnixEpochJd;
        const Date g = to_date(GregorianV, jd).date;
        const Date j = to_date(JulianV, jd).date;
        requireAgreement(sameDate(peers::neri::to_date(n), g), "neri");
        requireAgreement(sameDate(peers::hinnant::civil_from_days(n), g), "hinnant");
        requireAgreement(sameDate(peers::neri::julian_to_date(n), j), "neri julian");
        std::int32_t back = 0;
        requireAgreement(peers::neri::to_days_checked(g.year, g.month, g.day, back) && back == n,
                         "neri to_days");
        requireAgreement(peers::hinnant::days_from_civil(g.year, g.month, g.day) == n,
                         "hinnant days_from_civil");
        requireAgreement(
            peers::neri::julian_to_days_checked(j.year, j.month, j.day, back) && back == n,
            "neri julian to_days");
        const date::sys_days sd{date::days{n}};
        requireAgreement(sameLibraryDate(date::year_month_day{sd}, g), "date library");
        requireAgreement(sameLibraryDate(julian::year_month_day{sd}, j), "date library julian");
        requireAgreement(
            sameResult(peers::same_work::gregorian_to_date(jd), to_date(GregorianV, jd)),
            "neri same work");
        requireAgreement(sameResult(peers::same_work::julian_to_date(jd), to_date(JulianV, jd)),
                         "neri julian same work");
        if (jd >= IslamicEpochDay)
            requireAgreement(
                sameLibraryDate(islamic::year_month_day{sd}, to_date(IslamicCivil16, jd).date),
                "date library islamic");
    }
}

template <class F>
void registerDayToDate(const std::string& name, Day first, F f) {
    benchmark::RegisterBenchmark(
        name.c_str(), [first, f](benchmark::State& st) { inlineDayToDate(st, first, f); });
}

template <class F>
void registerDateToDay(const std::string& name, Variant v, Day first, F f) {
    benchmark::RegisterBenchmark(
        name.c_str(), [v, first, f](benchmark::State& st) { inlineDateToDay(st, v, first, f); });
}

std::int32_t fromUnix(Day jd) {
    return jd - peers::UnixEpochJd;
}

DateResult asDateResult(const peers::Ymd& p) {
    return DateResult{
        Status::valid,
        Date{static_cast<std::int32_t>(p.day), static_cast<std::int32_t>(p.month), p.year},
        YearFacts{}};
}

void registerPeers() {
    checkPeers();
    registerDayToDate("Peer/Neri/Gregorian/DayToDate", first_day,
                      [](Day jd) { return peers::neri::to_date(fromUnix(jd)); });
    // The peers' dates written as VESK's result (leap flag false): what the
    // wider result alone costs.
    registerDayToDate("Peer/Neri/Gregorian/DayToDate/AsDateResult", first_day,
                      [](Day jd) { return asDateResult(peers::neri::to_date(fromUnix(jd))); });
    registerDayToDate("Peer/Neri/Julian/DayToDate/AsDateResult", first_day, [](Day jd) {
        return asDateResult(peers::neri::julian_to_date(fromUnix(jd)));
    });
    // The fair peers: Neri and Schneider with the range check, the leap test
    // and the statuses, into VESK's result types.
    registerDayToDate("Peer/Neri/Gregorian/DayToDate/SameWork", first_day,
                      [](Day jd) { return peers::same_work::gregorian_to_date(jd); });
    registerDayToDate("Peer/Neri/Julian/DayToDate/SameWork", first_day,
                      [](Day jd) { return peers::same_work::julian_to_date(jd); });
    registerDateToDay("Peer/Neri/Gregorian/DateToDay/SameWork", GregorianV, first_day,
                      [](Date d) { return peers::same_work::gregorian_to_day(d); });
    registerDateToDay("Peer/Neri/Julian/DateToDay/SameWork", JulianV, first_day,
                      [](Date d) { return peers::same_work::julian_to_day(d); });
    registerDayToDate("Peer/Hinnant/Gregorian/DayToDate", first_day,
                      [](Day jd) { return peers::hinnant::civil_from_days(fromUnix(jd)); });
    registerDayToDate("Peer/DateLib/Gregorian/DayToDate", first_day, [](Day jd) {
        return date::year_month_day{date::sys_days{date::days{fromUnix(jd)}}};
    });
    registerDayToDate("Peer/Neri/Julian/DayToDate", first_day,
                      [](Day jd) { return peers::neri::julian_to_date(fromUnix(jd)); });
    registerDayToDate("Peer/DateLib/Julian/DayToDate", first_day, [](Day jd) {
        return julian::year_month_day{date::sys_days{date::days{fromUnix(jd)}}};
    });
    registerDayToDate("Peer/DateLib/Islamic/DayToDate", IslamicEpochDay, [](Day jd) {
        return islamic::year_month_day{date::sys_days{date::days{fromUnix(jd)}}};
    });
    registerDateToDay("Peer/Neri/Gregorian/DateToDay", GregorianV, first_day, [](Date d) {
        std::int32_t n = 0;
        return peers::neri::to_days_checked(d.year, d.month, d.day, n) ? n : -1;
    });
    registerDateToDay("Peer/Hinnant/Gregorian/DateToDay", GregorianV, first_day, [](Date d) {
        return peers::hinnant::days_from_civil(d.year, d.month, d.day);
    });
    registerDateToDay("Peer/DateLib/Gregorian/DateToDay", GregorianV, first_day, [](Date d) {
        const date::year_month_day ymd{date::year{d.year}, date::month(unsigned(d.month)),
                                       date::day(unsigned(d.day))};
        return ymd.ok() ? date::sys_days{ymd}.time_since_epoch().count() : -1;
    });
    registerDateToDay("Peer/Neri/Julian/DateToDay", JulianV, first_day, [](Date d) {
        std::int32_t n = 0;
        return peers::neri::julian_to_days_checked(d.year, d.month, d.day, n) ? n : -1;
    });
    registerDateToDay("Peer/DateLib/Julian/DateToDay", JulianV, first_day, [](Date d) {
        const julian::year_month_day ymd{julian::year{d.year}, julian::month(unsigned(d.month)),
                                         julian::day(unsigned(d.day))};
        return ymd.ok() ? date::sys_days{ymd}.time_since_epoch().count() : -1;
    });
    registerDateToDay("Peer/DateLib/Islamic/DateToDay", IslamicCivil16, IslamicEpochDay,
                      [](Date d) {
                          const islamic::year_month_day ymd{islamic::year{d.year},
                                                            islamic::month(unsigned(d.month)),
                                                            islamic::day(unsigned(d.day))};
                          return ymd.ok() ? date::sys_days{ymd}.time_since_epoch().count() : -1;
                      });
    // VESK over the Islamic peers' days.
    benchmark::RegisterBenchmark("Public/islamic/civil-16/DayToDate/FromEpoch", publicDayToDate,
                                 IslamicCivil16, IslamicEpochDay);
    benchmark::RegisterBenchmark("Public/islamic/civil-16/DateToDay/FromEpoch", publicDateToDay,
                                 IslamicCivil16, IslamicEpochDay);
}

// The per-calendar functions of the public interface, variant 1 (Islamic 3,
// the civil reckoning of the peers).
void registerPerCalendar() {
    registerDayToDate("Inline/Gregorian/DayToDate", first_day,
                      [](Day jd) { return fast::gregorian_to_date(jd); });
    registerDateToDay("Inline/Gregorian/DateToDay", GregorianV, first_day,
                      [](Date d) { return fast::gregorian_to_day(d); });
    registerDayToDate("Inline/Julian/DayToDate", first_day,
                      [](Day jd) { return fast::julian_to_date(1, jd); });
    registerDateToDay("Inline/Julian/DateToDay", JulianV, first_day,
                      [](Date d) { return fast::julian_to_day(1, d); });
    registerDayToDate("Inline/Islamic/DayToDate/FromEpoch", IslamicEpochDay,
                      [](Day jd) { return fast::islamic_to_date(3, jd); });
    registerDateToDay("Inline/Islamic/DateToDay/FromEpoch", IslamicCivil16, IslamicEpochDay,
                      [](Date d) { return fast::islamic_to_day(3, d); });
    const Variant egyptian{Calendar::egyptian, 1}, byzantine{Calendar::byzantine, 1},
        coptic{Calendar::coptic, 1}, persian{Calendar::persian, 3}, hebrew{Calendar::hebrew, 1};
    registerDayToDate("Inline/Egyptian/DayToDate", first_day,
                      [](Day jd) { return fast::egyptian_to_date(1, jd); });
    registerDateToDay("Inline/Egyptian/DateToDay", egyptian, first_day,
                      [](Date d) { return fast::egyptian_to_day(1, d); });
    registerDayToDate("Inline/Byzantine/DayToDate", first_day,
                      [](Day jd) { return fast::byzantine_to_date(1, jd); });
    registerDateToDay("Inline/Byzantine/DateToDay", byzantine, first_day,
                      [](Date d) { return fast::byzantine_to_day(1, d); });
    registerDayToDate("Inline/Coptic/DayToDate", first_day,
                      [](Day jd) { return fast::coptic_to_date(1, jd); });
    registerDateToDay("Inline/Coptic/DateToDay", coptic, first_day,
                      [](Date d) { return fast::coptic_to_day(1, d); });
    registerDayToDate("Inline/Persian/mutadid/DayToDate", first_day,
                      [](Day jd) { return fast::persian_to_date(3, jd); });
    registerDateToDay("Inline/Persian/mutadid/DateToDay", persian, first_day,
                      [](Date d) { return fast::persian_to_day(3, d); });
    registerDayToDate("Library/Hebrew/DayToDate", HebrewFirstDay,
                      [](Day jd) { return hebrew_to_date(jd); });
    registerDateToDay("Library/Hebrew/DateToDay", hebrew, HebrewFirstDay,
                      [](Date d) { return hebrew_to_day(d); });
}

const bool registered = [] {
    for (int k = 0; k <= static_cast<int>(Calendar::persian); ++k) {
        for (int v = 1; v <= variant_count(static_cast<Calendar>(k)); ++v) {
            const Variant pv{static_cast<Calendar>(k), static_cast<std::uint8_t>(v)};
            const std::string key(variant_key(pv));
            benchmark::RegisterBenchmark(("Public/" + key + "/DayToDate").c_str(), publicDayToDate,
                                         pv, firstDayOf(pv));
            benchmark::RegisterBenchmark(("Public/" + key + "/DateToDay").c_str(), publicDateToDay,
                                         pv, firstDayOf(pv));
        }
    }
    registerPeers();
    registerPerCalendar();
    for (int k = 0; k <= static_cast<int>(Calendar::persian); ++k) {
        const auto kind = static_cast<Calendar>(k);
        for (int v = 1; v <= variant_count(static_cast<Calendar>(k)); ++v) {
            const std::string name = std::string(KindNames[k]) + "/" + std::to_string(v);
            benchmark::RegisterBenchmark(("Session/DayToDate/" + name).c_str(), engineDayToDate,
                                         kind, v);
            benchmark::RegisterBenchmark(("Session/DateToDay/" + name).c_str(), engineDateToDay,
                                         kind, v);
        }
    }
    // ICU over the same days (Islamic from its epoch: ICU refuses fields of
    // earlier years).
    const std::pair<const char*, Day> icu[] = {{"gregorian", first_day},
                                               {"julian", first_day},
                                               {"hebrew", HebrewFirstDay},
                                               {"islamic-civil", IslamicEpochDay},
                                               {"islamic-tbla", IslamicEpochDay - 1},
                                               {"coptic", first_day}};
    for (const auto& [which, first] : icu) {
        benchmark::RegisterBenchmark((std::string("IcuDayToDate/") + which).c_str(), icuDayToDate,
                                     std::string(which), first);
        benchmark::RegisterBenchmark((std::string("IcuDateToDay/") + which).c_str(), icuDateToDay,
                                     std::string(which), first);
    }
    // The calendars of the library only, and ICU's counterparts over the same
    // days: ethiopic and ethiopic-amete-alem for the Ethiopian eras, indian
    // for the Indian national, gregorian (above) for the ISO week, whose year
    // is the Gregorian year of its Thursday, and persian for both Solar Hijri
    // cycles. ICU has no French Republican or Bahai calendar: persian, its
    // arithmetic solar calendar (a year start from a leap rule, months of 31
    // and 30 days), is the comparator for Romme's rule and the western rule.
    for (int k = static_cast<int>(Calendar::french); k < all_calendar_count; ++k) {
        for (int n = 1; n <= variant_count(static_cast<Calendar>(k)); ++n) {
            const Variant v{static_cast<Calendar>(k), static_cast<std::uint8_t>(n)};
            const std::string key(variant_key(v));
            benchmark::RegisterBenchmark(("Calendars/" + key + "/DayToDate").c_str(),
                                         addedDayToDate, v);
            benchmark::RegisterBenchmark(("Calendars/" + key + "/DateToDay").c_str(),
                                         addedDateToDay, v);
        }
    }
    for (const char* which : {"ethiopic", "ethiopic-amete-alem", "persian", "indian"}) {
        benchmark::RegisterBenchmark((std::string("IcuDayToDate/") + which).c_str(), icuDayToDate,
                                     std::string(which), first_day);
        benchmark::RegisterBenchmark((std::string("IcuDateToDay/") + which).c_str(), icuDateToDay,
                                     std::string(which), first_day);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
