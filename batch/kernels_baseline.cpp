// The kernels in the processor's base instruction set (x86-64 with SSE2, or
// arm64 with NEON).
#include "batch/kernel_bodies.h"

#if defined(__x86_64__)
VESK_BATCH_KERNEL_SET(baseline_kernels, , Isa::baseline, true)
#else
VESK_BATCH_KERNEL_SET(baseline_kernels, , Isa::baseline, false)
#endif
