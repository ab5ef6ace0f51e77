// The Hebrew conversions in lanes, over the engine's own tables
// (engine/hebrew_year.h). A day: the year guessed from the day in one
// binary32 multiplication (the year or the one before), the new years of the
// two candidates read in one 4-byte look-up of the byte table, the year
// length chosen by one comparison, and the month and day read from the
// table of the year's shape. A date: the new years of its year in one
// look-up, the month's start and length in another. AVX2 and AVX-512 gather
// the look-ups; the baseline set and the tails run the same arithmetic one
// element at a time. The tests hold them to the single calls on every day
// and on a grid of dates.
#pragma once

#include <cstddef>
#include <cstdint>

#include "batch/kernels.h"
#include "batch/lanes.h"
#include "engine/hebrew_year.h"
#include "vesk/types.h"
#include "vesk/vesk.h"

#if defined(__x86_64__)
// GCC 12 takes the deliberately undefined vectors of its AVX-512 headers
// for uninitialised ones once they are inlined.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

#define VESK_HEBREW_INLINE inline __attribute__((always_inline))

namespace vesk {
inline namespace v1 {
namespace batch {
namespace {

namespace heb = ::vesk::v1::hebrew;

// Statuses as lane values.
constexpr std::int32_t heb_status(Status s) noexcept {
    return static_cast<std::int32_t>(s);
}

// to_date(hebrew, day) with the facts it has.
VESK_HEBREW_INLINE DateResult hebrew_date_lane(Day day) noexcept {
    const bool valid = day > heb::Epoch && day <= last_day;
    const Day d = valid ? day : heb::Epoch + 1;
    const std::int32_t g = heb::yearGuess(d - heb::Epoch);  // [0, 26426]
    const std::uint8_t* bytes = heb::NewYearBytes.of + g;
    const std::int32_t n0 = heb::newYearBase(g) + bytes[0];
    const std::int32_t n1 = heb::newYearBase(g + 1) + bytes[1];
    const std::int32_t n2 = heb::newYearBase(g + 2) + bytes[2];
    const bool later = d > n1;
    const std::int32_t start = later ? n1 : n0;
    const std::int32_t length = (later ? n2 : n1) - start;  // 353..355, 383..385
    const std::uint32_t of = heb::MonthDays.of[heb::shapeIndex(length)][d - start];
    DateResult r;
    r.status = valid ? Status::valid : Status::not_representable;
    r.date.day = valid ? static_cast<std::int32_t>(of >> 4) : 0;
    r.date.month = valid ? static_cast<std::int32_t>(of & 15u) : 0;
    r.date.year = valid ? g + later : 0;
    r.facts.leap = valid && length > 355;
    r.facts.hebrew_year_length = static_cast<std::int16_t>(valid ? length : 0);
    return r;
}

// to_day(hebrew, date) for the years of the table and those below it;
// false for a date the table cannot settle (a year past it, its fields
// otherwise well formed), which the single call converts.
VESK_HEBREW_INLINE bool hebrew_day_lane(std::int32_t d, std::int32_t m, std::int32_t y,
                                        DayResult& out) noexcept {
    using u32 = std::uint32_t;
    const bool shape = d >= 1 && static_cast<u32>(m) - 1u < 13u;
    const bool tabled = static_cast<u32>(y) - 1u < static_cast<u32>(heb::TabledLastYear);
    if (shape && !tabled && y > 0) return false;
    const std::int32_t year = tabled ? y : 1;
    const std::int32_t month = shape ? m : 1;
    const std::uint8_t* bytes = heb::NewYearBytes.of + year;
    const std::int32_t start = heb::newYearBase(year) + bytes[0];
    const std::int32_t length = heb::newYearBase(year + 1) + bytes[1] - start;
    const std::int16_t* through = heb::Shapes[heb::shapeIndex(length)].through;
    const std::int32_t before = through[month - 1], days = through[month] - before;
    const u32 day = static_cast<u32>(start + before) + static_cast<u32>(d);
    std::int32_t s = day > static_cast<u32>(last_day) ? heb_status(Status::too_late) : 0;
    if (d > days)
        s = d == 30 && m == 2   ? heb_status(Status::heshvan_short)
            : d == 30 && m == 3 ? heb_status(Status::kislev_short)
                                : heb_status(Status::day_beyond_month);
    if (m == 7 && length < 383) s = heb_status(Status::month_absent);
    if (y <= 0) s = heb_status(Status::too_early);
    if (!shape) s = heb_status(Status::not_representable);
    out = DayResult{static_cast<Status>(static_cast<std::int16_t>(s)),
                    s == 0 ? static_cast<Day>(day) : 0};
    return true;
}

VESK_HEBREW_INLINE void hebrew_dates_from(const Day* __restrict days, std::size_t i, std::size_t n,
                                          const DateOut& o) noexcept {
    for (; i < n; ++i) {
        const DateResult r = hebrew_date_lane(days[i]);
        o.day[i] = r.date.day;
        o.month[i] = r.date.month;
        o.year[i] = r.date.year;
        o.status[i] = r.status;
        if (o.leap != nullptr) o.leap[i] = r.facts.leap;
        if (o.hebrew_year_length != nullptr) o.hebrew_year_length[i] = r.facts.hebrew_year_length;
    }
}

VESK_HEBREW_INLINE void hebrew_days_from(const DateIn& in, std::size_t i, std::size_t n,
                                         Day* __restrict out, Status* __restrict st) noexcept {
    for (; i < n; ++i) {
        DayResult r;
        if (!hebrew_day_lane(in.day[i], in.month[i], in.year[i], r))
            r = detail::hebrew_day_of(in.day[i], in.month[i], in.year[i]);
        out[i] = r.day;
        st[i] = r.status;
    }
}

#if defined(__x86_64__)

// Functions of their own, called once per batch: a function without the
// attribute cannot take their inlined code.
#define VESK_HEBREW_AVX2 __attribute__((target("avx2")))
#define VESK_HEBREW_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl,avx512dq")))

// Eight days at a time.
VESK_HEBREW_AVX2 void hebrew_dates_avx2(const Day* days, std::size_t n, const DateOut& o) noexcept {
    const __m256i epoch = _mm256_set1_epi32(heb::Epoch);
    const __m256i after_last = _mm256_set1_epi32(last_day + 1);
    const __m256i bias = _mm256_set1_epi32(200 - heb::Epoch);
    const __m256 per_day = _mm256_set1_ps(heb::YearsPerDay);
    const __m256i mean = _mm256_set1_epi32(1461), base = _mm256_set1_epi32(heb::NewYearByteBase);
    const __m256i byte = _mm256_set1_epi32(0xFF), low16 = _mm256_set1_epi32(0xFFFF);
    const __m256i common_first = _mm256_set1_epi32(353 * 386),
                  leap_first = _mm256_set1_epi32(380 * 386);
    const __m256i row = _mm256_set1_epi32(386), long_common = _mm256_set1_epi32(355);
    const __m256i fifteen = _mm256_set1_epi32(15), one = _mm256_set1_epi32(1);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i day = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(days + i));
        const __m256i valid =
            _mm256_and_si256(_mm256_cmpgt_epi32(day, epoch), _mm256_cmpgt_epi32(after_last, day));
        const __m256i d = _mm256_blendv_epi8(_mm256_add_epi32(epoch, one), day, valid);
        const __m256i g = _mm256_cvttps_epi32(
            _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(d, bias)), per_day));
        const __m256i bytes =
            _mm256_i32gather_epi32(reinterpret_cast<const int*>(heb::NewYearBytes.of), g, 1);
        const __m256i t = _mm256_mullo_epi32(g, mean);
        const __m256i n0 = _mm256_add_epi32(
            _mm256_add_epi32(_mm256_srai_epi32(_mm256_sub_epi32(t, mean), 2), base),
            _mm256_and_si256(bytes, byte));
        const __m256i n1 = _mm256_add_epi32(_mm256_add_epi32(_mm256_srai_epi32(t, 2), base),
                                            _mm256_and_si256(_mm256_srli_epi32(bytes, 8), byte));
        const __m256i n2 = _mm256_add_epi32(
            _mm256_add_epi32(_mm256_srai_epi32(_mm256_add_epi32(t, mean), 2), base),
            _mm256_and_si256(_mm256_srli_epi32(bytes, 16), byte));
        const __m256i later = _mm256_cmpgt_epi32(d, n1);
        const __m256i start = _mm256_blendv_epi8(n0, n1, later);
        const __m256i length = _mm256_sub_epi32(_mm256_blendv_epi8(n1, n2, later), start);
        const __m256i leap = _mm256_cmpgt_epi32(length, long_common);
        const __m256i at =
            _mm256_add_epi32(_mm256_sub_epi32(_mm256_mullo_epi32(length, row),
                                              _mm256_blendv_epi8(common_first, leap_first, leap)),
                             _mm256_sub_epi32(d, start));
        const __m256i of = _mm256_and_si256(
            _mm256_i32gather_epi32(reinterpret_cast<const int*>(&heb::MonthDays.of[0][0]), at, 2),
            low16);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(o.day + i),
                            _mm256_and_si256(_mm256_srli_epi32(of, 4), valid));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(o.month + i),
                            _mm256_and_si256(_mm256_and_si256(of, fifteen), valid));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(o.year + i),
                            _mm256_and_si256(_mm256_sub_epi32(g, later), valid));
        // valid is -1 where the status is 0, and the other way round.
        const __m256i status = _mm256_andnot_si256(valid, _mm256_set1_epi32(-1));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(o.status + i),
            _mm_packs_epi32(_mm256_castsi256_si128(status), _mm256_extracti128_si256(status, 1)));
        if (o.leap != nullptr) {
            const __m256i flag = _mm256_and_si256(_mm256_and_si256(leap, valid), one);
            const __m128i words =
                _mm_packs_epi32(_mm256_castsi256_si128(flag), _mm256_extracti128_si256(flag, 1));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(o.leap + i), _mm_packs_epi16(words, words));
        }
        if (o.hebrew_year_length != nullptr) {
            const __m256i len = _mm256_and_si256(length, valid);
            _mm_storeu_si128(
                reinterpret_cast<__m128i*>(o.hebrew_year_length + i),
                _mm_packs_epi32(_mm256_castsi256_si128(len), _mm256_extracti128_si256(len, 1)));
        }
    }
    hebrew_dates_from(days, i, n, o);
}

