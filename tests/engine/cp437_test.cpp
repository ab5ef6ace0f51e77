// Code page 437 against ICU's converter for it.
#include "engine/cp437.h"

#include <gtest/gtest.h>
#include <unicode/ucnv.h>

#include <string>

namespace vesk {
namespace {

TEST(Cp437, TheUpperHalfMatchesIcuAndMapsBack) {
    UErrorCode err = U_ZERO_ERROR;
    UConverter* conv = ucnv_open("ibm-437", &err);
    ASSERT_TRUE(U_SUCCESS(err)) << u_errorName(err);
    for (int c = 32; c < 256; ++c) {
        if (c == 127) continue;  // a control code to ICU, the house sign on screen
        const char byte = static_cast<char>(c);
        UChar out[4];
        err = U_ZERO_ERROR;
        const int32_t n = ucnv_toUChars(conv, out, 4, &byte, 1, &err);
        ASSERT_TRUE(U_SUCCESS(err));
        ASSERT_EQ(n, 1);
        // IBM's table has Greek mu at 230 where Unicode's has the micro sign;
        // both show the same letter.
        if (c == 230) {
            EXPECT_EQ(out[0], 0x03BC);
            EXPECT_EQ(cp437ToUnicode(230), U'\u00B5');
            continue;
        }
        EXPECT_EQ(static_cast<std::uint32_t>(cp437ToUnicode(static_cast<std::uint8_t>(c))),
                  static_cast<std::uint32_t>(out[0]))
            << c;
        EXPECT_EQ(unicodeToCp437(cp437ToUnicode(static_cast<std::uint8_t>(c))), c) << c;
    }
    ucnv_close(conv);
    EXPECT_EQ(cp437ToUnicode(127), U'\u2302');
    EXPECT_EQ(unicodeToCp437(U'\u20AC'), -1);
}

TEST(Cp437, AsciiStandInsArePrintable) {
    for (int c = 0; c < 256; ++c) {
        const char a = cp437ToAscii(static_cast<std::uint8_t>(c));
        EXPECT_GE(a, 32) << c;
        EXPECT_LT(a, 127) << c;
        if (c >= 32 && c < 127) {
            EXPECT_EQ(a, c);
        }
    }
    EXPECT_EQ(cp437ToAscii(129), 'u');
    EXPECT_EQ(cp437ToAscii(246), '/');
    EXPECT_EQ(cp437ToUtf8("a\x81\xf6"), "a\xc3\xbc\xc3\xb7");
}

}  // namespace
}  // namespace vesk
