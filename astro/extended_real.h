// Whether this build has the 80-bit extended real of the x87 unit, in which
// the astronomical calendars are defined. Without it (arm64, or a compiler
// whose long double is narrower or wider) the conversions read only the
// generated tables and the computations are left out. Defining
// VESK_NO_EXTENDED_REAL leaves them out on x86 as well.
#pragma once

#include <cfloat>

#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__)) && \
    !defined(VESK_NO_EXTENDED_REAL)
#define VESK_EXTENDED_REAL 1
#else
#define VESK_EXTENDED_REAL 0
#endif
