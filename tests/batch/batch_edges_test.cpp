// The batch calls' edges: empty spans, spans of different lengths (a
// status, nothing written), optional columns, overlapping columns, and the
// widest kernel set chosen.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <span>
#include <string_view>
#include <vector>

#include "batch/kernels.h"
#include "tests/batch/batch_support.h"
#include "vesk/batch.h"
#include "vesk/vesk.h"

namespace vesk::testing {
namespace {

constexpr Variant gregorian{Calendar::gregorian, 1};
constexpr Variant hebrew{Calendar::hebrew, 1};

TEST(BatchEdges, EmptySpansConvertNothing) {
    for (Variant v : {gregorian, hebrew}) {
        EXPECT_EQ(to_dates(v, {}, DateColumns{}), Status::valid);
        EXPECT_EQ(to_days(v, DateColumnsView{}, {}, {}), Status::valid);
    }
}

// Each column in turn one element short or long: refused, every column
// left as it was.
TEST(BatchEdges, ColumnsOfAnotherLengthAreRefusedUntouched) {
    const std::vector<Day> in = {2451545, 2451546, 2451547};
    for (Variant v : {gregorian, hebrew})
        for (int column = 0; column < 7; ++column)
            for (std::size_t size : {in.size() - 1, in.size() + 1}) {
                OwnedDates out(in.size() + 1);
                DateColumns c = out.columns();
                const auto cut = [&](auto s, int k) {
                    return s.subspan(0, k == column ? size : in.size());
                };
                c = DateColumns{cut(c.day, 0),
                                cut(c.month, 1),
                                cut(c.year, 2),
                                cut(c.status, 3),
                                cut(c.leap, 4),
                                cut(c.uighur_month_length, 5),
                                cut(c.hebrew_year_length, 6)};
                EXPECT_EQ(to_dates(v, in, c), Status::not_representable) << column << " " << size;
                EXPECT_EQ(out.day, std::vector<std::int32_t>(in.size() + 1, 0x55555555));
                EXPECT_EQ(out.status,
                          std::vector<Status>(in.size() + 1, static_cast<Status>(0x5555)));
            }
    std::vector<std::int32_t> d = {1, 2}, m = {1, 1}, y = {2000, 2000}, shortY = {2000};
    std::vector<Day> days(2, 7);
    std::vector<Status> st(2, Status::too_late), shortSt(1, Status::too_late);
    EXPECT_EQ(to_days(gregorian, DateColumnsView{d, m, shortY}, days, st),
              Status::not_representable);
    EXPECT_EQ(to_days(gregorian, DateColumnsView{d, m, y}, days, shortSt),
              Status::not_representable);
    EXPECT_EQ(to_days(gregorian, DateColumnsView{d, m, y}, std::span<Day>(days).first(1), st),
              Status::not_representable);
    EXPECT_EQ(days, (std::vector<Day>{7, 7}));
    EXPECT_EQ(st, (std::vector<Status>{Status::too_late, Status::too_late}));
}

TEST(BatchEdges, OptionalColumnsMayBeLeftOut) {
    const std::vector<Day> in = {2451604, 2451605};  // 29 Feb and 1 Mar 2000
    std::vector<std::int32_t> d(2), m(2), y(2);
    std::vector<Status> st(2);
    EXPECT_EQ(to_dates(gregorian, in, DateColumns{d, m, y, st, {}, {}, {}}), Status::valid);
    EXPECT_EQ(d, (std::vector<std::int32_t>{29, 1}));
    EXPECT_EQ(m, (std::vector<std::int32_t>{2, 3}));
    // The Hebrew facts where asked for.
    std::vector<std::int16_t> length(2, -1);
    EXPECT_EQ(to_dates(hebrew, in, DateColumns{d, m, y, st, {}, {}, length}), Status::valid);
    EXPECT_EQ(length[0], to_date(hebrew, in[0]).facts.hebrew_year_length);
    EXPECT_NE(length[0], 0);
}

// Converting in place (the days column reused as the output's day) and
// through columns that share memory gives what the single calls give in
// order, element by element.
TEST(BatchEdges, OverlappingColumnsConvertInOrder) {
    std::vector<std::int32_t> buffer(64);
    std::iota(buffer.begin(), buffer.end(), 2451545);
    const std::vector<std::int32_t> original = buffer;
    std::vector<std::int32_t> m(64), y(64);
    std::vector<Status> st(64);
    ASSERT_EQ(to_dates(gregorian, buffer, DateColumns{buffer, m, y, st, {}, {}, {}}),
              Status::valid);
    for (std::size_t i = 0; i < 64; ++i) {
        const DateResult r = to_date(gregorian, original[i]);
        EXPECT_EQ(buffer[i], r.date.day);
        EXPECT_EQ(m[i], r.date.month);
    }
    // Month and year in one column: the year, written last, stays.
    std::vector<std::int32_t> d(64), both(64);
    ASSERT_EQ(to_dates(gregorian, original, DateColumns{d, both, both, st, {}, {}, {}}),
              Status::valid);
    EXPECT_EQ(both[0], 2000);
    // Days written over the years they come from.
    std::vector<std::int32_t> dd(64, 1), mm(64, 1), yy(64);
    std::iota(yy.begin(), yy.end(), 1990);
    std::vector<Status> s2(64);
    ASSERT_EQ(to_days(gregorian, DateColumnsView{dd, mm, yy}, yy, s2), Status::valid);
    for (std::size_t i = 0; i < 64; ++i)
        EXPECT_EQ(yy[i], to_day(gregorian, Date{1, 1, 1990 + static_cast<int>(i)}).day);
}

// The public calls run the widest set the processor has unless the
// environment caps it.
TEST(BatchEdges, WidestSupportedSetIsChosen) {
    using batch::Isa;
    const char* cap = std::getenv("VESK_BATCH_KERNEL");
    if (cap != nullptr) GTEST_SKIP() << "VESK_BATCH_KERNEL=" << cap;
    Isa widest = Isa::baseline;
    for (Isa isa : batch::all_isas)
        if (batch::kernel_set(isa) != nullptr && batch::isa_supported(isa)) widest = isa;
    EXPECT_EQ(batch::chosen_isa(), widest);
}

// VESK_BATCH_KERNEL caps the choice (the ctests batch_kernel_capped_* set
// it to baseline and avx2).
TEST(BatchEdges, EnvironmentCapsTheSet) {
    using batch::Isa;
    const char* cap = std::getenv("VESK_BATCH_KERNEL");
    if (cap == nullptr) GTEST_SKIP() << "VESK_BATCH_KERNEL not set";
    const std::string_view name(cap);
    if (name == "baseline") {
        EXPECT_EQ(batch::chosen_isa(), Isa::baseline);
    } else if (name == "avx2") {
        const bool avx2 =
            batch::kernel_set(Isa::avx2) != nullptr && batch::isa_supported(Isa::avx2);
        EXPECT_EQ(batch::chosen_isa(), avx2 ? Isa::avx2 : Isa::baseline);
    } else {
        GTEST_SKIP() << "VESK_BATCH_KERNEL=" << cap;
    }
}

}  // namespace
}  // namespace vesk::testing
