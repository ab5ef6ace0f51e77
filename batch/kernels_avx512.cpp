// The kernels in AVX-512 with its byte, word and double-word parts (x86-64
// only): the narrow status and leap columns need the byte and word forms.
#if defined(__x86_64__)
#include "batch/kernel_bodies.h"

VESK_BATCH_KERNEL_SET(avx512_kernels, __attribute__((target("avx512f,avx512bw,avx512vl,avx512dq"))),
                      Isa::avx512, false)
#endif
