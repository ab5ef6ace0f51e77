// Which kernel set runs: the processor's features, read once, capped by the
// environment variable VESK_BATCH_KERNEL.
#include <cstdlib>
#include <string_view>

#include "batch/kernels.h"

namespace vesk {
inline namespace v1 {
namespace batch {

extern const KernelSet baseline_kernels;
#if defined(__x86_64__)
extern const KernelSet avx2_kernels;
extern const KernelSet avx512_kernels;
#endif

const KernelSet* kernel_set(Isa isa) noexcept {
    switch (isa) {
        case Isa::baseline:
            return &baseline_kernels;
#if defined(__x86_64__)
        case Isa::avx2:
            return &avx2_kernels;
        case Isa::avx512:
            return &avx512_kernels;
#endif
        default:
            return nullptr;
    }
}

bool isa_supported(Isa isa) noexcept {
#if defined(__x86_64__)
    // The features may be asked for by a static initializer that runs before
    // the one of libgcc that reads them.
    __builtin_cpu_init();
#endif
    switch (isa) {
        case Isa::baseline:
            return true;
#if defined(__x86_64__)
        case Isa::avx2:
            return __builtin_cpu_supports("avx2");
        case Isa::avx512:
            return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                   __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq");
#endif
        default:
            return false;
    }
}

std::string_view isa_name(Isa isa) noexcept {
    switch (isa) {
        case Isa::baseline:
            return "baseline";
        case Isa::avx2:
            return "avx2";
        case Isa::avx512:
            return "avx512";
    }
    return "";
}

namespace {

Isa widest_supported() noexcept {
    Isa cap = Isa::avx512;
    if (const char* text = std::getenv("VESK_BATCH_KERNEL"); text != nullptr)
        for (Isa isa : all_isas)
            if (isa_name(isa) == text) cap = isa;
    Isa best = Isa::baseline;
    for (Isa isa : all_isas)
        if (isa <= cap && kernel_set(isa) != nullptr && isa_supported(isa)) best = isa;
    return best;
}

}  // namespace

Isa chosen_isa() noexcept {
    static const Isa chosen = widest_supported();
    return chosen;
}

}  // namespace batch
}  // namespace v1
}  // namespace vesk
