// The kernels of the batch conversions, one set per instruction set, and
// how one is chosen. Internal to the library and its tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "vesk/batch.h"
#include "vesk/types.h"

namespace vesk {
inline namespace v1 {
namespace batch {

// The instruction sets a kernel set is built for. On arm64 the baseline
// kernels are NEON code (NEON is part of the base architecture).
enum class Isa : std::uint8_t { baseline, avx2, avx512 };
inline constexpr Isa all_isas[] = {Isa::baseline, Isa::avx2, Isa::avx512};

// Column pointers of one call, the lengths already checked. leap and
// hebrew_year_length may be null (the column was not asked for).
struct DateOut {
    std::int32_t* day;
    std::int32_t* month;
    std::int32_t* year;
    Status* status;
    unsigned char* leap;
    std::int16_t* hebrew_year_length;  // Hebrew's kernels write it
};
struct DateIn {
    const std::int32_t* day;
    const std::int32_t* month;
    const std::int32_t* year;
};

// One set of kernels: false where the variant has none in it, so that the
// caller converts element by element with the single call.
struct KernelSet {
    bool (*to_dates)(Variant v, const Day* days, std::size_t n, const DateOut& out) noexcept;
    bool (*to_days)(Variant v, const DateIn& in, std::size_t n, Day* days, Status* st) noexcept;
};

// The set built for an instruction set; null where this build has none
// (AVX2 and AVX-512 off x86-64).
const KernelSet* kernel_set(Isa isa) noexcept;

// The processor and its operating system run the instruction set.
bool isa_supported(Isa isa) noexcept;

// The set the public calls use: the widest one supported, at most the one
// named by the environment variable VESK_BATCH_KERNEL (baseline, avx2,
// avx512), read once.
Isa chosen_isa() noexcept;

std::string_view isa_name(Isa isa) noexcept;

// The public calls on a given instruction set, for the tests and the
// benchmark; the set must be supported.
Status to_dates_on(Isa isa, Variant v, std::span<const Day> days, const DateColumns& out) noexcept;
Status to_days_on(Isa isa, Variant v, const DateColumnsView& dates, std::span<Day> days,
                  std::span<Status> statuses) noexcept;

}  // namespace batch
}  // namespace v1
}  // namespace vesk
