// The loops around the batch kernels: reading a chunk of an input column
// as the kernels' 32-bit values, and fixing up the statuses and refused
// rows after them. The loops are built for each instruction set the batch
// kernels have and chosen once by the processor's features; the choices
// of a call (the column's kind, rows without a value, Hebrew facts) are
// made once per chunk, outside them.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>

#include "python/arguments.h"
#include "vesk/types.h"

namespace vesk::python::chunks {

// The batch kernels take 32-bit columns; a slice is handed over in chunks
// that stay in the first-level cache between the loops.
inline constexpr std::size_t Size = 1024;

// A value of more than 32 bits, as one the library refuses.
inline constexpr std::int32_t Refused = INT32_MIN;

// The columns of dates of one chunk, as the module returns them; length is
// null but for the Hebrew calendar.
struct DateChunk {
    std::int32_t* day;
    std::int32_t* month;
    std::int32_t* year;
    bool* leap;
    std::int16_t* length;
    std::int16_t* status;
    bool* ok;
};

// One set of loops. None of the columns a loop is given may overlap.
struct Loops {
    // out[k] = in[k] where it fits in 32 bits, else Refused.
    void (*narrow)(const std::int64_t* in, std::size_t n, std::int32_t* out);
    // The same, and beyond[k] = true where in[k] does not fit, else unchanged.
    void (*narrow_marking)(const std::int64_t* in, std::size_t n, std::int32_t* out, bool* beyond);
    // After the kernel of dates: each row's status (preset's where it is
    // not 0), ok, and zeros in the fields of a refused row, which are no
    // date. [preset given][Hebrew lengths].
    void (*fix_dates[2][2])(const DateChunk& c, const Status* statuses, const std::int16_t* preset,
                            std::size_t n);
    // After the kernel of days: the same, a row marked beyond refused as
    // not representable. [preset given][beyond given].
    void (*fix_days[2][2])(std::int32_t* day, std::int16_t* status, bool* ok,
                           const Status* statuses, const bool* beyond, const std::int16_t* preset,
                           std::size_t n);
};

// The widest set the processor runs, chosen once.
const Loops& loops();

// The n values of c from row at, as the kernels read them: in place where
// the column holds them already (32-bit values), else narrowed into out.
// beyond[k] (when not null) is set where a value does not fit in 32 bits
// and left alone elsewhere. Rows without a value are read as any other:
// the fix-up gives them their status whatever the kernel made of them.
const std::int32_t* values(const Loops& l, const Column& c, std::size_t at, std::size_t n,
                           std::int32_t* out, bool* beyond);

// A column that may hold values beyond 32 bits.
inline bool may_exceed(const Column& c) {
    return c.constant ? !fits_32_bits(c.value) : c.wide != nullptr;
}

}  // namespace vesk::python::chunks
