// The public batch calls: the columns' lengths checked, then the chosen
// kernel set, or the single call element by element for the calendars
// without a kernel and for columns that overlap.
#include "vesk/batch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "batch/kernels.h"
#include "vesk/vesk.h"

namespace vesk {
inline namespace v1 {

namespace batch {
namespace {

// The bytes a span covers, as addresses compared as integers (pointers of
// different objects cannot be ordered otherwise).
struct Bytes {
    std::uintptr_t begin = 0, end = 0;
};
template <class T>
Bytes bytes_of(std::span<T> s) noexcept {
    const auto b = reinterpret_cast<std::uintptr_t>(s.data());
    return Bytes{b, b + s.size_bytes()};
}

// Some written column shares a byte with another column or the input. The
// kernels assume not; the element loop is defined for it.
bool any_overlap(std::initializer_list<Bytes> written, std::initializer_list<Bytes> read) noexcept {
    // An empty span meets nothing, wherever it points.
    const auto meet = [](Bytes a, Bytes b) {
        return a.begin < a.end && b.begin < b.end && a.begin < b.end && b.begin < a.end;
    };
    for (auto w = written.begin(); w != written.end(); ++w) {
        for (auto o = w + 1; o != written.end(); ++o)
            if (meet(*w, *o)) return true;
        for (const Bytes& r : read)
            if (meet(*w, r)) return true;
    }
    return false;
}

bool optional_fits(std::size_t size, std::size_t n) noexcept {
    return size == 0 || size == n;
}

void dates_one_by_one(Variant v, std::span<const Day> days, const DateColumns& out) noexcept {
    for (std::size_t i = 0; i < days.size(); ++i) {
        const DateResult r = to_date(v, days[i]);
        out.day[i] = r.date.day;
        out.month[i] = r.date.month;
        out.year[i] = r.date.year;
        out.status[i] = r.status;
        if (!out.leap.empty()) out.leap[i] = r.facts.leap;
        if (!out.uighur_month_length.empty())
            out.uighur_month_length[i] = r.facts.uighur_month_length;
        if (!out.hebrew_year_length.empty()) out.hebrew_year_length[i] = r.facts.hebrew_year_length;
    }
}

void days_one_by_one(Variant v, const DateColumnsView& in, std::span<Day> days,
                     std::span<Status> statuses) noexcept {
    for (std::size_t i = 0; i < days.size(); ++i) {
        const DayResult r = to_day(v, Date{in.day[i], in.month[i], in.year[i]});
        days[i] = r.day;
        statuses[i] = r.status;
    }
}

}  // namespace

Status to_dates_on(Isa isa, Variant v, std::span<const Day> days, const DateColumns& out) noexcept {
    const std::size_t n = days.size();
    if (out.day.size() != n || out.month.size() != n || out.year.size() != n ||
        out.status.size() != n || !optional_fits(out.leap.size(), n) ||
        !optional_fits(out.uighur_month_length.size(), n) ||
        !optional_fits(out.hebrew_year_length.size(), n))
        return Status::not_representable;
    if (n == 0) return Status::valid;
    const KernelSet* set = kernel_set(isa);
    const bool overlap = any_overlap(
        {bytes_of(out.day), bytes_of(out.month), bytes_of(out.year), bytes_of(out.status),
         bytes_of(out.leap), bytes_of(out.uighur_month_length), bytes_of(out.hebrew_year_length)},
        {bytes_of(days)});
    const DateOut o{out.day.data(),
                    out.month.data(),
                    out.year.data(),
                    out.status.data(),
                    out.leap.empty() ? nullptr : reinterpret_cast<unsigned char*>(out.leap.data()),
                    out.hebrew_year_length.empty() ? nullptr : out.hebrew_year_length.data()};
    if (set == nullptr || overlap || !set->to_dates(v, days.data(), n, o)) {
        dates_one_by_one(v, days, out);
        return Status::valid;
    }
    // The kernels serve no Uighur calendar, and only Hebrew's write its
    // year lengths.
    std::fill(out.uighur_month_length.begin(), out.uighur_month_length.end(), std::uint8_t{0});
    if (v.calendar != Calendar::hebrew)
        std::fill(out.hebrew_year_length.begin(), out.hebrew_year_length.end(), std::int16_t{0});
    return Status::valid;
}

Status to_days_on(Isa isa, Variant v, const DateColumnsView& dates, std::span<Day> days,
                  std::span<Status> statuses) noexcept {
    const std::size_t n = days.size();
    if (dates.day.size() != n || dates.month.size() != n || dates.year.size() != n ||
        statuses.size() != n)
        return Status::not_representable;
    if (n == 0) return Status::valid;
    const KernelSet* set = kernel_set(isa);
    const bool overlap =
        any_overlap({bytes_of(days), bytes_of(statuses)},
                    {bytes_of(dates.day), bytes_of(dates.month), bytes_of(dates.year)});
    const DateIn in{dates.day.data(), dates.month.data(), dates.year.data()};
    if (set == nullptr || overlap || !set->to_days(v, in, n, days.data(), statuses.data()))
        days_one_by_one(v, dates, days, statuses);
    return Status::valid;
}

}  // namespace batch

Status to_dates(Variant v, std::span<const Day> days, const DateColumns& out) noexcept {
    return batch::to_dates_on(batch::chosen_isa(), v, days, out);
}

Status to_days(Variant v, const DateColumnsView& dates, std::span<Day> days,
               std::span<Status> statuses) noexcept {
    return batch::to_days_on(batch::chosen_isa(), v, dates, days, statuses);
}

}  // namespace v1
}  // namespace vesk
