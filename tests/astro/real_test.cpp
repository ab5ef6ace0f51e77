// The extended-real helpers: reductions, floors, truncation and the solar
// theory.
#include "astro/real.h"

#if VESK_EXTENDED_REAL

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace vesk {
namespace {

TEST(AstroReal, NormalizeDegrees) {
    struct Case {
        long double x, expected;
    };
    const Case cases[] = {
        {-720.0L, 360.0L}, {370.25L, 10.25L}, {-10.25L, 349.75L}, {0.0L, 0.0L},   {360.0L, 0.0L},
        {-360.0L, 360.0L}, {725.5L, 5.5L},    {359.75L, 359.75L}, {1e6L, 280.0L},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normalizeDegrees(c.x), c.expected) << static_cast<double>(c.x);
    }
    // Whole degrees are snapped back after the division: no stray low bits.
    for (int k = -5000; k <= 5000; ++k) {
        const long double r = normalizeDegrees(static_cast<long double>(k) + 0.25L);
        EXPECT_EQ(r - std::floor(r), 0.25L) << k;
    }
}

TEST(AstroReal, FloorToLong) {
    struct Case {
        long double x;
        std::int32_t expected;
    };
    const Case cases[] = {
        {2.5L, 2},         {2.0L, 2},          {0.0L, 0},
        {-0.0L, 0},        {-0.25L, -1},       {-2.0L, -2},
        {-2.5L, -3},       {-1e-19L, -1},      {9999999.75L, 9999999},
        {3e9L, INT32_MAX}, {-3e9L, INT32_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(floorToLong(c.x), c.expected) << static_cast<double>(c.x);
    EXPECT_EQ(truncToInt32(std::numeric_limits<long double>::quiet_NaN()), 0);
    EXPECT_EQ(truncToInt32(-2147483648.75L), INT32_MIN);
    EXPECT_EQ(truncToInt32(2147483647.75L), INT32_MAX);
}

TEST(AstroReal, SinDegreesAndSolarLongitude) {
    EXPECT_EQ(sinDegrees(0.0L), 0.0L);
    EXPECT_NEAR(static_cast<double>(sinDegrees(90.0L)), 1.0, 1e-18);
    EXPECT_NEAR(static_cast<double>(sinDegrees(-30.0L)), -0.5, 1e-18);
    // The theory's own epoch: mean longitude 279.69668 plus the centre at M = 358.47583.
    const long double l = trueSolarLongitude(2415020.0L);
    const long double m = 358.47583L;
    const long double c = 1.91946L * sinDegrees(m) + 0.020094L * sinDegrees(m * 2.0L) +
                          sinDegrees(m * 3.0L) * 0.000293L;
    EXPECT_EQ(l, normalizeDegrees(279.69668L + c));
    // Near the March equinox of 2024 (20 March, 03:06 UT) the longitude passes 0.
    const long double before = trueSolarLongitude(2460389.5L);
    const long double after = trueSolarLongitude(2460390.5L);
    EXPECT_GT(before, 359.0L);
    EXPECT_LT(after, 1.0L);
}

// The 80 bits of a value: sign, exponent and mantissa.
struct Bits {
    std::uint64_t mantissa = 0;
    std::uint16_t signAndExponent = 0;
    friend bool operator==(const Bits&, const Bits&) = default;
};

Bits bitsOf(long double x) {
    Bits b;
    std::memcpy(&b.mantissa, &x, sizeof b.mantissa);
    std::memcpy(&b.signAndExponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return b;
}

long double fromBits(std::uint64_t mantissa, std::uint16_t signAndExponent) {
    long double x = 0;
    std::memcpy(&x, &mantissa, sizeof mantissa);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &signAndExponent, 2);
    return x;
}

// The values where a truncation can go wrong: whole numbers and their
// neighbours, halves, magnitudes around 2^31 and 2^63, signed zeros, the
// smallest and largest reals, infinities, NaN; then random bit patterns of
// every exponent that holds a fraction.
std::vector<long double> truncationCases() {
    std::vector<long double> cases = {0.0L,
                                      -0.0L,
                                      std::numeric_limits<long double>::denorm_min(),
                                      std::numeric_limits<long double>::min(),
                                      std::numeric_limits<long double>::max(),
                                      std::numeric_limits<long double>::infinity(),
                                      std::numeric_limits<long double>::quiet_NaN()};
    for (long double w : {0.0L, 1.0L, 2.0L, 0.5L, 1.5L, 2182764.0L, 9999999.0L, 2147483647.0L,
                          2147483648.0L, 2147483649.0L, 4294967296.0L, 9223372036854775807.0L,
                          9223372036854775808.0L, 18446744073709551616.0L}) {
        for (long double x : {w, std::nextafter(w, 0.0L), std::nextafter(w, 1e30L), w + 0.5L,
                              w - 0.5L, w + 0.25L}) {
            cases.push_back(x);
            cases.push_back(-x);
        }
    }
    std::mt19937_64 random(20240320);
    for (int i = 0; i < 400000; ++i) {
        const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);  // normal
        const auto exponent = static_cast<std::uint16_t>(16383 - 4 + random() % 72);
        const auto sign = static_cast<std::uint16_t>((random() & 1) << 15);
        cases.push_back(fromBits(mantissa, static_cast<std::uint16_t>(sign | exponent)));
    }
    return cases;
}

TEST(AstroReal, InstructionAndArithmeticTruncateAlike) {
    if (!hasFisttp()) GTEST_SKIP() << "no SSE3: the arithmetic path is the only one";
    constexpr long double Two63 = 9223372036854775808.0L;
    long differences = 0;
    for (const long double x : truncationCases()) {
        const long double a = x < 0 ? -x : x;
        if (a < Two63 && !(bitsOf(fisttpMagnitude(a)) == bitsOf(roundedMagnitude(a)))) {
            ++differences;
            ADD_FAILURE() << "magnitude " << static_cast<double>(a);
        }
        if (x == x && x < 2147483648.0L && x > -2147483649.0L &&
            fisttpToInt32(x) != wholeToInt32(x < 0 ? -roundedMagnitude(a) : roundedMagnitude(a))) {
            ++differences;
            ADD_FAILURE() << "to int32 " << static_cast<double>(x);
        }
        if (differences > 10) break;
    }
    // Signed zeros: -0.25 truncates to -0, and -0 to +0, as by arithmetic.
    EXPECT_EQ(bitsOf(truncReal(-0.25L)), bitsOf(-0.0L));
    EXPECT_EQ(bitsOf(truncReal(-0.0L)), bitsOf(0.0L));
}

}  // namespace
}  // namespace vesk

#endif  // VESK_EXTENDED_REAL
