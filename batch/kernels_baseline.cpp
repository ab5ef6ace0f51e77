// The kernels in the processor's base instruction set (x86-64, or arm64
// with NEON).
#include "batch/kernel_bodies.h"

VESK_BATCH_KERNEL_SET(baseline_kernels, )
