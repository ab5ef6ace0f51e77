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
    // Selects in bit operations: the comparison is as likely one way as the
    // other, and a branch on it mispredicts.
    const std::uint32_t later = d > n1 ? 1u : 0u;
    const auto start = static_cast<std::int32_t>(pick(later, n1, n0));
    const std::int32_t length = static_cast<std::int32_t>(pick(later, n2, n1)) - start;
    const std::uint32_t shape =
        static_cast<std::uint32_t>(length) - pick(length > 355 ? 1u : 0u, 380u, 353u);
    const std::uint32_t of = heb::MonthDays.of[shape][d - start];
    DateResult r;
    r.status = valid ? Status::valid : Status::not_representable;
    r.date.day = valid ? static_cast<std::int32_t>(of >> 4) : 0;
    r.date.month = valid ? static_cast<std::int32_t>(of & 15u) : 0;
    r.date.year = valid ? g + static_cast<std::int32_t>(later) : 0;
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
    // The columns in locals: stores through them cannot change o's pointers.
    std::int32_t* __restrict day = o.day;
    std::int32_t* __restrict month = o.month;
    std::int32_t* __restrict year = o.year;
    Status* __restrict status = o.status;
    unsigned char* __restrict leap = o.leap;
    std::int16_t* __restrict length = o.hebrew_year_length;
    for (; i < n; ++i) {
        const DateResult r = hebrew_date_lane(days[i]);
        day[i] = r.date.day;
        month[i] = r.date.month;
        year[i] = r.date.year;
        status[i] = r.status;
        if (leap != nullptr) leap[i] = r.facts.leap;
        if (length != nullptr) length[i] = r.facts.hebrew_year_length;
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
// attribute cannot take their inlined code. Each kernel file calls only
// its own set's: the others are unused there.
#define VESK_HEBREW_AVX2 __attribute__((target("avx2")))
#define VESK_HEBREW_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl,avx512dq")))

// Eight days at a time.
[[maybe_unused]] VESK_HEBREW_AVX2 void hebrew_dates_avx2(const Day* days, std::size_t n,
                                                         const DateOut& o) noexcept {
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
[[maybe_unused]] VESK_HEBREW_AVX512 void hebrew_dates_avx512(const Day* days, std::size_t n,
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

// Eight dates at a time; eight holding a year past the table go to the
// element loop.
[[maybe_unused]] VESK_HEBREW_AVX2 void hebrew_days_avx2(const DateIn& in, std::size_t n, Day* out,
                                                        Status* st) noexcept {
    const __m256i zero = _mm256_setzero_si256(), one = _mm256_set1_epi32(1);
    const __m256i mean = _mm256_set1_epi32(1461), base = _mm256_set1_epi32(heb::NewYearByteBase);
    const __m256i byte = _mm256_set1_epi32(0xFF), low16 = _mm256_set1_epi32(0xFFFF);
    const __m256i common_first = _mm256_set1_epi32(353 * 14 + 1);
    const __m256i leap_first = _mm256_set1_epi32(380 * 14 + 1);
    const __m256i row = _mm256_set1_epi32(14), long_common = _mm256_set1_epi32(355);
    const __m256i past_months = _mm256_set1_epi32(14);
    const __m256i past_table = _mm256_set1_epi32(heb::TabledLastYear + 1);
    const __m256i last = _mm256_set1_epi32(last_day), thirty = _mm256_set1_epi32(30);
    const __m256i two = _mm256_set1_epi32(2), three = _mm256_set1_epi32(3);
    const __m256i seven = _mm256_set1_epi32(7), short_leap = _mm256_set1_epi32(383);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in.day + i));
        const __m256i m = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in.month + i));
        const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in.year + i));
        const __m256i shape = _mm256_and_si256(
            _mm256_cmpgt_epi32(d, zero),
            _mm256_and_si256(_mm256_cmpgt_epi32(m, zero), _mm256_cmpgt_epi32(past_months, m)));
        const __m256i positive = _mm256_cmpgt_epi32(y, zero);
        const __m256i tabled = _mm256_and_si256(positive, _mm256_cmpgt_epi32(past_table, y));
        if (_mm256_movemask_ps(_mm256_castsi256_ps(
                _mm256_and_si256(shape, _mm256_andnot_si256(tabled, positive)))) != 0) {
            hebrew_days_from(in, i, i + 8, out, st);
            continue;
        }
        const __m256i year = _mm256_blendv_epi8(one, y, tabled);
        const __m256i month = _mm256_blendv_epi8(one, m, shape);
        const __m256i bytes =
            _mm256_i32gather_epi32(reinterpret_cast<const int*>(heb::NewYearBytes.of), year, 1);
        const __m256i t = _mm256_mullo_epi32(year, mean);
        const __m256i start = _mm256_add_epi32(
            _mm256_add_epi32(_mm256_srai_epi32(_mm256_sub_epi32(t, mean), 2), base),
            _mm256_and_si256(bytes, byte));
        const __m256i length =
            _mm256_sub_epi32(_mm256_add_epi32(_mm256_add_epi32(_mm256_srai_epi32(t, 2), base),
                                              _mm256_and_si256(_mm256_srli_epi32(bytes, 8), byte)),
                             start);
        const __m256i leap = _mm256_cmpgt_epi32(length, long_common);
        // Through the month before and through the month, in one read.
        const __m256i at =
            _mm256_add_epi32(_mm256_sub_epi32(_mm256_mullo_epi32(length, row),
                                              _mm256_blendv_epi8(common_first, leap_first, leap)),
                             month);
        const __m256i pair =
            _mm256_i32gather_epi32(reinterpret_cast<const int*>(&heb::Shapes[0].through[0]), at, 2);
        const __m256i before = _mm256_and_si256(pair, low16);
        const __m256i days = _mm256_sub_epi32(_mm256_srli_epi32(pair, 16), before);
        const __m256i day = _mm256_add_epi32(_mm256_add_epi32(start, before), d);
        // The checks from the last to the first, each over those after it.
        __m256i s = _mm256_and_si256(_mm256_cmpgt_epi32(day, last),
                                     _mm256_set1_epi32(heb_status(Status::too_late)));
        const __m256i d30 = _mm256_cmpeq_epi32(d, thirty);
        __m256i beyond = _mm256_set1_epi32(heb_status(Status::day_beyond_month));
        beyond = _mm256_blendv_epi8(beyond, _mm256_set1_epi32(heb_status(Status::heshvan_short)),
                                    _mm256_and_si256(d30, _mm256_cmpeq_epi32(m, two)));
        beyond = _mm256_blendv_epi8(beyond, _mm256_set1_epi32(heb_status(Status::kislev_short)),
                                    _mm256_and_si256(d30, _mm256_cmpeq_epi32(m, three)));
        s = _mm256_blendv_epi8(s, beyond, _mm256_cmpgt_epi32(d, days));
        s = _mm256_blendv_epi8(
            s, _mm256_set1_epi32(heb_status(Status::month_absent)),
            _mm256_and_si256(_mm256_cmpeq_epi32(m, seven), _mm256_cmpgt_epi32(short_leap, length)));
        s = _mm256_blendv_epi8(_mm256_set1_epi32(heb_status(Status::too_early)), s, positive);
        s = _mm256_blendv_epi8(_mm256_set1_epi32(heb_status(Status::not_representable)), s, shape);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_and_si256(day, _mm256_cmpeq_epi32(s, zero)));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(st + i),
            _mm_packs_epi32(_mm256_castsi256_si128(s), _mm256_extracti128_si256(s, 1)));
    }
    hebrew_days_from(in, i, n, out, st);
}

