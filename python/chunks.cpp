// The chunk loops, one set per instruction set as target attributes (as
// the batch kernels are built): the bodies are inlined into each target's
// functions, where they are vectorised; every pointer a body is given is
// a restricted parameter, so that no alias check stops the vectoriser.
#include "python/chunks.h"

#include <algorithm>

namespace vesk::python::chunks {

namespace {

#define VESK_CHUNK_INLINE inline __attribute__((always_inline))

VESK_CHUNK_INLINE void narrow_body(const std::int64_t* __restrict in, std::size_t n,
                                   std::int32_t* __restrict out) {
    for (std::size_t k = 0; k < n; ++k) {
        const std::int64_t v = in[k];
        out[k] = fits_32_bits(v) ? static_cast<std::int32_t>(v) : Refused;
    }
}

VESK_CHUNK_INLINE void narrow_marking_body(const std::int64_t* __restrict in, std::size_t n,
                                           std::int32_t* __restrict out,
                                           unsigned char* __restrict beyond) {
    for (std::size_t k = 0; k < n; ++k) {
        const std::int64_t v = in[k];
        const bool fits = fits_32_bits(v);
        out[k] = fits ? static_cast<std::int32_t>(v) : Refused;
        beyond[k] = fits ? beyond[k] : 1;
    }
}

// Every row of the chunk given and converted (the common chunk): then the
// fix-up writes its statuses and oks alone, the fields are the dates.
template <bool Preset, bool Beyond = false>
VESK_CHUNK_INLINE bool all_converted(const Status* __restrict statuses,
                                     const std::int16_t* __restrict preset,
                                     const unsigned char* __restrict beyond, std::size_t n,
                                     std::int16_t* __restrict status,
                                     unsigned char* __restrict ok) {
    int refused = 0;
    for (std::size_t k = 0; k < n; ++k)
        refused |= static_cast<std::int16_t>(statuses[k]) | (Preset ? preset[k] : 0) |
                   (Beyond ? beyond[k] : 0);
    if (refused != 0) return false;
    std::fill_n(status, n, std::int16_t{0});
    std::fill_n(ok, n, static_cast<unsigned char>(1));
    return true;
}

template <bool Preset, bool Length>
VESK_CHUNK_INLINE void fix_dates_body(std::int32_t* __restrict day, std::int32_t* __restrict month,
                                      std::int32_t* __restrict year, unsigned char* __restrict leap,
                                      std::int16_t* __restrict length,
                                      std::int16_t* __restrict status, unsigned char* __restrict ok,
                                      const Status* __restrict statuses,
                                      const std::int16_t* __restrict preset, std::size_t n) {
    if (all_converted<Preset>(statuses, preset, nullptr, n, status, ok)) return;
    for (std::size_t k = 0; k < n; ++k) {
        const auto s = static_cast<std::int16_t>(statuses[k]);
        const std::int16_t p = Preset ? preset[k] : std::int16_t{0};
        // Converted: a value given (no preset status) and valid.
        const std::int32_t keep = (s | p) == 0 ? -1 : 0;
        day[k] &= keep;
        month[k] &= keep;
        year[k] &= keep;
        leap[k] = static_cast<unsigned char>(leap[k] & keep);
        if constexpr (Length) length[k] = static_cast<std::int16_t>(length[k] & keep);
        status[k] = p != 0 ? p : s;
        ok[k] = static_cast<unsigned char>(keep & 1);
    }
}

template <bool Preset, bool Beyond>
VESK_CHUNK_INLINE void fix_days_body(std::int32_t* __restrict day, std::int16_t* __restrict status,
                                     unsigned char* __restrict ok,
                                     const Status* __restrict statuses,
                                     const unsigned char* __restrict beyond,
                                     const std::int16_t* __restrict preset, std::size_t n) {
    constexpr auto not_representable = static_cast<std::int16_t>(Status::not_representable);
    if (all_converted<Preset, Beyond>(statuses, preset, beyond, n, status, ok)) return;
    for (std::size_t k = 0; k < n; ++k) {
        auto s = static_cast<std::int16_t>(statuses[k]);
        if constexpr (Beyond) s = beyond[k] != 0 ? not_representable : s;
        const std::int16_t p = Preset ? preset[k] : std::int16_t{0};
        const std::int32_t keep = (s | p) == 0 ? -1 : 0;
        day[k] &= keep;
        status[k] = p != 0 ? p : s;
        ok[k] = static_cast<unsigned char>(keep & 1);
    }
}

// bool columns as the bytes the loops write; char may access any object.
inline unsigned char* bytes(bool* b) {
    return reinterpret_cast<unsigned char*>(b);
}
inline const unsigned char* bytes(const bool* b) {
    return reinterpret_cast<const unsigned char*>(b);
}

// The functions of one set, each body inlined under the set's target.
#define VESK_CHUNK_SET(name, target)                                                               \
    target void name##_narrow(const std::int64_t* in, std::size_t n, std::int32_t* out) {          \
        narrow_body(in, n, out);                                                                   \
    }                                                                                              \
    target void name##_narrow_marking(const std::int64_t* in, std::size_t n, std::int32_t* out,    \
                                      bool* beyond) {                                              \
        narrow_marking_body(in, n, out, bytes(beyond));                                            \
    }                                                                                              \
    template <bool Preset, bool Length>                                                            \
    target void name##_fix_dates(const DateChunk& c, const Status* statuses,                       \
                                 const std::int16_t* preset, std::size_t n) {                      \
        fix_dates_body<Preset, Length>(c.day, c.month, c.year, bytes(c.leap), c.length, c.status,  \
                                       bytes(c.ok), statuses, preset, n);                          \
    }                                                                                              \
    template <bool Preset, bool Beyond>                                                            \
    target void name##_fix_days(std::int32_t* day, std::int16_t* status, bool* ok,                 \
                                const Status* statuses, const bool* beyond,                        \
                                const std::int16_t* preset, std::size_t n) {                       \
        fix_days_body<Preset, Beyond>(day, status, bytes(ok), statuses, bytes(beyond), preset, n); \
    }                                                                                              \
    const Loops name{name##_narrow,                                                                \
                     name##_narrow_marking,                                                        \
                     {{name##_fix_dates<false, false>, name##_fix_dates<false, true>},             \
                      {name##_fix_dates<true, false>, name##_fix_dates<true, true>}},              \
                     {{name##_fix_days<false, false>, name##_fix_days<false, true>},               \
                      {name##_fix_days<true, false>, name##_fix_days<true, true>}}};

VESK_CHUNK_SET(baseline, )
#if defined(__x86_64__)
VESK_CHUNK_SET(avx2, __attribute__((target("avx2"))))
VESK_CHUNK_SET(avx512, __attribute__((target("avx512f,avx512bw,avx512vl,avx512dq"))))
#endif

const Loops& widest() {
#if defined(__x86_64__)
    // The features may be asked for before libgcc's initializer has read them.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq"))
        return avx512;
    if (__builtin_cpu_supports("avx2")) return avx2;
#endif
    return baseline;
}

constexpr std::size_t CacheLine = 64;

}  // namespace

const Loops& loops() {
    static const Loops& chosen = widest();
    return chosen;
}

const std::int32_t* values(const Loops& l, const Column& c, std::size_t at, std::size_t n,
                           std::int32_t* out, bool* beyond) {
    if (c.narrow != nullptr && !c.constant) return c.narrow + at;
    if (c.constant) {
        const bool fits = fits_32_bits(c.value);
        std::fill_n(out, n, fits ? static_cast<std::int32_t>(c.value) : Refused);
        if (beyond != nullptr && !fits) std::fill_n(beyond, n, true);
        return out;
    }
    if (beyond != nullptr)
        l.narrow_marking(c.wide + at, n, out, beyond);
    else
        l.narrow(c.wide + at, n, out);
    // The next chunk's values are asked for now, to arrive while the kernel
    // converts this one: read apart from the kernel, they would otherwise
    // come in only when the narrowing waits for them.
    const std::size_t next = std::min(c.size, at + 2 * n);
    for (std::size_t k = at + n; k < next; k += CacheLine / sizeof(std::int64_t))
        __builtin_prefetch(c.wide + k);
    return out;
}

}  // namespace vesk::python::chunks
