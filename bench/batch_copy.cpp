// Built at -O3 (bench/CMakeLists.txt), each loop in three instruction sets
// chosen at run time, as the kernels are.
#include "bench/batch_copy.h"

namespace vesk::bench {
namespace {

// The copies mix the inputs so that no store is a plain memcpy the
// compiler could turn into a library call of another speed.
#define VESK_COPY_DATES_BODY                      \
    for (std::size_t i = 0; i < n; ++i) {         \
        const std::int32_t x = days[i];           \
        day[i] = x;                               \
        month[i] = x + 1;                         \
        year[i] = x + 2;                          \
        status[i] = static_cast<std::int16_t>(x); \
        leap[i] = static_cast<std::uint8_t>(x);   \
    }
#define VESK_COPY_DAYS_BODY                                 \
    for (std::size_t i = 0; i < n; ++i) {                   \
        const std::int32_t x = day[i] + month[i] + year[i]; \
        days[i] = x;                                        \
        status[i] = static_cast<std::int16_t>(x);           \
    }
#define VESK_COPY_DATES_ARGS                                                          \
    const std::int32_t *__restrict days, std::size_t n, std::int32_t *__restrict day, \
        std::int32_t *__restrict month, std::int32_t *__restrict year,                \
        std::int16_t *__restrict status, std::uint8_t *__restrict leap
#define VESK_COPY_DAYS_ARGS                                                                \
    const std::int32_t *__restrict day, const std::int32_t *__restrict month,              \
        const std::int32_t *__restrict year, std::size_t n, std::int32_t *__restrict days, \
        std::int16_t *__restrict status

void dates_base(VESK_COPY_DATES_ARGS) noexcept {
    VESK_COPY_DATES_BODY
}
void days_base(VESK_COPY_DAYS_ARGS) noexcept {
    VESK_COPY_DAYS_BODY
}
#if defined(__x86_64__)
__attribute__((target("avx2"))) void dates_avx2(VESK_COPY_DATES_ARGS) noexcept {
    VESK_COPY_DATES_BODY
}
__attribute__((target("avx2"))) void days_avx2(VESK_COPY_DAYS_ARGS) noexcept {
    VESK_COPY_DAYS_BODY
}
__attribute__((target("avx512f,avx512bw,avx512vl,avx512dq"))) void dates_avx512(
    VESK_COPY_DATES_ARGS) noexcept {
    VESK_COPY_DATES_BODY
}
__attribute__((target("avx512f,avx512bw,avx512vl,avx512dq"))) void days_avx512(
    VESK_COPY_DAYS_ARGS) noexcept {
    VESK_COPY_DAYS_BODY
}

int widest() noexcept {
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq"))
        return 2;
    return __builtin_cpu_supports("avx2") ? 1 : 0;
}
#endif

}  // namespace

void copy_dates(const std::int32_t* days, std::size_t n, std::int32_t* day, std::int32_t* month,
                std::int32_t* year, std::int16_t* status, std::uint8_t* leap) noexcept {
#if defined(__x86_64__)
    static const int isa = widest();
    if (isa == 2) return dates_avx512(days, n, day, month, year, status, leap);
    if (isa == 1) return dates_avx2(days, n, day, month, year, status, leap);
#endif
    dates_base(days, n, day, month, year, status, leap);
}

void copy_days(const std::int32_t* day, const std::int32_t* month, const std::int32_t* year,
               std::size_t n, std::int32_t* days, std::int16_t* status) noexcept {
#if defined(__x86_64__)
    static const int isa = widest();
    if (isa == 2) return days_avx512(day, month, year, n, days, status);
    if (isa == 1) return days_avx2(day, month, year, n, days, status);
#endif
    days_base(day, month, year, n, days, status);
}

}  // namespace vesk::bench
