// Every kernel set against the single calls: the dates of every day of the
// range (and a few days past each end) and the days of those dates back, on
// each instruction set the machine has and on the baseline forced; then the
// days of a grid of fields, statuses included, for every variant.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "batch/kernels.h"
#include "tests/batch/batch_support.h"
#include "tests/support/parallel_days.h"
#include "vesk/batch.h"
#include "vesk/vesk.h"

namespace vesk::testing {
namespace {

using batch::Isa;

// The variant has a kernel in the set (a call with no elements tells,
// writing nothing).
bool hasDatesKernel(Isa isa, Variant v) {
    const batch::DateOut none{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return batch::kernel_set(isa)->to_dates(v, nullptr, 0, none);
}

bool hasDaysKernel(Isa isa, Variant v) {
    const batch::DateIn none{nullptr, nullptr, nullptr};
    return batch::kernel_set(isa)->to_days(v, none, 0, nullptr, nullptr);
}

// Converts days (every step-th of [a, b]) on isa both ways and notes each
// element where a column differs from the single call.
void compareBlock(Isa isa, Variant v, std::int64_t a, std::int64_t b,
                  std::vector<std::string>& notes) {
    const std::int64_t step = days::sweepStep();
    // One element more in front, so that the columns start off any vector
    // boundary.
    std::vector<Day> storage(1);
    for (std::int64_t d = a; d <= b; d += step)
        storage.push_back(static_cast<Day>(d));
    const std::span<const Day> in = std::span<const Day>(storage).subspan(1);
    OwnedDates out(in.size() + 1);
    DateColumns cols = out.columns();
    const auto tail = [](auto s) { return s.subspan(1); };
    cols = DateColumns{tail(cols.day),
                       tail(cols.month),
                       tail(cols.year),
                       tail(cols.status),
                       tail(cols.leap),
                       tail(cols.uighur_month_length),
                       tail(cols.hebrew_year_length)};
    ASSERT_EQ(batch::to_dates_on(isa, v, in, cols), Status::valid);
    std::vector<Day> back(in.size());
    std::vector<Status> backStatus(in.size());
    ASSERT_EQ(batch::to_days_on(isa, v, DateColumnsView{cols.day, cols.month, cols.year}, back,
                                backStatus),
              Status::valid);
    for (std::size_t i = 0; i < in.size() && notes.size() < 5; ++i) {
        const DateResult r = to_date(v, in[i]);
        const DayResult rb = to_day(v, Date{cols.day[i], cols.month[i], cols.year[i]});
        if (r.status != cols.status[i] || r.date.day != cols.day[i] ||
            r.date.month != cols.month[i] || r.date.year != cols.year[i] ||
            r.facts.leap != cols.leap[i] ||
            r.facts.uighur_month_length != cols.uighur_month_length[i] ||
            r.facts.hebrew_year_length != cols.hebrew_year_length[i] ||
            rb.status != backStatus[i] || rb.day != back[i]) {
            std::ostringstream s;
            s << batch::isa_name(isa) << " " << variantText(v) << " day " << in[i] << ": single "
              << static_cast<int>(r.status) << " " << r.date.day << "." << r.date.month << "."
              << r.date.year << " leap " << r.facts.leap << ", batch "
              << static_cast<int>(cols.status[i]) << " " << cols.day[i] << "." << cols.month[i]
              << "." << cols.year[i] << " leap " << cols.leap[i] << "; back single "
              << static_cast<int>(rb.status) << " " << rb.day << ", batch "
              << static_cast<int>(backStatus[i]) << " " << back[i];
            notes.push_back(s.str());
        }
    }
}

void sweep(Isa isa, Variant v) {
    const auto notes =
        days::overDayBlocks(first_day - 64, last_day + 64, 1 << 18,
                            [&](std::int64_t a, std::int64_t b, std::vector<std::string>& n) {
                                compareBlock(isa, v, a, b, n);
                            });
    for (const auto& n : notes)
        ADD_FAILURE() << n;
}

class KernelSet : public ::testing::TestWithParam<Isa> {};

TEST_P(KernelSet, EveryDayBothWaysAsTheSingleCalls) {
    VESK_SKIP_UNLESS_SUPPORTED(GetParam());
    int datesKernels = 0, daysKernels = 0;
    for (Variant v : allVariants()) {
        datesKernels += hasDatesKernel(GetParam(), v);
        daysKernels += hasDaysKernel(GetParam(), v);
        if (hasDatesKernel(GetParam(), v) || hasDaysKernel(GetParam(), v)) sweep(GetParam(), v);
    }
    // Every variant of vesk/fast.h and Hebrew both ways, but the days of the
    // Gregorian, Julian, Byzantine and Islamic variants in SSE2 alone.
    EXPECT_EQ(datesKernels, 21);
    EXPECT_TRUE(hasDatesKernel(GetParam(), Variant{Calendar::hebrew, 1}));
#if defined(__x86_64__)
    EXPECT_EQ(daysKernels, GetParam() == Isa::baseline ? 12 : 21);
#else
    EXPECT_EQ(daysKernels, 21);
#endif
}

// The days of every combination of fields near the edges of months, years
// and the range, and of the 32-bit extremes.
TEST_P(KernelSet, GridOfFieldsAsTheSingleCall) {
    VESK_SKIP_UNLESS_SUPPORTED(GetParam());
    const std::vector<std::int32_t> dayValues = {INT_MIN, -1, 0,  1,  2,  5,  6,   7,      27,
                                                 28,      29, 30, 31, 32, 33, 100, INT_MAX};
    std::vector<std::int32_t> monthValues = {INT_MIN, -1, INT_MAX, 255, 256};
    for (int m = 0; m <= 15; ++m)
        monthValues.push_back(m);
    std::vector<std::int32_t> yearValues = {
        INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX - 1, -10001, -10000, -6001, -6000, -5601,
        -5600,   -4751,       -4750,   -4749,       -4714,  -4713,  -4712, -401,  -400,
        -101,    -100,        -5,      -4,          -1,     0,      1,     2,     3,
        4,       100,         200,     400,         1582,   1700,   1900,  2000,  2100,
        22665,   22666,       22667,   22722,       22723,  24000,  24001, 24311, 24312,
        26427,   26428,       26430,   26431,       30000,  30001};
    std::vector<std::int32_t> d, m, y;
    for (std::int32_t yy : yearValues)
        for (std::int32_t mm : monthValues)
            for (std::int32_t dd : dayValues) {
                d.push_back(dd);
                m.push_back(mm);
                y.push_back(yy);
            }
    std::vector<Day> out(d.size(), 0x5555);
    std::vector<Status> status(d.size(), static_cast<Status>(0x5555));
    for (Variant v : allVariants()) {
        ASSERT_EQ(batch::to_days_on(GetParam(), v, DateColumnsView{d, m, y}, out, status),
                  Status::valid);
        // The grid reaches every status Hebrew has, each check of its order.
        if (v == Variant{Calendar::hebrew, 1}) {
            for (Status s : {Status::not_representable, Status::valid, Status::day_beyond_month,
                             Status::too_early, Status::month_absent, Status::heshvan_short,
                             Status::kislev_short, Status::too_late})
                EXPECT_NE(std::find(status.begin(), status.end(), s), status.end())
                    << static_cast<int>(s);
        }
        int wrong = 0;
        for (std::size_t i = 0; i < d.size() && wrong < 5; ++i) {
            const DayResult r = to_day(v, Date{d[i], m[i], y[i]});
            if (r.status != status[i] || r.day != out[i]) {
                ++wrong;
                ADD_FAILURE() << batch::isa_name(GetParam()) << " " << variantText(v) << " " << d[i]
                              << "." << m[i] << "." << y[i] << ": single "
                              << static_cast<int>(r.status) << " " << r.day << ", batch "
                              << static_cast<int>(status[i]) << " " << out[i];
            }
        }
    }
}

// The days no sweep reaches, for every variant.
TEST_P(KernelSet, ExtremeDaysAsTheSingleCall) {
    VESK_SKIP_UNLESS_SUPPORTED(GetParam());
    const std::vector<Day> in = {INT_MIN,  INT_MIN + 1, -1000000, -2,          -1,
                                 0,        1,           9999998,  9999999,     10000000,
                                 10000001, 347997,      347998,   INT_MAX - 1, INT_MAX};
    for (Variant v : allVariants()) {
        OwnedDates out(in.size());
        ASSERT_EQ(batch::to_dates_on(GetParam(), v, in, out.columns()), Status::valid);
        for (std::size_t i = 0; i < in.size(); ++i) {
            const DateResult r = to_date(v, in[i]);
            EXPECT_EQ(r.status, out.status[i]) << variantText(v) << " " << in[i];
            EXPECT_EQ(r.date, (Date{out.day[i], out.month[i], out.year[i]}))
                << variantText(v) << " " << in[i];
            EXPECT_EQ(r.facts.leap, out.leap[i]) << variantText(v) << " " << in[i];
            EXPECT_EQ(r.facts.hebrew_year_length, out.hebrew[i]) << variantText(v) << " " << in[i];
            EXPECT_EQ(r.facts.uighur_month_length, out.uighur[i]) << variantText(v) << " " << in[i];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Isa, KernelSet, ::testing::Values(Isa::baseline, Isa::avx2, Isa::avx512),
                         [](const auto& info) { return std::string(batch::isa_name(info.param)); });

// The calendars without a kernel (the astronomical ones, Day Number,
// the Western regions, and the variants the compiler does not vectorise)
// through the public calls, on every day.
TEST(BatchSweep, VariantsWithoutKernelAsTheSingleCalls) {
    for (Variant v : allVariants())
        if (!hasDatesKernel(batch::chosen_isa(), v) && !hasDaysKernel(batch::chosen_isa(), v))
            sweep(batch::chosen_isa(), v);
}

}  // namespace
}  // namespace vesk::testing