// Sixteen dates at a time, as hebrew_days_avx2.
[[maybe_unused]] VESK_HEBREW_AVX512 void hebrew_days_avx512(const DateIn& in, std::size_t n,
                                                            Day* out, Status* st) noexcept {
    const __m512i zero = _mm512_setzero_si512(), one = _mm512_set1_epi32(1);
    const __m512i mean = _mm512_set1_epi32(1461), base = _mm512_set1_epi32(heb::NewYearByteBase);
    const __m512i byte = _mm512_set1_epi32(0xFF), low16 = _mm512_set1_epi32(0xFFFF);
    const __m512i common_first = _mm512_set1_epi32(353 * 14 + 1);
    const __m512i leap_first = _mm512_set1_epi32(380 * 14 + 1);
    const __m512i row = _mm512_set1_epi32(14), long_common = _mm512_set1_epi32(355);
    const __m512i months = _mm512_set1_epi32(13);
    const __m512i tabled_years = _mm512_set1_epi32(heb::TabledLastYear);
    const __m512i last = _mm512_set1_epi32(last_day), thirty = _mm512_set1_epi32(30);
    const __m512i two = _mm512_set1_epi32(2), three = _mm512_set1_epi32(3);
    const __m512i seven = _mm512_set1_epi32(7), short_leap = _mm512_set1_epi32(383);
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m512i d = _mm512_loadu_si512(in.day + i);
        const __m512i m = _mm512_loadu_si512(in.month + i);
        const __m512i y = _mm512_loadu_si512(in.year + i);
        const __mmask16 shape = _mm512_cmpgt_epi32_mask(d, zero) &
                                _mm512_cmplt_epu32_mask(_mm512_sub_epi32(m, one), months);
        const __mmask16 positive = _mm512_cmpgt_epi32_mask(y, zero);
        const __mmask16 tabled = _mm512_cmplt_epu32_mask(_mm512_sub_epi32(y, one), tabled_years);
        if ((shape & positive & static_cast<__mmask16>(~tabled)) != 0) {
            hebrew_days_from(in, i, i + 16, out, st);
            continue;
        }
        const __m512i year = _mm512_mask_blend_epi32(tabled, one, y);
        const __m512i month = _mm512_mask_blend_epi32(shape, one, m);
        const __m512i bytes = _mm512_i32gather_epi32(year, heb::NewYearBytes.of, 1);
        const __m512i t = _mm512_mullo_epi32(year, mean);
        const __m512i start = _mm512_add_epi32(
            _mm512_add_epi32(_mm512_srai_epi32(_mm512_sub_epi32(t, mean), 2), base),
            _mm512_and_si512(bytes, byte));
        const __m512i length =
            _mm512_sub_epi32(_mm512_add_epi32(_mm512_add_epi32(_mm512_srai_epi32(t, 2), base),
                                              _mm512_and_si512(_mm512_srli_epi32(bytes, 8), byte)),
                             start);
        const __mmask16 leap = _mm512_cmpgt_epi32_mask(length, long_common);
        const __m512i at = _mm512_add_epi32(
            _mm512_sub_epi32(_mm512_mullo_epi32(length, row),
                             _mm512_mask_blend_epi32(leap, common_first, leap_first)),
            month);
        const __m512i pair = _mm512_i32gather_epi32(at, &heb::Shapes[0].through[0], 2);
        const __m512i before = _mm512_and_si512(pair, low16);
        const __m512i days = _mm512_sub_epi32(_mm512_srli_epi32(pair, 16), before);
        const __m512i day = _mm512_add_epi32(_mm512_add_epi32(start, before), d);
        const __mmask16 d30 = _mm512_cmpeq_epi32_mask(d, thirty);
        __m512i beyond = _mm512_set1_epi32(heb_status(Status::day_beyond_month));
        beyond = _mm512_mask_mov_epi32(beyond, d30 & _mm512_cmpeq_epi32_mask(m, two),
                                       _mm512_set1_epi32(heb_status(Status::heshvan_short)));
        beyond = _mm512_mask_mov_epi32(beyond, d30 & _mm512_cmpeq_epi32_mask(m, three),
                                       _mm512_set1_epi32(heb_status(Status::kislev_short)));
        __m512i s = _mm512_maskz_set1_epi32(_mm512_cmpgt_epu32_mask(day, last),
                                            heb_status(Status::too_late));
        s = _mm512_mask_mov_epi32(s, _mm512_cmpgt_epi32_mask(d, days), beyond);
        s = _mm512_mask_mov_epi32(
            s, _mm512_cmpeq_epi32_mask(m, seven) & _mm512_cmplt_epi32_mask(length, short_leap),
            _mm512_set1_epi32(heb_status(Status::month_absent)));
        s = _mm512_mask_mov_epi32(s, static_cast<__mmask16>(~positive),
                                  _mm512_set1_epi32(heb_status(Status::too_early)));
        s = _mm512_mask_mov_epi32(s, static_cast<__mmask16>(~shape),
                                  _mm512_set1_epi32(heb_status(Status::not_representable)));
        _mm512_storeu_si512(out + i, _mm512_maskz_mov_epi32(_mm512_cmpeq_epi32_mask(s, zero), day));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(st + i), _mm512_cvtepi32_epi16(s));
    }
    hebrew_days_from(in, i, n, out, st);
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
#if defined(__x86_64__)
    if constexpr (isa == Isa::avx512) {
        hebrew_days_avx512(in, n, out, st);
        return;
    } else if constexpr (isa == Isa::avx2) {
        hebrew_days_avx2(in, n, out, st);
        return;
    }
#endif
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
