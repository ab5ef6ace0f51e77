// The floor of the batch kernels: copies with the same column traffic as
// to_dates (one 4-byte column read; three 4-byte, one 2-byte and one 1-byte
// column written) and to_days (three read; a 4-byte and a 2-byte written),
// in the widest instruction set the processor has.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vesk::bench {

void copy_dates(const std::int32_t* days, std::size_t n, std::int32_t* day, std::int32_t* month,
                std::int32_t* year, std::int16_t* status, std::uint8_t* leap) noexcept;
void copy_days(const std::int32_t* day, const std::int32_t* month, const std::int32_t* year,
               std::size_t n, std::int32_t* days, std::int16_t* status) noexcept;

}  // namespace vesk::bench