// Sixteen days at a time.
VESK_HEBREW_AVX512 void hebrew_dates_avx512(const Day* days, std::size_t n,
                                            const DateOut& o) noexcept {
    const __m512i epoch = _mm512_set1_epi32(heb::Epoch);
    const __m512i last = _mm512_set1_epi32(last_day);
    const __m512i bias = _mm512_set1_epi32(200 - heb::Epoch);
    const __m512 per_day = _mm512_set1_ps(heb::YearsPerDay);
    const __m512i mean = _mm512_set1_epi32(1461), base = _mm512_set1_epi32(heb::NewYearByteBase);
    const __m512i byte = _mm512_set1_epi32(0xFF), low16 = _mm512_set1_epi32(0xFFFF);
    const __m512i common_first = _mm512_set1_epi32(353 * 386),
                  leap_first = _mm512_set1_epi32(380 * 386);
    const __m512i row = _mm512_set1_epi32(386), long_common = _mm512_set1_epi32(355);
    const __m512i fifteen = _mm512_set1_epi32(15), one = _mm512_set1_epi32(1);
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m512i day = _mm512_loadu_si512(days + i);
        const __mmask16 valid =
            _mm512_cmpgt_epi32_mask(day, epoch) & _mm512_cmple_epi32_mask(day, last);
        const __m512i d = _mm512_mask_blend_epi32(valid, _mm512_add_epi32(epoch, one), day);
        const __m512i g = _mm512_cvttps_epi32(
            _mm512_mul_ps(_mm512_cvtepi32_ps(_mm512_add_epi32(d, bias)), per_day));
        const __m512i bytes = _mm512_i32gather_epi32(g, heb::NewYearBytes.of, 1);
        const __m512i t = _mm512_mullo_epi32(g, mean);
        const __m512i n0 = _mm512_add_epi32(
            _mm512_add_epi32(_mm512_srai_epi32(_mm512_sub_epi32(t, mean), 2), base),
            _mm512_and_si512(bytes, byte));
        const __m512i n1 = _mm512_add_epi32(_mm512_add_epi32(_mm512_srai_epi32(t, 2), base),
                                            _mm512_and_si512(_mm512_srli_epi32(bytes, 8), byte));
        const __m512i n2 = _mm512_add_epi32(
            _mm512_add_epi32(_mm512_srai_epi32(_mm512_add_epi32(t, mean), 2), base),
            _mm512_and_si512(_mm512_srli_epi32(bytes, 16), byte));
        const __mmask16 later = _mm512_cmpgt_epi32_mask(d, n1);
        const __m512i start = _mm512_mask_blend_epi32(later, n0, n1);
        const __m512i length = _mm512_sub_epi32(_mm512_mask_blend_epi32(later, n1, n2), start);
        const __mmask16 leap = _mm512_cmpgt_epi32_mask(length, long_common);
        const __m512i at = _mm512_add_epi32(
            _mm512_sub_epi32(_mm512_mullo_epi32(length, row),
                             _mm512_mask_blend_epi32(leap, common_first, leap_first)),
            _mm512_sub_epi32(d, start));
        const __m512i of =
            _mm512_and_si512(_mm512_i32gather_epi32(at, &heb::MonthDays.of[0][0], 2), low16);
        _mm512_storeu_si512(o.day + i, _mm512_maskz_srli_epi32(valid, of, 4));
        _mm512_storeu_si512(o.month + i, _mm512_maskz_and_epi32(valid, of, fifteen));
        _mm512_storeu_si512(o.year + i,
                            _mm512_maskz_mov_epi32(valid, _mm512_mask_add_epi32(g, later, g, one)));
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(o.status + i),
            _mm512_cvtepi32_epi16(_mm512_maskz_set1_epi32(static_cast<__mmask16>(~valid),
                                                          heb_status(Status::not_representable))));
        if (o.leap != nullptr)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o.leap + i),
                             _mm_maskz_set1_epi8(leap & valid, 1));
        if (o.hebrew_year_length != nullptr)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(o.hebrew_year_length + i),
                                _mm512_cvtepi32_epi16(_mm512_maskz_mov_epi32(valid, length)));
    }
    hebrew_dates_from(days, i, n, o);
}

#endif  // __x86_64__

template <Isa isa>
VESK_HEBREW_INLINE void hebrew_dates(const Day* days, std::size_t n, const DateOut& o) noexcept {
#if defined(__x86_64__)
    if constexpr (isa == Isa::avx512) {
        hebrew_dates_avx512(days, n, o);
        return;
    } else if constexpr (isa == Isa::avx2) {
        hebrew_dates_avx2(days, n, o);
        return;
    }
#endif
    hebrew_dates_from(days, 0, n, o);
}

template <Isa isa>
VESK_HEBREW_INLINE void hebrew_days(const DateIn& in, std::size_t n, Day* out,
                                    Status* st) noexcept {
    hebrew_days_from(in, 0, n, out, st);
}

}  // namespace
}  // namespace batch
}  // namespace v1
}  // namespace vesk

#undef VESK_HEBREW_INLINE
#if defined(__x86_64__)
#undef VESK_HEBREW_AVX2
#undef VESK_HEBREW_AVX512
#endif
