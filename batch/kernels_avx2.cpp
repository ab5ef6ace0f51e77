// The kernels in AVX2 (x86-64 only).
#if defined(__x86_64__)
#include "batch/kernel_bodies.h"

VESK_BATCH_KERNEL_SET(avx2_kernels, __attribute__((target("avx2"))), Isa::avx2, false)
#endif
