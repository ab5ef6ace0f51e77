// The extended-real helpers: reductions, floors and the solar theory.
#include "astro/real.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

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

}  // namespace
}  // namespace vesk
