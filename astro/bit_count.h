// The number of set bits of a word, inline on every target. The x86-64
// baseline has no POPCNT instruction, and there std::popcount becomes a
// library call that costs more than the table lookups around it; the
// instruction is taken when the processor has it (every one since 2008).
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

namespace vesk {
inline namespace v1 {

constexpr int countBitsArithmetic(std::uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555u);
    x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<int>((x * 0x0101010101010101u) >> 56);
}

constexpr int countBits(std::uint64_t x) {
#if defined(__POPCNT__) || !(defined(__x86_64__) || defined(__i386__))
    return std::popcount(x);
#else
    if (std::is_constant_evaluated() || !__builtin_cpu_supports("popcnt"))
        return countBitsArithmetic(x);
    std::uint64_t n;
    asm("popcnt %1, %0" : "=r"(n) : "rm"(x) : "cc");
    return static_cast<int>(n);
#endif
}

}  // namespace v1
}  // namespace vesk
